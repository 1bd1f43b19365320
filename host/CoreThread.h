// The body of the calculator thread: one run of the calculator operating
// system after another (a restart or a switch of application is the next
// run) until power-off, then the final auto-save.
#pragma once

#include <QObject>

class CalculatorController;

class CoreThread : public QObject {
    Q_OBJECT
public:
    explicit CoreThread(CalculatorController* controller, QObject* parent = nullptr);
    ~CoreThread() override;

    // One run: set up the CAS, screen, queue and presentation manager,
    // start the chosen application, run the main loop, tear down.
    void RunCalculator();
    // Lets the desktop reload its document (this thread waits meanwhile)
    // and ends a pending restart.
    void Reload();
    // Turns the display upright, or starts the launcher, for an
    // application that cannot show the sideways display.
    void CheckSideway();

signals:
    void screenUpdated();
    void reloaded();
    void warningNotSupporrted();
    void calculatorStarted();

public slots:
    void UpdateScreen();
    void Start();

private:
    CalculatorController* controller;
};
