#include "engine/installengine.h"

#include "platform/platform.h"
#include "winfs.h"

InstallEngine::InstallEngine() : observer(&silentObserver), questions(&goOnQuestions) {}

InstallEngine::~InstallEngine()
{
    forgetStopFlag(&runStopRequested);
    // A run that never came to its end gives back what it replaced.
    putBackKeptAside();
    // An early write of the archive tool ends before its folder goes.
    if (archiveToolWriting.valid())
        archiveToolWriting.wait();
    // Everything of the run's own lives there, the downloaded image too.
    if (!tempDir.isEmpty())
        platform::removePrivateTempDir(winfs::w(tempDir));
}
