/*
 * Handles user functions in running programs: it stores a definition, creates local variables and
 * runs a function or program named inside an expression. The Define path finds the name before
 * "(", cuts out the parameters and body and moves the holder past them once the function is
 * stored. The run path prepares a level through SentenceProgPreExe, then executes one statement
 * per pass until the end flag comes up, with the same result buffer handed to every step. Its
 * error exits after the mode test and the fetch of the holder go through cleanUp, which must know
 * whether a local folder was opened for this call.
 */
#include "apps/program/SentenceUserFunc.h"

#include <cstring>
#include <string>

#include "apps/program/SentenceActiveFolder.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceFuncLet.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceProgram.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/Modes.h"
#include "core/storage/ClibLocal.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateChars.h"

namespace {

// Two 8-byte names and the separator between them: 8 + 1 + 8.
constexpr int kNameMax = 17;

// The end of a user-function call from an expression.
void cleanUp(bool levelOpen) {
    // The current local folder goes only if this call opened it; otherwise the delete would hit
    // the caller's level.
    if (levelOpen) ClibDeleteLocalFolder(0);
    ClibInitLocalFolder();
    BMCSValUsedFlagAllClear();
}

// For "f(x)=x+1" the "(" is at 1, the parameters are "x", the body starts at 5 with length 3, and
// the holder moves 5 + 3 = 8 bytes. Blanks before the name are part of that span, since it is
// measured from text. On an error the holder is not advanced here.
int define(void* holder) {
    const char* text = SentencePCText(holder);
    SentenceTarget target{};
    const char* open = nullptr;
    int parenthesis = 0;
    if (const int e = SentenceFuncNameGet(text, &target, &open, &parenthesis)) return e;
    char folder[9] = {}, name[9] = {};
    std::memcpy(folder, target.folder, 8);
    std::memcpy(name, target.name, 8);
    // A folder written in the statement is kept; only a bare name gets one from the storage rules
    // for writing.
    if (!folder[0])
        if (const int e = ClibSetFolderNameWrite(folder, name)) return SentenceMCSErrConv(e);
    const char* p = open + 1;
    while (*p != ')') {
        if (SentenceDelimCodeCheck(p, 0) != SENTENCE_DELIM_NONE) return 8;
        // A 2-byte character is stepped over whole, so a second byte equal to ")" cannot end the
        // list. The p[1] test keeps a lone first byte from carrying p past the terminator.
        p += InterMediate_2Byte(p) && p[1] ? 2 : 1;
    }
    const std::string parameters(open + 1, p);
    for (++p; *p == ' '; ++p) {
    }
    if (*p != '=') return 2;
    const char* body = p + 1;
    int length = 0;
    SentenceCountToDelimCode(body, 0, &length);
    const std::string code(body, static_cast<size_t>(length));
    const int span = static_cast<int>(body + length - text);
    if (const int e = SentenceFuncLet(folder, name, parameters.data(), code.data(),
                                      static_cast<int>(parameters.size()), length))
        return e;
    SentenceIncNPC(holder, span);
    return 0;
}

} // namespace

int SentenceFuncNameGet(const char* text, SentenceTarget* target, const char** open, int* hasParenthesis) {
    *hasParenthesis = 0;
    while (*text == ' ') ++text;
    const char* p = text;
    while (*p != '(') {
        if (SentenceDelimCodeCheck(p, 1) != SENTENCE_DELIM_NONE || p - text > kNameMax) return 38;
        p += InterMediate_2Byte(p) && p[1] ? 2 : 1;
    }
    // The loop tests the length before it steps, so this test is needed again: from offset 17 a
    // step to a "(" at 18 ends the loop unchecked. It also refuses an empty name.
    if (p - text > kNameMax || p == text) return 38;
    *hasParenthesis = 1;
    if (open) *open = p;
    // Both outputs are set by now, so a caller can tell a bad name before "(" from a statement
    // that has no "(" within reach.
    if (const int e = SentenceLetedVar(text, static_cast<int>(p - text), target, SENTENCE_USAGE_FUNCTION, 1)) return e;
    if (target->kind >= SENTENCE_TARGET_SYSTEM && target->kind <= SENTENCE_TARGET_SYSTEM_2D) return 35;
    return 0;
}

int Com_Define(void* holder) {
    const int e = define(holder);
    // Set even when define fails, and the error is still the one returned.
    set_graph_function_changed(1);
    return e;
}

int Com_Local(void* holder) {
    for (;;) {
        SentenceTarget target{};
        int flags = 0;
        if (const int e = SentenceArgNameEval(holder, &target, &flags, SENTENCE_USAGE_PARAMETER)) return e;
        // An empty list and a comma with nothing after it both end here with 2. Names before that
        // comma have already been created.
        if (!(flags & SENTENCE_ARG_PRESENT)) return 2;
        int level = 0;
        unsigned char number = 0;
        if (const int e = ClibCreateLocalVal(target.name, &level, &number)) return SentenceMCSErrConv(e);
        if (flags & SENTENCE_ARG_LAST) return 0;
        SentenceIncPC(holder);
    }
}

int SentenceUserDefine(const char* folder, const char* name, unsigned char* result) {
    if (alg_get_evaluate_mode() != 0) {
        cleanUp(false);
        return 42;
    }
    void* holder = SentenceGetAdrsPC();
    if (!holder) return 4;
    char activeFolder[9], activeName[9];
    SentenceGetActiveFolVar(activeFolder, activeName);
    SentenceCtr control{};
    SentenceInicialCtr(&control);
    control.level = activeFolder[0] || activeName[0] ? 3 : 2;
    // Taken before SentenceProgPreExe, so that a higher level afterwards proves a folder was
    // opened, even when that call fails.
    const int levelBefore = [] {
        int level = 0;
        ClibGetActiveLocalFolder(nullptr, &level);
        return level;
    }();
    const int e = SentenceProgPreExe(holder, folder, name, result, &control, 3);
    int levelNow = 0;
    ClibGetActiveLocalFolder(nullptr, &levelNow);
    const bool opened = levelNow > levelBefore;
    if (e == 32 && g_cas.variables.CAS_Prog) {
        // A program named in an expression runs as a whole program run.
        char f[9] = {}, n[9] = {};
        std::strncpy(f, folder, 8);
        std::strncpy(n, name, 8);
        const int run = SentenceProgram(f, n, result, nullptr, nullptr, 0);
        if (run == 0) return 0;
        cleanUp(false);
        return run;
    }
    if (e) {
        cleanUp(opened);
        return e;
    }
    cbcd value{};
    int type = 0;
    if (const int u = SentenceEval("\xE4\x08", 2, &value, result, &type, 0, SENTENCE_RESULT_SIZE)) {
        cleanUp(true);
        return u;
    }
    // Values of type 1 and 2 arrive in value and are flattened into result, the buffer that the
    // statements below work on.
    if (type == 1 || type == 2) SentenceFlatTreeConvert(&value, result, type);
    for (;;) {
        int isCall = 0;
        char cf[9], cn[9];
        int status = SentenceProgCheck(holder, result, cf, cn, SENTENCE_CONTEXT_FUNCTION, &isCall);
        int endFlag = 0;
        if (!status) status = SentenceLineExeMain(holder, result, &control, SENTENCE_CONTEXT_FUNCTION, &endFlag, 1);
        // SENTENCE_DONE is no error: from the check it skips the execution, and the loop goes on
        // to the next pass unless the end flag is set.
        if (status && status != SENTENCE_DONE) {
            cleanUp(true);
            return status;
        }
        if (endFlag) return SentenceDeleteLocalFolder(&control);
    }
}
