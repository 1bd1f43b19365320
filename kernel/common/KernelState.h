// The kernel's process-wide state: the hooks through which it polls for a
// break, switches the busy indicator on and writes set-up flags. Null hooks
// ask the host's own services; tests script breaks and record flag writes
// through them. Everything runs on the calculator thread.
#pragma once

#include <cstdint>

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
