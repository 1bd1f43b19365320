// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/program/SentenceArgNameCheck.h"
#include "apps/program/SentenceFuncLet.h"
#include "apps/program/SentenceMain.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool programHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.SentenceMain = &SentenceMain;
    h.SentenceArgNameCheck = &SentenceArgNameCheck;
    h.SentenceFuncLet = &SentenceFuncLet;
    h.SentenceFuncLet2 = &SentenceFuncLet2;
    return true;
}();

} // namespace
