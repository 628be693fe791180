// Kernel options that name the CD's own volume, pointed at the drive Morva
// wrote instead, in every form the distributions' image tools write.
#pragma once

#include <QString>

namespace optionrewrite {

// The forms that can only mean the CD, whatever label they give:
// root=CDLABEL=, dracut's root=live:… and inst.stage2=hd:…/inst.repo=hd:…,
// archiso's archisolabel=, live-boot's live-media=/dev/disk/by-label/…, and
// rootfstype=iso9660. `identity` is "UUID=…" or "LABEL=…".
QString rewritten(const QString& options, const QString& identity);

// The forms that name a volume by label, rewritten only where that label is
// the image's own (`imageLabel`, as its volume descriptor gives it): LABEL=
// and CDLABEL= after "=" or ":" or at a word's start (root=LABEL=…), and
// /dev/disk/by-label/… wherever it stands. A label of another volume stays.
QString ownLabelRewritten(const QString& options, const QString& identity,
                          const QString& imageLabel);

// The device path udev gives a drive of this identity (/dev/disk/by-uuid/…
// or /dev/disk/by-label/… with a blank written as udev writes it); empty
// for an identity of neither form.
QString devicePath(const QString& identity);

} // namespace optionrewrite
