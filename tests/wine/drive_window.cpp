// Morva's start-up and window, driven as a person drives it: the program's
// own start-up code runs, and a timer of this driver clicks through the
// window it opens. Built for Windows and run under Wine.
//
//   drive_window.exe MODE IMAGE REPORT SHOTS
// MODE: "usb" or "harddisk" installs IMAGE (a CD image, Windows path) onto the
// target type's default drive; "start" only starts the program and answers
// what it asks before any window (the removal offer); "hold" starts it and
// keeps its window open until the machine is stopped. REPORT: the file the
// driver writes (what the message boxes and the last page said); SHOTS: a
// folder for the pictures of the first and the last page.
#include "lodestrap.h"
#include "startup.h"
#include "support/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

namespace {

QString mode, image, reportFile, shots;
QStringList report;

lodestrap* findWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<lodestrap*>(w); l && l->isVisible())
            return l;
    return nullptr;
}

QString textOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* t = qobject_cast<QTextBrowser*>(w))
        return t->toPlainText();
    return QString();
}

void finish(lodestrap* w, int code)
{
    if (w)
        for (const char* name : {"sdesc1", "sdesc2", "sdesc3", "sdesc4", "rebootmsgtext"})
            if (QWidget* x = w->findChild<QWidget*>(name))
                report << QString("page %1: %2").arg(name, textOf(x).replace('\n', "\\n"));
    QFile out(reportFile);
    if (out.open(QIODevice::WriteOnly))
        out.write(report.join('\n').toUtf8() + "\n");
    out.close();
    QCoreApplication::exit(code);
}

void drive()
{
    lodestrap* w = findWindow();
    static int attempts = 0;
    if (!w) {
        if (++attempts > 300) { // 30 s
            report << "no window";
            finish(nullptr, 3);
            return;
        }
        QTimer::singleShot(100, drive);
        return;
    }
    if (!QTest::qWaitForWindowExposed(w, 20000)) {
        report << "window not shown";
        finish(w, 3);
        return;
    }
    QTest::qWait(500);
    w->grab().save(shots + "/" + mode + "-first-page.png");
    report << "title: " + w->windowTitle();
    if (mode == "start") {
        report << "window shown";
        finish(w, 0);
        return;
    }
    if (mode == "hold") {
        // Stays open, as a Morva someone is using, until the machine is stopped.
        QFile out(reportFile);
        if (out.open(QIODevice::WriteOnly))
            out.write("window shown\n");
        return;
    }

    QTest::mouseClick(w->findChild<QAbstractButton*>("radioFloppy"), Qt::LeftButton);
    auto* types = w->findChild<QComboBox*>("diskimagetypeselect");
    types->setCurrentIndex(types->findText("ISO"));
    auto* path = w->findChild<QLineEdit*>("FloppyPath");
    QTest::mouseClick(path, Qt::LeftButton);
    QTest::keyClicks(path, image);
    if (mode == "harddisk") {
        auto* targets = w->findChild<QComboBox*>("typeselect");
        targets->setCurrentIndex(targets->findText("Hard Disk"));
    }
    report << "drive: " + w->findChild<QComboBox*>("driveselect")->currentText();
    report << "type: " + w->findChild<QComboBox*>("typeselect")->currentText();

    // The run happens inside the click; boxes it shows are answered meanwhile.
    auto* answers = new BoxAnswerer();
    QTest::mouseClick(w->findChild<QAbstractButton*>("okbutton"), Qt::LeftButton);
    for (int i = 0; i < answers->titles.size(); ++i)
        report << QString("box: %1 | %2").arg(answers->titles.value(i), answers->texts.value(i));
    delete answers;
    QTest::qWait(300);
    w->grab().save(shots + "/" + mode + "-final-page.png");
    finish(w, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(embedded);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    mode = args.at(1);
    image = args.at(2);
    reportFile = args.at(3);
    shots = args.at(4);
    QTimer::singleShot(0, drive);
    // Boxes before any window: the start-up's removal offer and its outcome.
    std::unique_ptr<BoxAnswerer> early;
    if (mode == "start")
        early = std::make_unique<BoxAnswerer>();
    const int code = startup::run(app);
    QStringList startBoxes;
    for (int i = 0; early && i < early->titles.size(); ++i)
        startBoxes << QString("start box: %1 | %2").arg(early->titles.value(i), early->texts.value(i));
    report = startBoxes + report;
    if (mode == "start" && !findWindow()) {
        QFile out(reportFile);
        if (out.open(QIODevice::WriteOnly))
            out.write(report.join('\n').toUtf8() + "\n");
    }
    return code;
}
