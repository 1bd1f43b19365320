/*
 * Runs program text statement by statement from a holder whose position moves on as code is used
 * up. SentenceLineExeMain hands a leading command code to SentenceComExe; otherwise it measures
 * the expression, evaluates it and, after an arrow, stores the value. The context (entry line,
 * function or program) decides which commands are allowed, whether statements are memoised and
 * whether one call goes on to a next statement. SentenceControlRun is a shorter loop for stretches
 * of control codes and empty statements. The execution type in the program state sets the result
 * buffer's capacity, so it must be set before a line runs.
 */
#include "apps/program/SentenceMain.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/program/ProgramState.h"
#include "apps/program/SentenceComTable.h"
#include "apps/program/SentenceControl.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentenceMemo.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceProgram.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"

namespace {

constexpr unsigned char kComment = 0x27;
// Two-byte codes with the lead byte in the high half, as InterMediate_CharToShort delivers them.
constexpr unsigned short kCodeReturn = 0xE825;
constexpr unsigned short kCodeStop = 0xE826;
constexpr unsigned short kCodePause = 0xE827;
constexpr unsigned short kCodeWait = 0xE828;
constexpr unsigned short kCodeDelVar = 0xE8E8;
constexpr unsigned short kCodeLocal = 0xE8EB;
constexpr unsigned short kCodeRandSeed = 0xE8F5;
constexpr unsigned short kCodeDefine = 0xE917;
constexpr unsigned short kCodeClearAZ = 0xE91D;

// The ten codes that runControl knows. Its default branch stands for 0xE80A, so callers must make
// this test, or an equal one, first.
bool isControl(unsigned short code) { return code >= 0xE801 && code <= 0xE80A; }

// A control code's command, the holder past the code.
int runControl(void* holder, SentenceCtr* control, unsigned short code) {
    switch (code) {
    case 0xE801: return Com_If(holder, control);
    case 0xE802: return Com_GotoTrue(holder, control);
    case 0xE803: return Com_GotoFalse(holder, control);
    case 0xE804: return Com_Goto(holder);
    case 0xE805: return Com_To(holder, control);
    case 0xE806: return Com_Step(holder);
    case 0xE807: return Com_Switch(holder, control);
    case 0xE808: return Com_Case(holder, control);
    case 0xE809: return Com_For(holder, control);
    default: return Com_SwitchEnd(holder);
    }
}

void smSkipBlanks(void* holder) {
    while (*SentencePCText(holder) == ' ') SentenceIncNPC(holder, 1);
}

// Advances to the next line end or program end (a separator inside a
// comment does not end it).
void skipComment(void* holder) {
    // Stops at a zero byte or 0xFF and leaves the holder on it, so the end of SentenceLineExeMain
    // can step over it. The test of p[1] keeps a lone lead byte from jumping over the closing
    // zero.
    const char* start = SentencePCText(holder);
    const char* p = start;
    while (*p && static_cast<unsigned char>(*p) != 0xFF) p += InterMediate_2Byte(p) && p[1] ? 2 : 1;
    SentenceIncNPC(holder, static_cast<int>(p - start));
}

// The store of a statement's value into the target that follows the arrow
// at offset `at` from the holder. *targetSpan gets the target's length.
// A target already read (memo) is taken as it is.
int storeStatement(void* holder, int at, const cbcd* value, unsigned char* result, int type, int context,
                   SentenceTarget* target, int* targetSpan, const SentenceMemo* memo) {
    const char* text = SentencePCText(holder) + at;
    // A targetSpan of 0 means that the memo holds no target; the text is then parsed as usual.
    if (memo && memo->targetSpan) {
        *target = memo->target;
        *targetSpan = memo->targetSpan;
    } else {
        const char* end = nullptr;
        if (const int e = SentenceLeted(text, target, &end, 0)) return e;
        *targetSpan = static_cast<int>(end - text);
    }
    std::string names;
    // Keeps exactly the literal as zero-terminated text, without the rest of the statement that
    // follows it in the holder.
    if (target->kind == SENTENCE_TARGET_NAMES) names.assign(text, static_cast<size_t>(*targetSpan));
    // A function may store into its own local variables alone: a folder, a system variable or an
    // element gives 76.
    if (context == SENTENCE_CONTEXT_FUNCTION) {
        if (target->folder[0] || target->kind != SENTENCE_TARGET_PLAIN) return 76;
        if (const int e = SentenceLocalVarCheck(target->name)) return e;
    }
    if (const int e = SentenceLet(value, result, target, type)) return e;
    // SentenceLet has stored nothing for a literal of names; the tree in result is now distributed
    // over them.
    if (target->kind == SENTENCE_TARGET_NAMES)
        if (const int e = FlatTreeToMatorListALL(nullptr, names.c_str(), result)) return e;
    return 0;
}

// After a store into an element the statement's value is the whole list or
// matrix.
int reevaluateWhole(const SentenceTarget& target, cbcd* value, unsigned char* result, int capacity) {
    // Wide enough for a folder and a name of 8 bytes each with what joins them.
    char text[32];
    SentenceFolderWithVar(target.folder, target.name, text);
    int type = 18;
    if (const int e = SentenceEval(text, static_cast<int>(std::strlen(text)), value, result, &type, 2, capacity))
        return e;
    // A number is turned into a tree, so that result holds a tree whatever came out.
    return type == 1 || type == 2 ? SentenceFlatTreeConvert(value, result, type) : 0;
}

} // namespace

// Resets just these two fields; the rest of the record keeps what it held, which is why
// SentenceMain zeroes a new one itself.
void SentenceInicialCtr(SentenceCtr* control) {
    std::memset(&control->value, 0, sizeof(obcd));
    control->forFirst = 1;
}

// Returns the kind of the delimiter and, through count, the bytes before it. For "12", an arrow
// and "a" the count is 2 and the kind SENTENCE_DELIM_STORE.
int SentenceCountToDelimCode(const char* text, int mode, int* count) {
    int n = 0;
    int kind;
    for (;;) {
        // Bytes 0x03-0x7F are neither a delimiter of any mode nor the lead
        // of a two-byte code: a long line is mostly such.
        const auto c = static_cast<unsigned char>(text[n]);
        if (c >= 0x03 && c < 0x80) {
            ++n;
            continue;
        }
        if ((kind = SentenceDelimCodeCheck(text + n, mode)) != SENTENCE_DELIM_NONE) break;
        // Whole characters are stepped over, so the second byte of a 2-byte code is not tested as
        // a delimiter.
        n += InterMediate_2Byte(text + n) && text[n + 1] ? 2 : 1;
    }
    if (count) *count = n;
    return kind;
}

// The length of the delimiter at text, told by its first byte. Any other byte gives 0, so a holder
// advanced by the result stays where it is.
int SentenceCountToNewCode(const char* text) {
    switch (static_cast<unsigned char>(text[0])) {
    case 0x00: return 1;
    case 0x01: return 2;
    case 0x02: return 3;
    default: return 0;
    }
}

void SentenceSetExeType(int type) { programState().ActiveExeType = type; }
int SentenceGetExeType() { return programState().ActiveExeType; }

// Runs an entry line with a fresh control record. Setting the type to 0 selects the capacity
// SENTENCE_RESULT_SIZE, which the caller's result buffer must have.
int SentenceMain(void* holder, unsigned char* result) {
    SentenceSetExeType(0);
    SentenceCtr control{};
    SentenceInicialCtr(&control);
    int endFlag = 0;
    return SentenceLineExeMain(holder, result, &control, SENTENCE_CONTEXT_LINE, &endFlag, 0);
}

int SentenceLineExe(void* holder, unsigned char* result, SentenceCtr* control, int context, int* endFlag) {
    return SentenceLineExeMain(holder, result, control, context, endFlag, 0);
}

// On an entry line a code must lie in 0xE855 to 0xE934 (else 41) and pass SentenceOutsideCheck,
// which shuts out the control codes. A function may use the control codes, Return, Local and
// RandSeed (else 42); a program is not restricted here.
int SentenceCommandCheck(unsigned short code, int context) {
    if (context == SENTENCE_CONTEXT_LINE) {
        if (code < 0xE855 || code > 0xE934) return 41;
        return SentenceOutsideCheck(code);
    }
    if (context == SENTENCE_CONTEXT_FUNCTION) {
        if (isControl(code) || code == kCodeReturn || code == kCodeLocal || code == kCodeRandSeed) return 0;
        return 42;
    }
    return 0;
}

int SentenceResComCheck(const char* text) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c == kComment) return 8;
    // The mask drops the lowest bit, so 0xE0B6 and 0xE0B7 both give 7.
    if (c >= 0xE0 && c <= 0xE3 && (InterMediate_CharToShort(text) & 0xFFFE) == 0xE0B6) return 7;
    if (c >= 0xE8 && c <= 0xEB) return InterMediate_CharToShort(text);
    return 0;
}

int SentenceComExe(void* holder, SentenceCtr* control, unsigned short code, unsigned char* result, int context) {
    // The holder moves past the code first, because the commands read their arguments from its
    // position. A refused code has therefore been passed as well.
    SentenceIncNPC(holder, 2);
    if (const int refused = SentenceCommandCheck(code, context)) return refused;
    if (isControl(code)) return runControl(holder, control, code);
    switch (code) {
    case kCodeReturn: return Com_Return(holder, result, context);
    case kCodeStop: return Com_Stop(holder);
    case kCodePause: return Com_Pause(holder, control);
    case kCodeWait: return Com_Wait(holder);
    default: break;
    }
    // The remaining commands come from the table; a code without a function there is error 2.
    const SentenceComFn fn = SentenceComFunction(code);
    return fn ? fn(holder) : 2;
}

// Handles control codes and empty statements until something else is met, then returns 0 with the
// holder still on it. A nonzero result of a command ends the run at once.
int SentenceControlRun(void* holder, SentenceCtr* control) {
    for (;;) {
        const auto* at = reinterpret_cast<const unsigned char*>(SentencePCText(holder));
        const unsigned char lead = at[0];
        const bool empty = lead == 0x00 || lead == 0x01;
        // The bytes E8 01 to E8 0A are the same codes that isControl accepts.
        if (!empty && !(lead == 0xE8 && at[1] >= 0x01 && at[1] <= 0x0A)) return 0;
        getpen_flag = 1;
        CalcBusyDispON();
        // Tested at every turn, so that a loop made of control codes alone can still be
        // interrupted.
        int r = SentenceBreakCheck();
        if (r == 0 && empty) {
            SentenceIncNPC(holder, lead == 0x00 ? 1 : 2); // a line end's byte, a separator's two
        } else if (r == 0 && cIsSideway()) {
            r = 148;
        } else if (r == 0) {
            SentenceIncNPC(holder, 2);
            r = runControl(holder, control, static_cast<unsigned short>(0xE800 | at[1]));
        }
        // Comes before the result is examined, so messages are flushed on a failing turn too.
        MessageFlush();
        if (r) return r;
    }
}

int SentenceLineExeMain(void* holder, unsigned char* result, SentenceCtr* control, int context, int* endFlag,
                        int /*deviceAddress*/) {
    // The holder says itself which form it has (QtIsPCexePointer).
    CalcBusyDispON();
    if (const int brk = SentenceBreakCheck()) return brk;
    // The limit handed to the evaluation; result must be at least this large for the active type.
    const int capacity = programState().ActiveExeType == 2 ? SENTENCE_PROGRAM_RESULT_SIZE : SENTENCE_RESULT_SIZE;
    int status = 0;
    unsigned short code = 0;
    // Just an entry line comes round again, after a separator; the other contexts leave after one
    // statement.
    for (;;) {
        *endFlag = 0;
        smSkipBlanks(holder);
        const char* text = SentencePCText(holder);
        const auto first = static_cast<unsigned char>(text[0]);
        // A command or control code is no delimiter, so its statement is
        // never empty: it runs without the statement being measured first
        // (a loop's To and Next run at every turn).
        if (first >= 0xE8 && first <= 0xEB) {
            code = InterMediate_CharToShort(text);
            // While CAS_Prog is set a Pause is stepped over without being run, and the status
            // stays 0.
            if (code == kCodePause && g_cas.variables.CAS_Prog) {
                SentenceIncNPC(holder, 2);
                break;
            }
            // In the sideways display three commands remain usable; the others give 148.
            if (cIsSideway() && code != kCodeDelVar && code != kCodeDefine && code != kCodeClearAZ) return 148;
            // An error returns at once, while a pause is kept as the status and goes on to the end
            // of the function, so the holder is already past the statement when the program
            // resumes.
            const int r = SentenceComExe(holder, control, code, result, context);
            if (r == SENTENCE_PAUSED)
                status = r;
            else if (r)
                return r;
            else
                status = SENTENCE_DONE;
            break;
        }
        int n = 0;
        // An empty statement (a line end or separator at once) needs no
        // form: its delimiter is the byte itself.
        const int at = SentenceDelimCodeCheck(text, 1);
        const bool empty = at != SENTENCE_DELIM_NONE && at != SENTENCE_DELIM_STORE;
        // The memo spares a program's repeated statements the measuring: it supplies the
        // delimiter, the expression length and perhaps the target.
        const SentenceMemo* memo =
            context == SENTENCE_CONTEXT_PROGRAM && !empty ? SentenceMemoFind(text) : nullptr;
        const int delimiter = empty ? at : memo ? memo->delimiter : SentenceCountToDelimCode(text, 1, &n);
        if (memo) n = memo->expression;
        code = 0;
        cbcd value{};
        int type = 18;
        bool stored = false;
        if (n == 0) {
            // An empty statement is an error on an entry line but is passed over in a program or
            // function.
            if (context == SENTENCE_CONTEXT_LINE) return 2;
            if (delimiter != SENTENCE_DELIM_STORE) break;
            // No evaluation takes place: result still holds the caller's last tree, and type
            // remains 18 to match it.
            stored = true; // the last value into the target
        } else if (context == SENTENCE_CONTEXT_FUNCTION && SentenceResComCheck(text) == 7) {
            return 42;
        } else if (first == kComment) {
            skipComment(holder);
            status = SENTENCE_DONE;
            break;
        }
        if (!stored) {
            // A program's statement has just been tested for a break.
            const int e = context == SENTENCE_CONTEXT_PROGRAM
                              ? SentenceEvalStatement(text, n, &value, result, &type, capacity)
                              : SentenceEval(text, n, &value, result, &type, 2, capacity);
            // For SENTENCE_DONE the position moves past the expression; after an error it stays at
            // the start of the statement.
            if (e == SENTENCE_DONE) SentenceIncNPC(holder, n);
            if (e) return e;
            // Numbers get their tree form as well, so result can serve as the last value of a
            // later store.
            if (type == 1 || type == 2)
                if (const int c = SentenceFlatTreeConvert(&value, result, type)) return c;
        }
        if (delimiter == SENTENCE_DELIM_STORE) {
            SentenceTarget target{};
            int span = 0;
            // The arrow takes three bytes. With an expression of 4 bytes the target starts at
            // offset 7, and a target of 1 byte moves the holder on by 8.
            if (const int e = storeStatement(holder, n + 3, &value, result, type, context, &target, &span, memo))
                return e;
            // Kept after the store has succeeded and before the holder moves, as the memo is
            // looked up by the statement's start. The position is read afresh, because evaluation
            // may have moved the text.
            if (context == SENTENCE_CONTEXT_PROGRAM && !memo)
                SentenceMemoKeep(SentencePCText(holder), n, delimiter, &target, span);
            SentenceIncNPC(holder, n + 3 + span);
            if (context == SENTENCE_CONTEXT_PROGRAM) break;
            // The two system element kinds and the two ordinary ones. Programs have left the loop
            // by now, so just entry lines and functions pay for reading the whole variable again.
            const bool element = target.kind == 2 || target.kind == 3 || target.kind == 5 || target.kind == 6;
            if (element)
                if (const int e = reevaluateWhole(target, &value, result, capacity)) return e;
            if (context == SENTENCE_CONTEXT_FUNCTION) break;
        } else {
            if (context == SENTENCE_CONTEXT_PROGRAM && !memo && n > 0)
                SentenceMemoKeep(SentencePCText(holder), n, delimiter, nullptr, 0);
            SentenceIncNPC(holder, n);
        }
        status = 0;
        if (context != SENTENCE_CONTEXT_LINE) break;
        if (SentenceDelimCodeCheck(SentencePCText(holder), 1) != SENTENCE_DELIM_SEPARATOR) break;
        // A separator takes two bytes; the next statement of the entry line starts behind it.
        SentenceIncNPC(holder, 2);
    }
    // Control commands set the position themselves, so stepping over a line end here could skip
    // code at the place they jumped to.
    if (isControl(code)) return status;
    const char* at = SentencePCText(holder);
    if (context == SENTENCE_CONTEXT_LINE) {
        // A command may not be followed by another statement on an entry line.
        if (*at != 0) return 2;
        *endFlag = 1;
        return status;
    }
    // After Return or at the 0xFF end byte the holder stays and the end is reported; otherwise the
    // delimiter is stepped over so that the next call starts on a statement.
    if (code == kCodeReturn || static_cast<unsigned char>(*at) == 0xFF)
        *endFlag = 1;
    else
        SentenceIncNPC(holder, SentenceCountToNewCode(at));
    return status;
}

// Hands out a heap copy of the last answer, which the caller must free. size and type are set on
// success alone.
int SentenceAnsRead(unsigned char** data, unsigned int* size, int* type) {
    *data = nullptr;
    unsigned char t = 0;
    unsigned char* d = nullptr;
    uint32_t s = 0;
    if (const int e = BMCSSearchVariable("@APLWORK", "Answer", &t, nullptr, &d, &s)) return SentenceMCSErrConv(e);
    *data = static_cast<unsigned char*>(std::malloc(s ? s : 4));
    if (!*data) return 4;
    std::memcpy(*data, d, s);
    *size = s;
    *type = t;
    return 0;
}

// Creates the variable that SentenceAnsRead looks up, with size and type stored as given.
int SentenceAnsWrite(const unsigned char* data, unsigned int size, int type) {
    return SentenceMCSErrConv(BMCSCreateVariable("@APLWORK", "Answer", type, size, data));
}
