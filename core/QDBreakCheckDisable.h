// Keeps the break key from interrupting the code that runs while the guard
// lives: saving documents, making CAS strings, converting stored data. The
// flag's previous value comes back when the guard ends, so guards nest.
#pragma once

class QDBreakCheckDisable {
public:
    QDBreakCheckDisable();
    explicit QDBreakCheckDisable(int state);
    ~QDBreakCheckDisable();
    QDBreakCheckDisable(const QDBreakCheckDisable&) = delete;
    QDBreakCheckDisable& operator=(const QDBreakCheckDisable&) = delete;

    int GetCurrentState() const;
    int GetLastState() const { return lastState; }

private:
    int lastState;
};
