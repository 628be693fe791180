// The drives offered for each target type, and the identity text of a drive
// that boot options refer to.
#include "lodestrap.h"

#include "drives/driveentry.h"
#include "platform/platform.h"
#include "winfs.h"

#include <QAbstractItemView>
#include <QFontMetrics>

static QString systemDriveRoot()
{
    QString drive = winfs::q(platform::systemDrive());
    return winfs::nativeSeparators(drive + "/").toUpper();
}

QStringList lodestrap::listAllDrives()
{
    QStringList drives;
    for (const std::wstring& root : platform::logicalDrives())
        drives << winfs::nativeSeparators(winfs::q(root).toUpper());
    return drives;
}

// Removable drives, and fixed ones whose disk is on the USB bus (USB hard
// disks and the many sticks that report themselves as fixed).
static bool isUsbDrive(const QString& root)
{
    switch (platform::driveType(winfs::w(root))) {
    case platform::DriveType::Removable:
        return true;
    case platform::DriveType::Fixed:
        return platform::onUsbBus(winfs::w(root));
    default:
        return false;
    }
}

QStringList lodestrap::listDrivesForType()
{
    QStringList drives;
    const QString type = typeselect->currentText();
    if (type == tr("Hard Disk")) {
        drives << systemDriveRoot();
    } else if (type == tr("USB Drive")) {
        const QString system = systemDriveRoot();
        for (const std::wstring& root : platform::logicalDrives()) {
            const QString native = winfs::nativeSeparators(winfs::q(root).toUpper());
            if (native == system || native.contains("A:") || native.contains("B:"))
                continue;
            if (!isUsbDrive(native))
                continue;
            drives << native;
        }
    }
    return drives;
}

QStringList lodestrap::listOfferedDrives()
{
    return showalldrivescheckbox->isChecked() ? listAllDrives() : listDrivesForType();
}

void lodestrap::refreshDriveList()
{
    driveselect->clear();
    // The entry names the drive as people know it; its data is the root
    // that the run works with.
    for (const QString& root : listOfferedDrives())
        driveselect->addItem(driveentry::textOf(root), root);
    // The open list shows whole entries, even where the field cuts them.
    int widest = 0;
    const QFontMetrics metrics(driveselect->view()->font());
    for (int i = 0; i < driveselect->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(driveselect->itemText(i)));
    driveselect->view()->setMinimumWidth(widest + 32);
    showDriveNote();
}

void lodestrap::on_typeselect_currentIndexChanged(int typeselectIndex)
{
    showalldrivescheckbox->setChecked(false);
    if (typeselect->findText(tr("Hard Disk"), Qt::MatchExactly | Qt::MatchCaseSensitive) == typeselectIndex)
        showalldrivescheckbox->setEnabled(false);
    if (typeselect->findText(tr("USB Drive"), Qt::MatchExactly | Qt::MatchCaseSensitive) == typeselectIndex)
        showalldrivescheckbox->setEnabled(true);
    refreshDriveList();
}

void lodestrap::on_showalldrivescheckbox_clicked() { refreshDriveList(); }

QString lodestrap::volumeSerialOf(const QString& driveName)
{
    std::uint32_t serial = 0;
    if (!platform::volumeSerial(winfs::w(driveName + "\\"), &serial) || serial == 0)
        return "None";
    const QString digits = QString::number(serial, 16).toUpper();
    if (digits.size() == 8)
        return QString("%1-%2").arg(digits.left(4), digits.right(4));
    return digits;
}

QString lodestrap::volumeLabelOf(const QString& driveName)
{
    std::wstring label;
    if (!platform::volumeLabel(winfs::w(driveName + "\\"), &label) || label.empty())
        return "None";
    // Windows hands the name back in a 50-character buffer.
    return winfs::q(label).left(49);
}

QString lodestrap::driveIdentityOf(const QString& driveName)
{
    const QString serial = volumeSerialOf(driveName);
    if (serial != "None")
        return QString("UUID=%1").arg(serial);
    QString label = volumeLabelOf(driveName);
    // The kernel splits its command line at blanks outside double quotes;
    // quoted, "MY STICK" stays one option (root=LABEL="MY STICK").
    static const QRegularExpression blank("[ \t\n\v\f\r]");
    if (label.contains(blank))
        label = QString("\"%1\"").arg(label);
    return QString("LABEL=%1").arg(label);
}
