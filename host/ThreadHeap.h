// The heaps of the start's helper threads. The font thread and the QML
// engine's loader thread each take a heap of their own (see
// QdShareHeapsFromNow), which grows a page at a time, each page a system
// call: some 100 for the font set-up and 150 to 300 for the loader before
// the first frame, beside the other threads' page faults.
#pragma once

#include <QQmlAbstractUrlInterceptor>

#include <atomic>

class QQmlEngine;
class QThread;

// Grows the calling thread's heap by about a megabyte and a half at once
// and gives the pages back: the heap keeps the room open, and what the
// thread allocates next takes its pages without those calls. Memory
// resident and the allocations made are as before.
void QdGrowThreadHeap();

// Takes the place of the engine's own interceptor, the file selector, and
// passes every address the engine looks up unchanged: the pages and their
// files hold no selector folders ("+name/"), and the selector looked each
// address's folders up in the resources (44 looks, 0.5 M instructions of
// the loader thread's before the first frame, 0.2 M of the desktop
// thread's). The first look-up on the engine's loader thread, which comes
// before most of its work, first grows that thread's heap. Installed on a
// new engine before it loads anything; outlives the engine.
class LoaderHeapInterceptor : public QQmlAbstractUrlInterceptor {
public:
    explicit LoaderHeapInterceptor(QQmlEngine* engine);
    QUrl intercept(const QUrl& path, DataType type) override;

private:
    QThread* const desktopThread;
    std::atomic<bool> grown{false};
};
