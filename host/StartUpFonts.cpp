#include "host/StartUpFonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QThread>

void StartUpFonts::Start() {
    if (thread)
        return;
    // The default font, its fallbacks and one measure of it: what the first
    // page's texts and the shell's font questions ask for.
    thread = QThread::create([] { QFontMetrics(QFont()).height(); });
    thread->setObjectName("start-up fonts");
    thread->start();
}

void StartUpFonts::Finish() {
    if (!thread)
        return;
    thread->wait();
    delete thread;
    thread = nullptr;
}
