// The identity of a volume as Linux names it, from what Windows tells of it:
// the text that "root=UUID=…" or "LABEL=…" boot options carry.
#pragma once

#include <QString>

namespace volumeidentity {

struct Volume {
    QString fileSystem;         // as Windows names it ("FAT32", "NTFS", "exFAT"); may be empty
    quint32 serial = 0;         // GetVolumeInformation's serial; 0: none
    quint64 ntfsSerial = 0;     // the whole 64-bit serial of an NTFS volume; 0: not known
    QString label;              // empty: none
};

// FAT and exFAT: the 32-bit serial as two groups of four upper-case hex
// digits, leading zeros kept (0012-ABCD); empty for 0.
QString fatSerialText(quint32 serial);
// NTFS: the 64-bit serial as 16 upper-case hex digits; empty for 0.
QString ntfsSerialText(quint64 serial);
// The serial text Linux gives the volume, or empty when it names it by none
// that is known (an NTFS volume whose 64-bit serial could not be read: its
// low half names no device).
QString serialText(const Volume& volume);
// "UUID=<serial>", else "LABEL=<label>" (in double quotes when it holds a
// blank, so it stays one kernel option), else for an NTFS volume known only
// by its 32-bit serial "UUID=XXXX-XXXX" of that, else "LABEL=None".
QString identityText(const Volume& volume);

} // namespace volumeidentity
