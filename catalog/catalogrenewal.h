// The catalog fetched from its address in the background: curl driven by a
// timer of the main thread, so the window never waits and nothing needs a lock.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>

#include <curl/curl.h>

#include <functional>

class catalogrenewal {
public:
    // `done` gets the text on success, or an empty text and why it failed.
    catalogrenewal(const QString& url,
                   std::function<void(const QByteArray& text, const QString& failure)> done);
    ~catalogrenewal();
    bool running() const { return timer.isActive(); }

    // Longer than any catalog; a larger answer is no catalog.
    static constexpr qint64 largestCatalog = 4 * 1024 * 1024;

private:
    void poll();
    void finish(const QByteArray& text, const QString& failure);
    static size_t onBody(char* data, size_t size, size_t count, void* self);

    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    QByteArray url;
    QByteArray body;
    bool tooLarge = false;
    QTimer timer;
    std::function<void(const QByteArray&, const QString&)> done;
};
