#include "host/ThreadHeap.h"

#include <QQmlEngine>
#include <QThread>
#include <QUrl>

#include <cstdlib>

void QdGrowThreadHeap() {
#if defined(__GLIBC__)
    // Each piece stays below the size that malloc maps on its own. Freed
    // from the lowest up, they join one free piece, which the last joins to
    // the heap's top: given back in one call.
    constexpr size_t kPiece = 96 * 1024;
    constexpr int kPieces = 16;
    void* volatile pieces[kPieces] = {};
    for (int i = 0; i < kPieces; ++i)
        pieces[i] = std::malloc(kPiece);
    for (int i = 0; i < kPieces; ++i)
        std::free(pieces[i]);
#endif
}

LoaderHeapInterceptor::LoaderHeapInterceptor(QQmlEngine* engine)
    : desktopThread(engine->thread()) {
    engine->setUrlInterceptor(this);
}

QUrl LoaderHeapInterceptor::intercept(const QUrl& path, DataType) {
    if (!grown.load(std::memory_order_relaxed) && QThread::currentThread() != desktopThread &&
        !grown.exchange(true))
        QdGrowThreadHeap();
    return path;
}
