#include "runtime/CalculatorUtilizer.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

#include <atomic>

#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/Singleton.h"
#include "runtime/SystemState.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"

namespace {
// The calling thread runs a direct send: its posts go straight to the queue,
// since it already holds the send and idle mutexes.
thread_local int tlsDirectSendDepth = 0;

void setPauseByte(unsigned char v) { SysGlobalSet(kSysPaused, v); }
unsigned char pauseByte() { return SysGlobalGet(kSysPaused); }
} // namespace

CalculatorUtilizer& TheCalculatorUtilizer() { return *Singleton<CalculatorUtilizer>::Instance(); }

CalculatorUtilizer::CalculatorUtilizer(QObject* parent) : QObject(parent) {}

CalculatorUtilizer::~CalculatorUtilizer() = default;

// ---- posting -------------------------------------------------------------------

void CalculatorUtilizer::SendMessage(KitMessage& m) {
    if (tlsDirectSendDepth > 0) {
        if (KitMessageQueue* q = KitThing::MessageQueue())
            q->Push(&m);
        UnlockQuandrelProcess();
        return;
    }
    QMutexLocker lock(&sendMutex);
    KitMessageQueue* q = KitThing::MessageQueue();
    if (!q)
        return;
    q->Push(&m);
    if (!noWake)
        UnlockQuandrelProcess();
}

void CalculatorUtilizer::SendMessage(KitPresentationManager* pm, const KitMessage& m) { Deliver(pm, m); }

void CalculatorUtilizer::SendMessage(KitThing* thing, const KitMessage& m) { Deliver(thing, m); }

void CalculatorUtilizer::Deliver(KitThing* receiver, const KitMessage& m) {
    if (!receiver)
        return;
    if (QD_IsCalculatorThread() || tlsDirectSendDepth > 0) {
        ++tlsDirectSendDepth;
        receiver->Message(m);
        --tlsDirectSendDepth;
        return;
    }
    bool delivered = false;
    {
        QMutexLocker lock(&sendMutex);
        CalculatorParkScope park;
        if (park.Parked()) {
            ++tlsDirectSendDepth;
            receiver->Message(m);
            --tlsDirectSendDepth;
            delivered = true;
        }
    }
    if (delivered)
        return;
    // The calculator is working: it takes the message from its queue
    // instead of two threads running toolkit code at once.
    KitMessage post = m;
    post.target = receiver;
    post.next = nullptr;
    SendMessage(post);
}

void CalculatorUtilizer::InstallQueue(KitMessageQueue* queue) {
    QMutexLocker lock(&sendMutex);
    KitThing::SetMessageQueuePtr(queue);
    if (queue && !IsQuandrelRunning()) {
        // A power-off whose quit message found no queue ends this run too.
        KitMessage quit(MsgQuit);
        queue->Push(&quit);
    }
}

void CalculatorUtilizer::RemoveQueue() {
    QMutexLocker lock(&sendMutex);
    KitThing::SetMessageQueuePtr(nullptr);
}

// ---- restart and power-off ---------------------------------------------------

bool CalculatorUtilizer::PostQuitLocked() {
    if (restartPending)
        return false;
    restartPending = true;
    KitMessage quit(MsgQuit);
    SendMessage(quit);
    return true;
}

bool CalculatorUtilizer::Restart() {
    QMutexLocker lock(&stateMutex);
    return PostQuitLocked();
}

void CalculatorUtilizer::CancelRestart() {
    QMutexLocker lock(&stateMutex);
    shellHooks().setSaveOnAutoSave(true);
    restartPending = false;
}

bool CalculatorUtilizer::ChooseAndRestart(int app) {
    if (app < 0 || app >= kAppCount)
        return false;
    QMutexLocker lock(&stateMutex);
    if (restartPending)
        return false;
    // Chosen before the quit is posted, so the coming run starts it.
    ChooseApplication(app);
    return PostQuitLocked();
}

void CalculatorUtilizer::LaunchMenu() {
    QMutexLocker lock(&stateMutex);
    ChooseApplication(0);
    PostQuitLocked();
}

void CalculatorUtilizer::PowerOff() {
    SetQuandrelRunning(0);
    CancelRestart();
    Restart();
    // A paused calculation goes on and meets its break at the next test.
    QD_ReleasePause();
}

bool CalculatorUtilizer::IsRestartPending() {
    QMutexLocker lock(&stateMutex);
    return restartPending;
}

void CalculatorUtilizer::ResetForStart() {
    QMutexLocker lock(&stateMutex);
    restartPending = true;
}

void CalculatorUtilizer::SetNoWake(bool on) {
    QMutexLocker lock(&sendMutex);
    noWake = on;
}

// ---- pause and release ---------------------------------------------------------

void CalculatorUtilizer::PauseCalculator() {
    const unsigned ticket = QD_PauseTicket();
    SetPauseSybolFlag(1);
    QD_SymbolDisp(4);
    QD_PauseWait(ticket);
}

bool CalculatorUtilizer::IsCalculatorPausing() {
    QMutexLocker lock(&stateMutex);
    return pauseByte() == 1;
}

void CalculatorUtilizer::SetPauseSybolFlag(unsigned char v) {
    QMutexLocker lock(&stateMutex);
    setPauseByte(v);
}

void CalculatorUtilizer::LockCalculator() { QD_PauseWait(QD_PauseTicket()); }

void CalculatorUtilizer::ResumeCalculator() {
    // The byte is cleared before the release, so the calculation redraws
    // the symbol without the pause mark.
    SetPauseSybolFlag(0);
    QD_ReleasePause();
}

void CalculatorUtilizer::UnlockCalculator() { QD_ReleasePause(); }

void CalculatorUtilizer::ExitCalculator() {
    shellHooks().setResumeRequested(true);
    SetPauseSybolFlag(0);
    QD_ReleasePause();
}

// ---- C-callable --------------------------------------------------------------------

bool QuandrelRestart() { return TheCalculatorUtilizer().Restart(); }

void Glib_BuiltinExecute(int n) { TheCalculatorUtilizer().ChooseAndRestart(n + 1); }

void BuiltinExecute(int n) { Glib_BuiltinExecute(n - 1); }

void Bevt_Request_LaunchMenu() { TheCalculatorUtilizer().LaunchMenu(); }

void QuandrelPowerOff() { shellHooks().powerOff(); }
