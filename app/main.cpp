// The entry point: language, translations, the check for a hard-disk
// installation, then the window.
//
// The Windows executable carries a manifest asking for the administrator
// execution level ("requireAdministrator"); a Windows build links it as a
// resource (windres, RT_MANIFEST id 1). The hosted build has no manifest.
#include "platform/platform.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(embedded);
    int code = 0;
    {
        QApplication app(argc, argv);
        code = startup::run(app);
    }
    platform::endProcess(code);
}
