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
    // without it (the solvers), and exact first (a true zero from round-off).
    int (*substitute)(const unsigned char* expression, const unsigned char* variable, cbcd* value) = nullptr;
    int (*substituteSolve)(const unsigned char* expression, const unsigned char* variable, cbcd* value) = nullptr;
    int (*substituteExact)(const unsigned char* expression, const unsigned char* variable, cbcd* value) = nullptr;
    // The CAS's flag that makes a negative number to a non-integer power
    // not real.
    int (*getGeometryGraphing)() = nullptr;
    void (*setGeometryGraphing)(int on) = nullptr;
    // The UTC clock and the busy count that the random generator mixes in.
    void (*clock)(int* sec, int* min, int* hour, int* mday) = nullptr;
    uint32_t (*breakCount)() = nullptr;
    // Bit 0: the one-root solver ran since the flag was last cleared.
    unsigned char solveFlag = 0;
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
// The three substitutions into a flat CAS expression.
int KernelSubstitute(const unsigned char* expression, const unsigned char* variable, cbcd* value);
int KernelSubstituteSolve(const unsigned char* expression, const unsigned char* variable, cbcd* value);
int KernelSubstituteExact(const unsigned char* expression, const unsigned char* variable, cbcd* value);
int KernelGetGeometryGraphing();
void KernelSetGeometryGraphing(int on);
// The UTC seconds, minutes, hours and day of the month.
void KernelClock(int* sec, int* min, int* hour, int* mday);
uint32_t KernelBreakCount();
