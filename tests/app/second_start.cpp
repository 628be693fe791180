// Starts Morva's start-up as the program does, in a process of its own, and
// reports what it showed: each message box ("box: TITLE | TEXT", answered with
// its default), or "window shown" (the window is then closed). Exits with the
// start-up's code.
#include "app/startup.h"
#include "lodestrap.h"
#include "support/dialogs.h"
#include "support/testmachine.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    registerEmbeddedResources();
    QApplication app(argc, argv);
    BoxAnswerer answers;
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<lodestrap*>(w) && w->isVisible()) {
                shown = true;
                w->close();
            }
    });
    closer.start(50);
    const int code = startup::run(app);
    for (int i = 0; i < answers.titles.size(); ++i)
        std::printf("box: %s | %s\n", qPrintable(answers.titles.at(i)), qPrintable(answers.texts.at(i)));
    if (shown)
        std::printf("window shown\n");
    return code;
}
