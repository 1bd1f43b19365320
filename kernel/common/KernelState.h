// The kernel's process-wide state: the hooks through which it polls for a
// break, switches the busy indicator on, writes set-up flags, evaluates user
// expressions through the CAS and reads the clock, and the numeric-solve
// flag. Null hooks ask the host's and the CAS's own services; tests script
// breaks, record flag writes and evaluate plain functions through them.
// Everything runs on the calculator thread.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

struct KernelState {
    // Polled once per element or iteration of a long loop: 1 stops the
    // computation with error 1.
    unsigned short (*breakCheck)() = nullptr;
    // Writes set-up flag n; the kernel writes only flags 2 and 3.
    int (*writeSetupFlag)(int n, int value) = nullptr;
    // Switches the busy indicator on at the start of a long computation.
    void (*busyOn)() = nullptr;
    // The statistics application's protection test of a list: 1 when a
    // sort may not change it. Filled by the application when the program
    // loads; null protects nothing.
    int (*statLockCheck)(const char* folder, const char* name) = nullptr;
    // The substitution of a value for the variable of a flat CAS expression,
    // evaluated numerically: with the limit fallback (integration, extrema),
    // without it (the solvers), exact first (a true zero from round-off),
    // and with sums that keep every digit (the solvers' second look at a
    // value that came out as exactly 0). A null substituteFull with a
    // substituteSolve of the caller's own has no second look.
    int (*substitute)(const unsigned char* expression, const unsigned char* variable, cbcd* value) = nullptr;
    int (*substituteSolve)(const unsigned char* expression, const unsigned char* variable, cbcd* value) = nullptr;
    int (*substituteExact)(const unsigned char* expression, const unsigned char* variable, cbcd* value) = nullptr;
    int (*substituteFull)(const unsigned char* expression, const unsigned char* variable, cbcd* value,
                          obcd* cancelled) = nullptr;
    // The CAS's flag that makes a negative number to a non-integer power
    // not real.
    int (*getGeometryGraphing)() = nullptr;
    void (*setGeometryGraphing)(int on) = nullptr;
    // The UTC clock and the busy count that the random generator mixes in.
    void (*clock)(int* sec, int* min, int* hour, int* mday) = nullptr;
    uint32_t (*breakCount)() = nullptr;
    // Bit 0: the one-root solver ran since the flag was last cleared.
    unsigned char solveFlag = 0;
    // What the value of the last solver substitution is (see
    // KernelSubstituteSolve): 0 the rounded value, 1 the full residual of a
    // rounded 0, 2 a full residual within the rounding of the terms that
    // cancelled (blurred).
    unsigned char residual = 0;
};

KernelState& kernelState();

// The break test of the kernel's loops: 1 when the user broke.
uint16_t KernelBreakCheck();
// The busy indicator on; the kernel never switches it off itself.
void KernelBusyOn();
// 1 when a sort may not change the list (the application's test).
int KernelListProtected(const char* folder, const char* name);
// Set-up flag n as the kernel reads it (0-255).
int KernelSetupFlag(int n);
// The substitutions into a flat CAS expression. The solvers' one looks again
// at a value that came out as exactly 0, with sums that keep every digit,
// and gives that residual: a difference that the rounded sums cancel
// (sin(x) - x at x = 1.4474E-6, -5.1E-19) is no root, and its sign tells
// the scan on which side of 0 it lies. A residual within 20 units of the
// last digit of the largest term that cancelled (a full 0 included) is
// blurred (kernelState().residual tells): its sign and its zero may be the
// rounding of those terms (cos(x) - 1 + x²/2 near 0 leaves ±5E-16), and a
// root lies there only where f changes sign across the stretch.
int KernelSubstitute(const unsigned char* expression, const unsigned char* variable, cbcd* value);
int KernelSubstituteSolve(const unsigned char* expression, const unsigned char* variable, cbcd* value);
int KernelSubstituteExact(const unsigned char* expression, const unsigned char* variable, cbcd* value);
int KernelGetGeometryGraphing();
void KernelSetGeometryGraphing(int on);
// The UTC seconds, minutes, hours and day of the month.
void KernelClock(int* sec, int* min, int* hour, int* mday);
uint32_t KernelBreakCount();
