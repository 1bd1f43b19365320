/*
 * Counts the open error frames in g_cas.errors and raises CAS errors as C++ exceptions. Opening a
 * frame raises the count; closing one or raising an error lowers it, never below zero. The parser
 * hook only notes where parsing failed and throws nothing.
 */
#include "cas/kernel/ErrorFrames.h"

#include <cstring>

#include "numbers/Primitives.h"

int error_set_start() {
    CasErrorState& e = g_cas.errors;
    if (e.jumpIndex >= CAS_MAX_ERROR_FRAMES) return 4;
    // A nested frame must not record the mode again, or a mode set during the calculation would
    // replace the one do_error restores.
    if (e.jumpIndex == 0) e.originalFloatMode = alg_get_obcd_mode();
    ++e.jumpIndex;
    return 0;
}

int error_set_end() {
    CasErrorState& e = g_cas.errors;
    if (e.jumpIndex > 0) --e.jumpIndex;
    return e.jumpIndex;
}

int has_error_set() { return g_cas.errors.jumpIndex; }

void error_set_clear() { g_cas.errors.jumpIndex = 0; }

void do_error(int code) {
    CasErrorState& e = g_cas.errors;
    alg_set_obcd_mode(e.originalFloatMode);
    e.parcount = 0;
    if (e.jumpIndex > 0) --e.jumpIndex;
    // 65537 is raised as 1, while 65536 leaves 0 here.
    int raised = code & 0xFFFF;
    // A raised error must never read as success at the frame.
    if (raised == 0) raised = 201;
    throw CasError{raised};
}

void do_error_msg(const char* text) {
    CasErrorState& e = g_cas.errors;
    std::memset(e.errorMessage, 0, sizeof e.errorMessage);
    if (text) std::strncpy(e.errorMessage, text, CAS_ERROR_MESSAGE_KEEP);
    if (e.jumpIndex > 0) --e.jumpIndex;
    throw CasError{250};
}

void yyerror() {
    CasErrorState& e = g_cas.errors;
    // Once a nonzero position is stored, later calls keep it.
    if (e.errorPos != 0) return;
    e.errorPos = e.charPos;
    e.parseErrorno = 2;
}

int yywrap() { return 1; }
