// A run without a window: what its progress page would show, recorded from
// the observer's calls, and the questions answered by a script.
#pragma once

#include "engine/installengine.h"
#include "engine/runobserver.h"
#include "engine/runquestions.h"
#include "run/progressline.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class RecordedPage : public RunObserver {
public:
    // The five lines as they stand, 1 the lowest; a path line as the page
    // puts it together (the path escaped), uncut.
    QString lines[6];
    QString text(int line) const { return lines[line]; }
    // Lines 5 down to 1, as the page shows them from the top.
    QStringList texts() const;
    // The bar as a progress bar keeps it: a value outside the range is
    // refused, a range that leaves the value outside resets it to -1.
    int value = 0;
    int maximum = 100;
    bool busyNow = false;

    // What the run said, in its order.
    QStringList steps;     // the titles of the steps begun
    QStringList stages;    // "current Copy", "done Copy", ...
    QStringList pathLines; // each path line as shown
    QStringList failures;  // "step: reason" of the failure page
    int completions = 0;
    // Called after each change of the lines or the bar, as a paint would see it.
    std::function<void()> changed;

    void stepBegun(int index, const QString& title) override;
    void stageCurrent(Stage stage) override;
    void stageDone(Stage stage) override;
    void progressValue(int value) override;
    void progressRange(int maximum) override;
    void progressBytes(quint64 done, quint64 total) override;
    void busy(bool on) override;
    void line(int line, const QString& html) override;
    void pathLine(int line, const QString& html, const QString& path) override;
    void clearLine(int line) override;
    void downloaded(qint64 bytes, qint64 total, bool wide) override;
    void completed() override;
    void failed(const QString& step, const QString& reason) override;

    static QString stageName(Stage stage);

private:
    void setValue(int v);
    void setRange(int max);
    void show();
    int maximumBeforeBusy = 0;
    ProgressLine downloadProgress;
};

// The answers a person would give: each overwrite question takes the next
// of `overwrites`, then `fallback`; BitLocker gets `bitLocker`.
class ScriptedAnswers : public RunQuestions {
public:
    explicit ScriptedAnswers(QList<Overwrite> overwrites = {}, Overwrite fallback = Overwrite::YesToAll,
                             bool bitLocker = true)
        : overwrites(overwrites), fallback(fallback), bitLocker(bitLocker)
    {
    }
    Overwrite overwrite(const QString& path) override;
    bool goOnDespiteBitLocker(const QString& drive) override;
    void tellFailure(const QString& step, const QString& reason) override;

    // The paths asked about ("E:\\syslinux.cfg"), the drives asked about
    // for BitLocker, and each failure told ("step: reason").
    QStringList overwriteAsked;
    QStringList bitLockerAsked;
    QStringList failures;
    // Called with each question before it is answered.
    std::function<void(const QString&)> whileAsked;

private:
    QList<Overwrite> overwrites;
    Overwrite fallback;
    bool bitLocker;
};

// An engine of its own for a test: its page recorded, its questions answered
// by `answers`, a private temporary folder as a run has. (The engine is
// declared last, so it goes first.)
struct RecordedEngine {
    RecordedEngine();
    RecordedPage page;
    ScriptedAnswers answers;
    InstallEngine w;
};
