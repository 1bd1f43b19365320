// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/program/ProgTextOut.h"
#include "apps/program/SentenceArgNameCheck.h"
#include "apps/program/SentenceFuncLet.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentenceUserFunc.h"
#include "cas/kernel/ProgramCalls.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool programHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.SentenceMain = &SentenceMain;
    h.SentenceArgNameCheck = &SentenceArgNameCheck;
    h.SentenceFuncLet = &SentenceFuncLet;
    h.SentenceFuncLet2 = &SentenceFuncLet2;
    ProgramCallHooks& calls = programCallHooks();
    calls.SentenceUserDefine = &SentenceUserDefine;
    calls.ProgCom_DispTextOut = &ProgCom_DispTextOut;
    return true;
}();

} // namespace
