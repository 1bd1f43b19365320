#include "host/StartUpFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QThread>

void QdAddShippedFonts() {
    static const bool added = [] {
        for (const QFileInfo& font : QDir(":/fonts").entryInfoList({"*.ttf"}, QDir::Files, QDir::Name))
            QFontDatabase::addApplicationFont(font.filePath());
        return true;
    }();
    (void)added;
}

void StartUpFonts::Start() {
    if (thread)
        return;
    QdAddShippedFonts();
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
