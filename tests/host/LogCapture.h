// What the program writes to its log while a capture lives: the lines of
// the kinds asked for (the program's reports, or its warnings, QML's among
// them), each still handed on to the handler before.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

#include <initializer_list>

namespace host_test {

class LogCapture {
public:
    LogCapture(std::initializer_list<QtMsgType> kinds) {
        QMutexLocker lock(&mutex());
        wanted() = QList<QtMsgType>(kinds);
        lines().clear();
        previous() = qInstallMessageHandler(handler);
    }
    ~LogCapture() { qInstallMessageHandler(previous()); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList Lines() const {
        QMutexLocker lock(&mutex());
        return lines();
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        {
            QMutexLocker lock(&mutex());
            if (wanted().contains(type)) lines() << text;
        }
        if (previous()) previous()(type, context, text);
    }
    static QMutex& mutex() {
        static QMutex m;
        return m;
    }
    static QStringList& lines() {
        static QStringList l;
        return l;
    }
    static QList<QtMsgType>& wanted() {
        static QList<QtMsgType> w;
        return w;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler p = nullptr;
        return p;
    }
};

} // namespace host_test
