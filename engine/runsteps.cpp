/*
 * Walks a list of steps forward to run it and backward to undo it; the count of begun steps from
 * the first walk tells the second where to start.
 */
#include "engine/runsteps.h"

RunOutcome runSteps(const QList<RunStep>& steps, const std::atomic<bool>& stop, int* begun,
                    const std::function<void(int)>& beginning)
{
    RunOutcome outcome;
    for (const RunStep& step : steps) {
        if (stop) {
            outcome.end = RunOutcome::End::Stopped;
            return outcome;
        }
        // Counted before the work, so a step that fails halfway is undone too: a failure in the
        // third step leaves 3.
        ++outcome.executed;
        if (begun)
            *begun = outcome.executed;
        if (beginning)
            beginning(outcome.executed - 1);
        const QString reason = step.work ? step.work() : QString();
        // A step that ends because of a stop has not failed: nothing is told.
        if (stop) {
            outcome.end = RunOutcome::End::Stopped;
            return outcome;
        }
        if (!reason.isEmpty()) {
            outcome.end = RunOutcome::End::Failed;
            outcome.step = step.title;
            outcome.reason = reason;
            return outcome;
        }
    }
    return outcome;
}

void undoSteps(const QList<RunStep>& steps, int executed)
{
    // Capped at the list's size; 3 undoes indexes 2, 1 and 0.
    for (int i = qMin(executed, int(steps.size())) - 1; i >= 0; --i)
        if (steps.at(i).undo)
            steps.at(i).undo();
}
