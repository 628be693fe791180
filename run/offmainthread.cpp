/*
 * Keeps a synchronous call from freezing the window by spinning a local event loop until the
 * worker's finished signal quits it.
 */
#include "run/offmainthread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

void runOffMainThread(const std::function<void()>& work)
{
    if (!QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread()) {
        work();
        return;
    }
    QEventLoop loop;
    QThread* worker = QThread::create(work);
    // Queued across threads: work that ends before exec() still quits it.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start(QThread::InheritPriority);
    loop.exec(QEventLoop::AllEvents);
    // The finished signal comes just before the thread really ends, and a QThread must not be
    // deleted while running.
    worker->wait();
    delete worker;
}
