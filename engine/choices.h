// What a run is told: the source, the target and what the first page names
// for them, as plain values.
#pragma once

#include <QString>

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

    bool hardDisk() const { return target == Target::HardDisk; }
    bool usbDrive() const { return target == Target::UsbDrive; }
    // Sources whose files the archive tool takes out.
    bool usesArchiveTool() const { return source == Source::CdImage || source == Source::Catalog; }
};
