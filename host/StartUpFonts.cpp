#include "host/StartUpFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QSemaphore>
#include <QThread>

#include "host/ThreadHeap.h"

void QdAddShippedFonts() {
    static const bool added = [] {
        for (const QFileInfo& font : QDir(":/fonts").entryInfoList({"*.ttf"}, QDir::Files, QDir::Name))
            QFontDatabase::addApplicationFont(font.filePath());
        return true;
    }();
    (void)added;
}

void QdWarmDefaultFont() {
    const QFontMetrics metrics{QFont()};
    metrics.height();
    metrics.horizontalAdvance(QStringLiteral("0"));
}

void StartUpFonts::Start() {
    if (thread)
        return;
    // The shipped fonts first (their first addition loads the font
    // configuration), then the default font, its fallbacks and one measure
    // of it: what the first page's texts and the shell's font questions ask
    // for. The desktop thread calls QdAddShippedFonts before its first text,
    // which waits for the addition here when it has not ended.
    // Start returns once the thread runs: it has its own heap by then (see
    // QdShareHeapsFromNow), the font configuration's many small pieces do
    // not queue behind the desktop thread's.
    QSemaphore running;
    thread = QThread::create([&running, this] {
        running.release();
        QdGrowThreadHeap();
        QdAddShippedFonts();
        shippedFontsAdded.release();
        QFontMetrics(QFont()).height();
    });
    thread->setObjectName("start-up fonts");
    thread->start();
    running.acquire();
}

bool StartUpFonts::WaitForShippedFonts(int ms) {
    if (!thread || shippedFontsSeen)
        return true;
    shippedFontsSeen = shippedFontsAdded.tryAcquire(1, ms);
    return shippedFontsSeen;
}

bool StartUpFonts::IsDone() const { return !thread || thread->isFinished(); }

void StartUpFonts::Finish() {
    if (!thread)
        return;
    thread->wait();
    delete thread;
    thread = nullptr;
}
