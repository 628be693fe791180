// What a run shows while it goes on. The progress page implements it; a run
// without one shows nothing.
#pragma once

#include <QString>
#include <QtGlobal>

class RunObserver {
public:
    // The stages of the progress page, in their order.
    enum class Stage { Download = 1, Copy = 2, Bootloader = 3, Complete = 4 };

    virtual ~RunObserver() = default;
    // A step of the run begins: its place in the run's list and its title.
    virtual void stepBegun(int, const QString&) {}
    virtual void stageCurrent(Stage) {}
    virtual void stageDone(Stage) {}
    // The bar: a value in its present range, a new range from 0, bytes done
    // of a total.
    virtual void progressValue(int) {}
    virtual void progressRange(int) {}
    virtual void progressBytes(quint64, quint64) {}
    // While there is no count to show (a listing read, a plan made, files
    // checked) the bar says that the run is busy; after it, its range is back.
    virtual void busy(bool) {}
    // The five lines under the bar, 1 the lowest: a line of markup, one with
    // a path put in for %1 that is cut to fit, or a line emptied together
    // with the tool tip a cut path left.
    virtual void line(int, const QString&) {}
    virtual void pathLine(int, const QString&, const QString&) {}
    virtual void clearLine(int) {}
    // A download's bytes as the transfer reports them; `wide` when they may
    // not fit the bar's int.
    virtual void downloaded(qint64, qint64, bool) {}
    // The written files are being read back: the page offers to skip it.
    virtual void checkSkippable(bool) {}
    // The end of a run: the completion page, or the failure of a step.
    virtual void completed() {}
    virtual void failed(const QString&, const QString&) {}
};
