// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include <cstring>

#include "apps/program/ProgTextOut.h"
#include "apps/program/ProgramVariables.h"
#include "apps/program/SentenceArgNameCheck.h"
#include "apps/program/SentenceFuncLet.h"
#include "apps/program/SentenceLet.h"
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
    h.SentenceStoreTarget = [](const char* text, int length, char* folder, char* name, int* kind) {
        SentenceTarget target{};
        const int error = SentenceLetedVar(text, length, &target, SENTENCE_USAGE_STORE, 0);
        std::memcpy(folder, target.folder, sizeof target.folder);
        std::memcpy(name, target.name, sizeof target.name);
        *kind = target.kind;
        return error;
    };
    ProgramCallHooks& calls = programCallHooks();
    calls.SentenceUserDefine = &SentenceUserDefine;
    calls.ProgCom_DispTextOut = &ProgCom_DispTextOut;
    calls.ClibProgDataSetSP = &ClibProgDataSetSP;
    return true;
}();

} // namespace
