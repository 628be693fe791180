// What a run is told: the source, the target and what the first page names
// for them, as plain values.
#pragma once

#include <QString>
#include <QtGlobal>

struct RunChoices {
    enum class Source { Catalog, FloppyImage, CdImage, KernelByHand };
    enum class Target { UsbDrive, HardDisk };

    Source source = Source::CdImage;
    Target target = Target::UsbDrive;
    QString drive;        // the drive's root, "E:\"
    QString imagePath;    // a floppy or CD image
    QString kernelPath;   // a kernel and initrd by hand, with the kernel's options
    QString initrdPath;
    QString kernelOptions;
    QString distribution; // a catalog entry, as the lists name it
    QString version;
    // Room kept on a USB drive for the live system's changes; 0: none.
    qint64 keepChangesBytes = 0;
    // The USB drive is formatted as FAT32 before anything is written (the
    // user has confirmed it).
    bool formatDrive = false;

    bool hardDisk() const { return target == Target::HardDisk; }
    bool usbDrive() const { return target == Target::UsbDrive; }
    // Sources whose files the archive tool takes out.
    bool usesArchiveTool() const { return source == Source::CdImage || source == Source::Catalog; }
};
