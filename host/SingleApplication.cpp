#include "host/SingleApplication.h"

#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMetaMethod>
#include <QTimer>
#include <QUrl>

#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "host/InstanceMessages.h"
#include "host/InstanceWake.h"
#include "host/QuandrelFile.h"
#include "runtime/Singleton.h"

bool Is_USA() { return false; }

namespace {
// The segment this instance made. The program can end through exit() with
// the application never destroyed (the windowing library does so when the
// display goes away); the segment is released then too, or a later start
// whose key comes out the same could take it for a running instance.
QSharedMemory* gOwnSegment = nullptr;

void releaseOwnSegment() {
    if (gOwnSegment) gOwnSegment->detach();
    gOwnSegment = nullptr;
}
} // namespace

QString SingleApplication::SegmentKey(const QString& name) {
    // The segment's name space is shared by all users of the machine; the
    // user id keeps one instance per user.
    return name + "-" + QString::number(static_cast<unsigned long>(getuid()));
}

void SingleApplication::RecoverAbandonedSegment(const QString& key) {
    // Attaching and detaching destroys the segment when nobody else is
    // attached, which is exactly the case of a crashed owner.
    QSharedMemory probe(key);
    if (probe.attach()) probe.detach();
}

SingleApplication::SingleApplication(int& argc, char** argv, const QString& name)
    : QApplication(argc, argv) {
    setApplicationName(name);
    const QString key = SegmentKey(name);
    RecoverAbandonedSegment(key);
    sharedMemory.setKey(key);
    if (sharedMemory.create(kSegmentSize, QSharedMemory::ReadWrite)) {
        sharedMemory.lock();
        static_cast<char*>(sharedMemory.data())[0] = 0;
        sharedMemory.unlock();
        running = false;
        gOwnSegment = &sharedMemory;
        static const bool released = std::atexit(releaseOwnSegment) == 0;
        (void)released;
        // Told by a later instance where the system allows; looking every
        // 200 ms otherwise. A message left before the pipe was there is
        // read once the loop runs.
        auto* wake = new InstanceWake(this);
        if (wake->Listen(key)) {
            connect(wake, &InstanceWake::nudged, this, &SingleApplication::checkForMessage);
            QTimer::singleShot(0, this, &SingleApplication::checkForMessage);
        } else {
            delete wake;
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, &SingleApplication::checkForMessage);
            timer->start(200);
        }
    } else if (sharedMemory.attach(QSharedMemory::ReadWrite)) {
        running = true;
    }
    // Files named on the command line are this platform's file-open requests.
    const QStringList args = arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i].startsWith('-')) continue;
        openFileRequest(QFileInfo(args[i]).absoluteFilePath());
        break;
    }
}

SingleApplication::~SingleApplication() {
    if (gOwnSegment == &sharedMemory) gOwnSegment = nullptr;
}

bool SingleApplication::sendMessage(const QString& text) {
    if (!running) return false;
    if (!sharedMemory.lock()) return false;
    const size_t size = static_cast<size_t>(std::min<int>(sharedMemory.size(), kSegmentSize));
    const bool written = QdAppendInstanceRecord(static_cast<char*>(sharedMemory.data()), size, text);
    sharedMemory.unlock();
    if (written)
        InstanceWake::Nudge(sharedMemory.key());
    return written;
}

void SingleApplication::checkForMessage() {
    // Until the program listens, what later starts wrote stays where it is.
    if (!isSignalConnected(QMetaMethod::fromSignal(&SingleApplication::messageAvailable))) return;
    if (!sharedMemory.lock()) return;
    char* data = static_cast<char*>(sharedMemory.data());
    const size_t size = static_cast<size_t>(std::min<int>(sharedMemory.size(), kSegmentSize));
    const QStringList texts = QdReadInstanceRecords(data, size);
    data[0] = 0;
    sharedMemory.unlock();
    if (!texts.isEmpty()) emit messageAvailable(texts);
}

void SingleApplication::openFileRequest(const QString& path) {
    message = path;
    if (running) return;  // only forwarded, never opened here
    const QUrl url = QUrl::fromLocalFile(path);
    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    if (file->IsInitialized()) file->OnDropFile(url);
    else file->SetPendingFile(url);
}

bool SingleApplication::event(QEvent* e) {
    if (e->type() == QEvent::FileOpen)
        openFileRequest(static_cast<QFileOpenEvent*>(e)->file());
    return QApplication::event(e);
}
