// The nudge that tells the first instance of the program that a later one
// has left it a message in the shared segment: a named pipe beside the
// segment's key, which the first instance watches with the event loop, so
// that it reads the segment when told instead of looking every 200 ms.
// Where named pipes are missing, Listen fails and the first instance looks
// at the segment on a timer as before.
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

class InstanceWake : public QObject {
    Q_OBJECT
public:
    explicit InstanceWake(QObject* parent = nullptr);
    ~InstanceWake() override;

    // The pipe's path for a segment key (in the temporary folder).
    static QString PathFor(const QString& key);
    // Makes the pipe for key afresh (one left by a crashed owner goes) and
    // watches it; false when it cannot be had.
    bool Listen(const QString& key);
    // Tells the instance listening on key; false when none listens.
    static bool Nudge(const QString& key);

signals:
    void nudged();

private:
    void drain();

    int fd = -1;
    QString path;
    QSocketNotifier* notifier = nullptr;
};
