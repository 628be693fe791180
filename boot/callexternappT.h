// The worker thread that starts one outside program and waits for it, so the
// main thread's event loop goes on meanwhile.
#pragma once

#include <QString>
#include <QThread>

#include "platform/platform.h"

class callexternappT : public QThread {
public:
    QString program;
    QString arguments;
    QString stdoutFile;
    bool view64 = false;
    const std::atomic<bool>* cancel = nullptr;
    bool errorsWithOutput = false;
    QString workingDirectory;
    platform::RunResult result;

protected:
    void run() override;
};

// The verb the running Windows version starts programs with: none on the NT
// family up to Server 2003, "runas" (asks for administrator rights) elsewhere.
QString shellVerbFor(platform::WindowsVersion version);
