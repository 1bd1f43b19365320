// The guarded pattern shared by the extern_* entry points: a fresh
// calculation context, an error frame of its own, and a whole-heap reset on
// the way out. A code raised inside goes on to an enclosing calculation when
// there is one (so nested callers never swallow an error); at the top level
// it is returned.
#pragma once

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/ErrorFrames.h"

// Runs body after init_algebra_system in a new frame. 0 when it completed
// (the heap is reset with cleanup_algebra_system2), else the code after
// cleanup_algebra_system; with an enclosing frame open the code is raised
// there instead.
template <class Body>
int extern_guarded(Body&& body) {
    init_algebra_system();
    const int code = alg_run_guarded(body);
    if (!code) {
        cleanup_algebra_system2();
        return 0;
    }
    if (has_error_set()) do_error(code);
    cleanup_algebra_system();
    return code;
}

// The code of a failed frame goes on to the enclosing calculation, if any.
inline void extern_reraise(int code) {
    if (code && has_error_set()) do_error(code);
}
