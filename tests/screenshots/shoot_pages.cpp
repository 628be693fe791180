// Renders the three pages a person sees during a CD image run onto the
// simulated USB drive, the first page in a few other languages, the drive
// list open, and the progress page of a download from a throttled local
// server, as PNG files in the folder given.
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QPainter>
#include <QLabel>
#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

namespace {

// The window with an open drop-down list painted over it.
QPixmap withPopup(QWidget& window, QComboBox* list)
{
    // An open drop-down list is a top-level window of its own, so grabbing the main window does
    // not include it. Both are grabbed separately and painted into one picture. The events are
    // processed first so that the list is laid out before its position is read.
    list->showPopup();
    QApplication::processEvents();
    QWidget* popup = list->view()->window();
    // Both corners are taken in screen coordinates, so the difference is the list's place relative
    // to the window, whichever widget is its parent.
    const QPoint at = popup->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint());
    // A list that opens below the window's edge gets the room it takes.
    const QRect whole = QRect(QPoint(), window.size()).united(QRect(at, popup->size()));
    // With a 600x400 window and a 300x200 list at (20, 350), the united area is 600x550 and starts
    // at (0, 0). A list at x = -10 would move that start to -10, and the window would then be
    // drawn at x = 10.
    QPixmap shot(whole.size());
    // A new pixmap has undefined content, and the area beside a list that sticks out is covered by
    // neither picture.
    shot.fill(Qt::white);
    QPainter paint(&shot);
    paint.drawPixmap(-whole.topLeft(), window.grab());
    paint.drawPixmap(at - whole.topLeft(), popup->grab());
    paint.end();
    list->hidePopup();
    return shot;
}

// A catalog with one version, served from `url`, beside the machine.
QString catalogFor(const TestMachine& machine, const QString& url, const QByteArray& image)
{
    // Size and SHA-256 are computed from the very bytes the local server will send, so the entry
    // describes the download truthfully.
    const QJsonObject version{
        {"label", "12.8.0 live"}, {"architecture", "amd64"}, {"kind", "cd"}, {"url", url},
        {"size", image.size()},
        {"sha256", QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex())}};
    const QJsonObject debian{{"name", "Debian"},
                             {"homepage", "https://www.debian.org/"},
                             {"description", QJsonObject{{"en", "Debian is a free operating system."}}},
                             {"versions", QJsonArray{version}}};
    const QString file = machine.root() + "/catalog.json";
    writeHostFile(file, QJsonDocument(QJsonObject{{"format", 1},
                                                  {"updated", "2026-12-21"},
                                                  {"distributions", QJsonArray{debian}}})
                            .toJson());
    // The file is written through its host path, but the program under test expects the path as
    // its simulated Windows sees it.
    return winfs::fromHostPath(file);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    TestDrive stick{'E', "removable", "0012ABCD", "MORVASTICK"};
    stick.size = "16008609792";
    stick.model = "SanDisk Cruzer Blade";
    TestDrive other{'F', "removable", "", "KINGSTON"};
    other.size = "7.5G";
    other.model = "Kingston DataTraveler 3.0";
    TestDrive card{'G', "removable", "4E219A07", "", "exFAT"};
    card.size = "59.6G";
    card.model = "Generic SD/MMC";
    TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM", "NTFS"}, stick, other, card});
    QTemporaryDir files;
    QMap<QString, QByteArray> cd = liveCdFiles();
    for (int i = 0; i < 300; ++i)
        cd[QString("pool/main/package%1.deb").arg(i)] = QByteArray(20000 + i * 97, 'p');
    const QString iso = buildIso(files.path(), "debian-live-12.iso", cd);

    lodestrap w;
    w.prepareWindow();
    w.show();
    app.processEvents();
    QTimer::singleShot(300, [&] {
        w.grab().save(out + "/first-page.png");
        for (const QString language : {"de", "ja", "zh"}) {
            QTranslator translator;
            if (!translator.load(QString(":/lodestrap_%1.qm").arg(language)))
                continue;
            QApplication::installTranslator(&translator);
            lodestrap translated;
            translated.prepareWindow();
            translated.show();
            app.processEvents();
            translated.grab().save(QString("%1/first-page-%2.png").arg(out, language));
            QApplication::removeTranslator(&translator);
        }


        // The shipped catalog, a distribution chosen, and its versions list open.
        lodestrap catalogPage;
        catalogPage.prepareWindow();
        catalogPage.show();
        auto* distros = catalogPage.findChild<QComboBox*>("distroselect");
        distros->setCurrentIndex(distros->findText("Debian"));
        app.processEvents();
        catalogPage.grab().save(out + "/first-page-catalog.png");
        auto* versions = catalogPage.findChild<QComboBox*>("dverselect");
        withPopup(catalogPage, versions).save(out + "/first-page-versions.png");


        // The drive list open, in English and in German, and the note on a
        // drive that many UEFI PCs cannot start from.
        for (const QString language : {"", "de"}) {
            QTranslator translator;
            if (!language.isEmpty()) {
                if (!translator.load(QString(":/lodestrap_%1.qm").arg(language)))
                    continue;
                QApplication::installTranslator(&translator);
            }
            lodestrap drivesPage;
            drivesPage.prepareWindow();
            drivesPage.show();
            app.processEvents();
            const QString suffix = language.isEmpty() ? QString() : "-" + language;
            withPopup(drivesPage, drivesPage.findChild<QComboBox*>("driveselect"))
                .save(QString("%1/first-page-drives%2.png").arg(out, suffix));
            auto* drives = drivesPage.findChild<QComboBox*>("driveselect");
            drives->setCurrentIndex(drives->findData("G:\\"));
            app.processEvents();
            drivesPage.grab().save(QString("%1/first-page-drive-note%2.png").arg(out, suffix));
            if (!language.isEmpty())
                QApplication::removeTranslator(&translator);
        }


        FirstPage page(w);
        page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
        w.grab().save(out + "/first-page-diskimage.png");
        bool progressSaved = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            static const QRegularExpression halfway("Extracted:</b> (\\d+) of");
            const QRegularExpressionMatch m = halfway.match(page.text("pdesc1"));
            if (!progressSaved && m.hasMatch() && m.captured(1).toInt() >= 100) {
                w.grab().save(out + "/progress-page.png");
                progressSaved = true;
            }
        });
        watch.start(5);
        BoxAnswerer answers;
        page.pressOk();
        w.grab().save(out + "/final-page.png");

        // A download from a local server that sends 64 KB every 100 ms, in
        // English and in German.
        QTemporaryDir served;
        const QByteArray image = readHostFile(iso);
        writeHostFile(served.path() + "/debian-live-12.8.0-amd64.iso", image);
        QProcess servers;
        servers.start("/usr/bin/python3",
                      {SERVERS_PY, "--root", served.path(), "--http-port", "0", "--http-host", "127.0.0.1"});
        QString said;
        while (servers.waitForStarted() && !said.contains("READY") && servers.waitForReadyRead(10000))
            said += QString::fromUtf8(servers.readAllStandardOutput());
        const QString address = said.section("HTTP ", 1, 1).section('\n', 0, 0).trimmed();
        if (!address.isEmpty()) {
            const QString url = QString("http://%1/_test/slow/debian-live-12.8.0-amd64.iso?chunk=65536&delay=100")
                                    .arg(address);
            for (const QString language : {"", "de"}) {
                QTranslator translator;
                if (!language.isEmpty()) {
                    if (!translator.load(QString(":/lodestrap_%1.qm").arg(language)))
                        continue;
                    QApplication::installTranslator(&translator);
                }
                lodestrap downloading;
                downloading.run.catalogChoice = catalogFor(machine, url, image);
                downloading.prepareWindow();
                downloading.show();
                auto* distros = downloading.findChild<QComboBox*>("distroselect");
                distros->setCurrentIndex(distros->findText("Debian"));
                FirstPage at(downloading);
                // Once the rate and the time left are known, about a third in.
                bool saved = false;
                QTimer look;
                QObject::connect(&look, &QTimer::timeout, [&] {
                    // The rate, then the time left: in every language.
                    if (!saved && at.text("pdesc1").contains(QString::fromUtf8("/s — "))) {
                        const QString suffix = language.isEmpty() ? QString() : "-" + language;
                        downloading.grab().save(QString("%1/progress-page-download%2.png").arg(out, suffix));
                        saved = true;
                        downloading.findChild<QAbstractButton*>("stopbutton")->click();
                    }
                });
                look.start(20);
                BoxAnswerer stop({QMessageBox::Yes});
                at.pressOk();
                if (!language.isEmpty())
                    QApplication::removeTranslator(&translator);
            }
            servers.terminate();
            servers.waitForFinished(5000);
        }
        app.quit();
    });
    return app.exec();
}
