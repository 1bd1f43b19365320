#include "host/InstanceWake.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define QD_INSTANCE_PIPE 1
#endif

InstanceWake::InstanceWake(QObject* parent) : QObject(parent) {}

InstanceWake::~InstanceWake() {
#ifdef QD_INSTANCE_PIPE
    delete notifier;
    if (fd >= 0) {
        close(fd);
        unlink(QFile::encodeName(path).constData());
    }
#endif
}

QString InstanceWake::PathFor(const QString& key) { return QDir::tempPath() + "/" + key + ".wake"; }

bool InstanceWake::Listen(const QString& key) {
#ifdef QD_INSTANCE_PIPE
    if (fd >= 0)
        return true;
    path = PathFor(key);
    const QByteArray name = QFile::encodeName(path);
    unlink(name.constData());
    if (mkfifo(name.constData(), 0600) != 0)
        return false;
    // Opened for writing too, so the pipe never reads as closed while no
    // later instance has it open (which would wake the loop at every turn).
    fd = open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        unlink(name.constData());
        return false;
    }
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        drain();
        emit nudged();
    });
    return true;
#else
    (void)key;
    return false;
#endif
}

bool InstanceWake::Nudge(const QString& key) {
#ifdef QD_INSTANCE_PIPE
    const QByteArray name = QFile::encodeName(PathFor(key));
    // Without a reader the open fails at once instead of waiting for one.
    const int out = open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (out < 0)
        return false;
    struct stat info;
    const bool pipe = fstat(out, &info) == 0 && S_ISFIFO(info.st_mode);
    const char byte = 1;
    const bool written = pipe && write(out, &byte, 1) == 1;
    close(out);
    return written;
#else
    (void)key;
    return false;
#endif
}

void InstanceWake::drain() {
#ifdef QD_INSTANCE_PIPE
    char bytes[64];
    while (read(fd, bytes, sizeof bytes) > 0) {
    }
#endif
}
