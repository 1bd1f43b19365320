/*
 * Reads command arguments from the program text at the holder. The readers skip leading blanks,
 * settle the empty case, let SentenceArgCount find the end, set the flags from what ended the
 * argument and move the holder there. They then evaluate the text, resolve it as a variable name
 * or hand it back raw. The comma itself is left for the caller, which must step over it before
 * reading the next argument.
 */
#include "apps/program/SentenceArgs.h"

#include <cstring>
#include <string>

#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceProgram.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "system/SetupFlags.h"

namespace {

bool argDelimiter(const char* p) { return SentenceDelimCodeCheck(p, 0) != SENTENCE_DELIM_NONE; }

void argSkipBlanks(void* holder) {
    while (*SentencePCText(holder) == ' ') SentenceIncNPC(holder, 1);
}

// Empty argument at the holder: the flags for it.
bool emptyArgument(void* holder, int* flags) {
    const char* p = SentencePCText(holder);
    if (*p == ',' || argDelimiter(p)) {
        *flags = *p == ',' ? 0 : SENTENCE_ARG_LAST;
        return true;
    }
    return false;
}

// The imaginary part is compared byte by byte, so only the all-zero pattern counts as real.
bool isReal(const cbcd& v) {
    const obcd zero{};
    return std::memcmp(&v.im, &zero, sizeof zero) == 0;
}

} // namespace

void SentenceIncPCToExtraArgument(void* holder) {
    if (!argDelimiter(SentencePCText(holder)))
        SentenceIncPC(holder);
}

// In "f(1,2),3" the first comma is met with paren at 1 and passed over; the second ends the
// argument after 6 bytes.
int SentenceArgCount(const char* text, const char** end) {
    bool quoted = false;
    int paren = 0, bracket = 0, brace = 0;
    const char* p = text;
    for (;;) {
        // This test comes before the quote and bracket handling, so a delimiter ends the argument
        // even while a quote or bracket is open.
        const int kind = SentenceDelimCodeCheck(p, 0);
        if (kind != SENTENCE_DELIM_NONE) {
            *end = p;
            return kind;
        }
        const char c = *p;
        if (quoted) {
            // An escaped quote or backslash is skipped as a pair, so \" does not close the string.
            if (c == '\\' && (p[1] == '\\' || p[1] == '"')) {
                p += 2;
                continue;
            }
            if (c == '"') quoted = false;
        } else {
            switch (c) {
            case '"': quoted = true; break;
            case '(': ++paren; break;
            case ')': --paren; break;
            case '[': ++bracket; break;
            case ']': --bracket; break;
            case '{': ++brace; break;
            case '}': --brace; break;
            case ',':
                if (!paren && !bracket && !brace) {
                    *end = p;
                    return 4;
                }
                break;
            default: break;
            }
        }
        // A two-byte character is stepped over whole, so its second byte is not taken for a comma
        // or bracket. The p[1] test keeps the step from jumping over the end byte of a cut-off
        // character.
        p += InterMediate_2Byte(p) && p[1] ? 2 : 1;
    }
}

// An empty argument also returns 0, with value, result and type untouched, so callers must look at
// SENTENCE_ARG_PRESENT before using them.
int SentenceArgInEval(void* holder, cbcd* value, unsigned char* result, int* type, int* flags, int mode) {
    argSkipBlanks(holder);
    if (emptyArgument(holder, flags)) return 0;
    const char* text = SentencePCText(holder);
    const char* end = nullptr;
    const int kind = SentenceArgCount(text, &end);
    const int n = static_cast<int>(end - text);
    *flags = SENTENCE_ARG_PRESENT | (kind == 4 ? 0 : SENTENCE_ARG_LAST);
    int e = SentenceEvaluate(text, n, value, result, type, mode);
    // The holder moves before the error is looked at, so it stands at the argument's end on
    // failure too.
    SentenceIncNPC(holder, n);
    if (e) return e == SENTENCE_DONE ? 2 : e;
    // Mode 2 turns into 1 when the decimal flag is 1, else into 0.
    const int effective = mode == 2 ? (GetGSETUP_FLAG(GSETUP_DECIMAL) == 1 ? 1 : 0) : mode;
    if (effective == 1 && *type == 18) {
        e = SentenceFlatTreeConvert(value, result, 18);
        // In mode 2 a tree that fails to convert with 65 is still a success: type stays 18 and the
        // caller gets the expression. Mode 1 reports the error.
        if (e) return mode == 2 && e == 65 ? 0 : e;
        if (const uint16_t err = Cal_werror_OBC(&value->re)) return err;
        if (const uint16_t err = Cal_werror_OBC(&value->im)) return err;
        *type = isReal(*value) ? 1 : 2;
    } else if (effective == 0 && (*type == 1 || *type == 2)) {
        // A CAS value must come back as a tree, so a plain real or complex number is converted and
        // its type becomes 18.
        if ((e = SentenceFlatTreeConvert(value, result, *type))) return e;
        *type = 18;
    }
    return 0;
}

int SentenceArgInEvalOBCD(void* holder, cbcd* value, unsigned char* result, int* flags) {
    int type = 0;
    if (const int e = SentenceArgInEval(holder, value, result, &type, flags, 1)) return e;
    if (!(*flags & SENTENCE_ARG_PRESENT)) return 2;
    // Mode 1 has already turned convertible trees into type 1 or 2, so a complex result ends here
    // as 32.
    return type == 1 ? 0 : 32;
}

int SentenceArgNameEvalEx(void* holder, SentenceTarget* target, int* flags, int usage, const char** end) {
    std::memset(target, 0, sizeof *target);
    argSkipBlanks(holder);
    const char* text = SentencePCText(holder);
    if (end) *end = text;
    if (emptyArgument(holder, flags)) return 0;
    const char* stop = nullptr;
    const int kind = SentenceArgCount(text, &stop);
    *flags = SENTENCE_ARG_PRESENT | (kind == 4 ? 0 : SENTENCE_ARG_LAST);
    const int span = static_cast<int>(stop - text);
    int length = span;
    while (length > 0 && text[length - 1] == ' ') --length;
    // The copy leaves out trailing blanks and is zero-ended, while the holder moves over the full
    // span, blanks included.
    const std::string name(text, static_cast<size_t>(length));
    SentenceIncNPC(holder, span);
    if (end) *end = SentencePCText(holder);
    if (const int e = SentenceLetedVar(name.data(), length, target, usage, 1)) return e;
    // With usage 6, or when the target has no folder, the variable is not looked up. Otherwise a
    // look-up error other than 65 fails the argument.
    if (usage != 6 && target->folder[0]) {
        int type = 0;
        const int e = SentenceMCSVarTypeCheck(target->folder, target->name, &type);
        if (e && e != 65) return e;
    }
    return 0;
}

int SentenceArgNameEval(void* holder, SentenceTarget* target, int* flags, int usage) {
    return SentenceArgNameEvalEx(holder, target, flags, usage, nullptr);
}

// The text returned points into the program itself and is not zero-ended, so length must bound it.
// For "abc  ," length is 3, while position and the holder are at the comma.
int SentenceStrGet2(void* holder, const char** text, int* length, int* flags, const char** position) {
    argSkipBlanks(holder);
    const char* start = SentencePCText(holder);
    *text = start;
    *length = 0;
    if (emptyArgument(holder, flags)) {
        if (position) *position = start;
        return 0;
    }
    const char* end = nullptr;
    const int kind = SentenceArgCount(start, &end);
    *flags = SENTENCE_ARG_PRESENT | (kind == 4 ? 0 : SENTENCE_ARG_LAST);
    int n = static_cast<int>(end - start);
    SentenceIncNPC(holder, n);
    while (n > 0 && start[n - 1] == ' ') --n;
    *length = n;
    if (position) *position = end;
    return 0;
}

int SentenceStrGet(void* holder, const char** text, int* length, int* flags) {
    return SentenceStrGet2(holder, text, length, flags, nullptr);
}

// On an error type keeps its old value.
int SentenceMCSVarTypeCheck(const char* folder, const char* name, int* type) {
    unsigned char t = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (const int e = BMCSSearchVariable(folder, name, &t, nullptr, &data, &size)) return SentenceMCSErrConv(e);
    if (type) *type = t;
    return 0;
}

// The count stops short of the delimiter, which is left for the caller to read.
int Com_DAMMY(void* holder) {
    int count = 0;
    SentenceCountToDelimCode(SentencePCText(holder), 0, &count);
    SentenceIncNPC(holder, count);
    return 0;
}
