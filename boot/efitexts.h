// Text in, answers out, for the UEFI boot chain: what `bcdedit /enum
// firmware` says about an entry, the identifier `bcdedit /copy` names, and
// Morva's own GRUB menu for the ESP.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace efi {

// The first {...} of 36 characters in bcdedit's output, with its braces;
// the sentence around it is in the Windows language.
QString copiedEntryIdentifier(const QString& output);

// What `bcdedit /enum firmware` lists about one entry.
struct FirmwareView {
    bool entryListed = false;    // a block with that identifier
    bool inDisplayOrder = false; // the firmware boot manager's displayorder
    bool inBootSequence = false; // its one-time bootsequence
};
FirmwareView firmwareViewOf(const QString& enumOutput, const QString& identifier);

// One entry of the ESP's menu: files named below the run's folder in \EFI\.
struct MenuEntry {
    QString label;
    QString kernel;
    QString initrd;  // empty: none
    QString options;
};
// GRUB 2's menu beside the signed GRUB: the root is the ESP it was started
// from, every word of the options reaches the kernel as it is written.
QString grubConfigText(const QList<MenuEntry>& entries, const QString& folder = "Morva");
// The same menu for kernels and initrds on another FAT volume (Morva's
// partition): GRUB finds it by its serial (`volumeUuid`, "1A2B-3C4D") and
// the entries name their files by their paths there ("/live/vmlinuz").
QString grubConfigTextOnVolume(const QList<MenuEntry>& entries, const QString& volumeUuid);

} // namespace efi
