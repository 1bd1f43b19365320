// The message loops' guard: a handler that throws loses its message, not
// the program. The exception is reported as the system's own error and the
// loop goes on with the next message, so nothing the user made since the
// last save goes with it. The modal runs are guarded as the main loop is:
// an exception let through one would leave its dialog on the screen with
// no run behind it, and the next dialog could not start.
#pragma once

#include <exception>
#include <new>
#include <stdexcept>

// Shows "Insufficient Memory" when memory ran out (an allocation, or a
// container that could not grow), else the general exception message;
// first the pointer is freed, which the failed handler may still hold.
void KitReportEscapedException(bool outOfMemory);

// Runs dispatch and answers its result, or 0 after reporting an exception
// that escaped it.
template <class Dispatch>
unsigned short KitDispatchGuarded(Dispatch&& dispatch) {
    try {
        return dispatch();
    } catch (const std::bad_alloc&) {
        KitReportEscapedException(true);
    } catch (const std::length_error&) {
        KitReportEscapedException(true);
    } catch (...) {
        KitReportEscapedException(false);
    }
    return 0;
}
