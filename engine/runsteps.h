// A run as an ordered list of named steps, each with its work and its undo,
// and the one loop that runs them.
#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <functional>

struct RunStep {
    // What the failure message and the failure page call the step.
    QString title;
    // Empty when the step did its part; else why it failed, in words for
    // the person in front of the screen.
    std::function<QString()> work;
    // Takes back what the step did; may be empty. Called after a later
    // failure or a stop as well as after the step's own failure.
    std::function<void()> undo;
};

struct RunOutcome {
    enum class End { Done, Failed, Stopped };
    End end = End::Done;
    QString step;   // the failed step's title
    QString reason; // and why it failed
    int executed = 0; // the steps begun, the failed or stopped one included
};

// Runs `steps` in order until one fails or `stop` is set; a stop is looked
// at before each step and after it (a step also watches it itself). `begun`
// follows the steps begun as they begin, for an undo from within a step;
// `beginning` hears each step's index as it begins. Undoes nothing: see
// undoSteps.
RunOutcome runSteps(const QList<RunStep>& steps, const std::atomic<bool>& stop, int* begun = nullptr,
                    const std::function<void(int)>& beginning = {});
// Undoes the first `executed` steps, the last one first.
void undoSteps(const QList<RunStep>& steps, int executed);
