// The desktop's way into the calculator: posting toolkit messages (which
// wakes the calculator), direct sends while it is parked, restart and
// power-off requests, and pausing and releasing a running calculation.
//
// Locks: stateMutex (restart flag, pause byte) is taken before sendMutex
// (posts and direct sends), never the other way round; sendMutex before
// the idle mutex.
#pragma once

#include <QMutex>
#include <QObject>

#include "toolkit/kit/KitMessage.h"

class KitPresentationManager;
class KitMessageQueue;
class KitThing;

class CalculatorUtilizer : public QObject {
    Q_OBJECT
public:
    explicit CalculatorUtilizer(QObject* parent = nullptr);
    ~CalculatorUtilizer() override;

    // Pushes m on the toolkit's queue and wakes the calculator; nothing when
    // no queue exists.
    void SendMessage(KitMessage& m);
    // Runs the receiver's Message on the calling thread while the
    // calculator is parked (or on the calculator thread itself); otherwise
    // the message is posted to the receiver instead.
    void SendMessage(KitPresentationManager* pm, const KitMessage& m);
    void SendMessage(KitThing* thing, const KitMessage& m);

    // The calculator thread hands its queue over here, so that no post
    // reaches a queue that is being deleted. Installing while the
    // calculator is powered off queues the quit message at once.
    void InstallQueue(KitMessageQueue* queue);
    void RemoveQueue();

    // Posts the quit message (type 44) once; true when it posted.
    bool Restart();
    // Forgets the pending restart, so the next request can post again (a
    // new run begins, or the running application refused to quit).
    void CancelRestart();
    // Chooses application app for the next run and posts the quit message,
    // unless a restart is pending or app is outside the table.
    bool ChooseAndRestart(int app);
    // Chooses the launcher; posts the quit message unless one is pending.
    void LaunchMenu();
    // Clears the running flag, then posts the quit message; a paused
    // calculation is released.
    void PowerOff();
    bool IsRestartPending();
    // A new calculator thread begins with a restart pending, as at start.
    void ResetForStart();

    // While set, a posted message does not wake the calculator (a drop
    // holds it until all of its files are handled).
    void SetNoWake(bool on);

    void PauseCalculator();
    bool IsCalculatorPausing();
    void SetPauseSybolFlag(unsigned char v);
    void LockCalculator();
    void ResumeCalculator();
    void UnlockCalculator();
    void ExitCalculator();

private:
    bool PostQuitLocked();
    void Deliver(KitThing* receiver, const KitMessage& m);

    QMutex stateMutex;
    QMutex sendMutex;
    bool restartPending = true; // under stateMutex
    bool noWake = false; // under sendMutex
};

CalculatorUtilizer& TheCalculatorUtilizer();

bool QuandrelRestart();
void Glib_BuiltinExecute(int n);
// n is the application number itself.
void BuiltinExecute(int n);
void Bevt_Request_LaunchMenu();
// Ends the program when no calculation runs (the controller's Stop).
void QuandrelPowerOff();
