// What a run asks the person in front of it. The window answers with its
// message boxes; tests answer directly.
#pragma once

#include <QString>

class RunQuestions {
public:
    enum class Overwrite { Yes, YesToAll, No };

    virtual ~RunQuestions() = default;
    // `path` exists: may the run replace it?
    virtual Overwrite overwrite(const QString& path) = 0;
    // BitLocker protects `drive`: go on anyway?
    virtual bool goOnDespiteBitLocker(const QString& drive) = 0;
    // The image is a live system that cannot read `drive` (NTFS): may the run
    // take a FAT32 partition of `bytes` from it? The default is No.
    virtual bool takePartitionForLiveSystem(const QString& drive, qint64 bytes)
    {
        (void)drive;
        (void)bytes;
        return false;
    }
    // The run failed: say so before the failure page (step title, reason).
    virtual void tellFailure(const QString& step, const QString& reason) = 0;
    // May `root`, named for people as `driveText`, be formatted (every file
    // on it erased)? No unless answered.
    virtual bool confirmFormat(const QString&, const QString&) { return false; }
};

// Answers as a person who always goes on would.
class GoOnQuestions : public RunQuestions {
public:
    Overwrite overwrite(const QString&) override { return Overwrite::YesToAll; }
    bool goOnDespiteBitLocker(const QString&) override { return true; }
    void tellFailure(const QString&, const QString&) override {}
    bool confirmFormat(const QString&, const QString&) override { return true; }
};
