// The desktop application with its one-instance-per-user guard. The first
// instance owns a shared segment and reads it for the files that later
// instances hand over when they nudge it (InstanceWake); a later instance
// writes its file (or an empty text) there, nudges the first and exits. Files named on the command line count as the desktop's
// file-open requests.
#pragma once

#include <QApplication>
#include <QSharedMemory>
#include <QString>
#include <QStringList>

class SingleApplication : public QApplication {
    Q_OBJECT
public:
    static constexpr int kSegmentSize = 5000;

    SingleApplication(int& argc, char** argv, const QString& name);
    ~SingleApplication() override;

    bool isRunning() const { return running; }
    QString lastMessage() const { return message; }
    bool sendMessage(const QString& text);

    // The per-user key of the segment for an application name.
    static QString SegmentKey(const QString& name);
    // Removes a segment that no live process holds any longer (left by a
    // crashed instance), so that the next create succeeds.
    static void RecoverAbandonedSegment(const QString& key);

signals:
    void messageAvailable(QStringList messages);

public slots:
    void checkForMessage();

protected:
    bool event(QEvent* e) override;

private:
    void openFileRequest(const QString& path);

    bool running = false;
    QSharedMemory sharedMemory;
    QString message;
};

// The region flag of the calculator side.
bool Is_USA();
