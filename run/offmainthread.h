// Work of a run that takes longer than a paint may wait (reading a listing,
// planning, checking the written files) runs on a worker thread while the
// main thread's event loop goes on: the window paints, and the stop question
// can be asked and answered meanwhile.
#pragma once

#include <functional>

// Runs `work` on a worker thread and returns when it has ended; on a thread
// other than the main one it runs `work` directly. `work` must not touch a
// widget.
void runOffMainThread(const std::function<void()>& work);
