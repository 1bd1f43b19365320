#include "host/QuitOnSignal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QWidget>

#include <atomic>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcDialogs, "quandrel.dialogs", QtWarningMsg)

namespace {
int gSignalPipe[2] = {-1, -1};
std::atomic<bool> gTerminationRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler sets it");

void onSignal(int) {
    // Only async-signal-safe work here; the event loop does the rest.
    gTerminationRequested = true;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[0], &byte, 1);
}

void cancel(QDialog* dialog) { QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection); }

// Reports each dialog as it shows and, once the program is ending, cancels
// it from its own loop, whoever opened it: a dialog's caller then goes on
// as after a cancel, and the loops unwind to the orderly end.
class DialogWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                qCInfo(lcDialogs) << "dialog shown:" << dialog->metaObject()->className() << dialog->windowTitle();
                if (gTerminationRequested)
                    cancel(dialog);
            }
        return false;
    }
};

void endNow() {
    char buffer[64];
    while (::read(gSignalPipe[1], buffer, sizeof buffer) > 0) {
    }
    gTerminationRequested = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            cancel(dialog);
    // Every loop ends, a dialog's nested one too; the start looks at
    // QdTerminationRequested before it enters the main loop.
    QCoreApplication::quit();
}
} // namespace

bool QdTerminationRequested() { return gTerminationRequested; }

void QdQuitOnTerminateSignal(QCoreApplication* app) {
    // The pair and the handlers stay for the process; each application gets
    // its own notifier and watch (tests run the program more than once).
    // Neither end blocks: the handler never waits, and the loop reads all
    // that has come.
    const bool first = gSignalPipe[0] < 0;
    if (first && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSignalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, &endNow);
    app->installEventFilter(new DialogWatch(app));
    if (!first) return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
