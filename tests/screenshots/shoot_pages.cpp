// Renders the three pages a person sees during a CD image run onto the
// simulated USB drive, and the first page in a few other languages, as PNG
// files in the folder given.
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    TestMachine machine;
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
    });
    QTimer::singleShot(450, [&] {
        // The shipped catalog, a distribution chosen, and its versions list open.
        lodestrap catalogPage;
        catalogPage.prepareWindow();
        catalogPage.show();
        auto* distros = catalogPage.findChild<QComboBox*>("distroselect");
        distros->setCurrentIndex(distros->findText("Debian"));
        app.processEvents();
        catalogPage.grab().save(out + "/first-page-catalog.png");
        auto* versions = catalogPage.findChild<QComboBox*>("dverselect");
        versions->showPopup();
        app.processEvents();
        QWidget* popup = versions->view()->window();
        QPixmap shot = catalogPage.grab();
        QPainter paint(&shot);
        paint.drawPixmap(popup->mapToGlobal(QPoint()) - catalogPage.mapToGlobal(QPoint()), popup->grab());
        paint.end();
        shot.save(out + "/first-page-versions.png");
        versions->hidePopup();
    });
    QTimer::singleShot(600, [&] {
        FirstPage page(w);
        page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
        w.grab().save(out + "/first-page-diskimage.png");
        bool progressSaved = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!progressSaved && page.text("pdesc1").contains("Extracted:") &&
                page.text("pdesc1").contains(" 150 of")) {
                w.grab().save(out + "/progress-page.png");
                progressSaved = true;
            }
        });
        watch.start(5);
        BoxAnswerer answers;
        page.pressOk();
        w.grab().save(out + "/final-page.png");
        app.quit();
    });
    return app.exec();
}
