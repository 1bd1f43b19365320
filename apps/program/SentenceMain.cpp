#include "apps/program/SentenceMain.h"

#include <cstring>
#include <string>

#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/system/SystemState.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "host/HandOver.h"
#include "mathedit/intermediate/InterMediateChars.h"

namespace {

// The run type: 0 set by the entry line, 2 by the program runner. It picks
// the capacity of the result buffer.
int& sentence_exe_type() {
    static int type = 0;
    return type;
}

bool sentence_is_lead(unsigned char c) { return c >= 0x80 && c != 0xFF; }

void sentence_skip_blanks(const char** holder) {
    while (**holder == ' ') ++*holder;
}

// Advances to the next line end or program end (a separator inside a
// comment does not end it).
void sentence_skip_comment(const char** holder) {
    const char* p = *holder;
    while (*p && static_cast<unsigned char>(*p) != 0xFF) p += sentence_is_lead(static_cast<unsigned char>(*p)) && p[1] ? 2 : 1;
    *holder = p;
}

} // namespace

void SentenceInicialCtr(SentenceCtr* control) {
    std::memset(&control->value, 0, sizeof(obcd));
    control->forFirst = 1;
}

int SentenceDelimCodeCheck(const char* text, int mode) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c == 0x00) return SENTENCE_DELIM_LINE_END;
    if (c == 0x01) return SENTENCE_DELIM_SEPARATOR;
    if (c == 0xFF) return SENTENCE_DELIM_PROGRAM_END;
    if (c == 0x02 && (mode == 1 || mode == 2)) return SENTENCE_DELIM_STORE;
    if (mode == 2 && c == 0xE8) {
        const auto d = static_cast<unsigned char>(text[1]);
        if (d >= 0x01 && d <= 0x0A) return SENTENCE_DELIM_CONTROL;
    }
    return SENTENCE_DELIM_NONE;
}

int SentenceCountToDelimCode(const char* text, int mode, int* count) {
    int n = 0;
    int kind;
    while ((kind = SentenceDelimCodeCheck(text + n, mode)) == SENTENCE_DELIM_NONE)
        n += InterMediate_2Byte(text + n) && text[n + 1] ? 2 : 1;
    if (count) *count = n;
    return kind;
}

int SentenceCountToNewCode(const char* text) {
    switch (static_cast<unsigned char>(text[0])) {
    case 0x00: return 1;
    case 0x01: return 2;
    case 0x02: return 3;
    default: return 0;
    }
}

void SentenceSetExeType(int type) { sentence_exe_type() = type; }
int SentenceGetExeType() { return sentence_exe_type(); }

int SentenceMain(const char** holder, unsigned char* result) {
    SentenceSetExeType(0);
    SentenceCtr control{};
    SentenceInicialCtr(&control);
    int endFlag = 0;
    return SentenceLineExeMain(holder, result, &control, 0, &endFlag);
}

int SentenceComExe(const char** holder, SentenceCtr* /*control*/, unsigned short code, unsigned char* /*result*/,
                   int context) {
    *holder += 2;
    if (context == 0) {
        // Control codes, Return, Stop, Pause, Wait and the graph commands
        // belong to programs.
        if (code < 0xE855 || code > 0xE934) return 41;
        // The commands allowed outside programs come with the command table.
        return SENTENCE_NOT_AVAILABLE;
    }
    return SENTENCE_NOT_AVAILABLE;
}

int SentenceLineExeMain(const char** holder, unsigned char* result, SentenceCtr* control, int context,
                        int* endFlag) {
    CalcBusyDispON();
    if (const int brk = BreakCheck()) return brk;
    // Programs and function bodies run through the program runner.
    if (context != 0) return SENTENCE_NOT_AVAILABLE;
    const int capacity = SentenceGetExeType() == 2 ? SENTENCE_PROGRAM_RESULT_SIZE : SENTENCE_RESULT_SIZE;
    int status = 0;
    for (;;) {
        *endFlag = 0;
        sentence_skip_blanks(holder);
        const char* text = *holder;
        const auto first = static_cast<unsigned char>(text[0]);
        int n = 0;
        const int delimiter = SentenceCountToDelimCode(text, 1, &n);
        if (n == 0) return 2;
        if (first == 0x27) {
            sentence_skip_comment(holder);
            status = SENTENCE_DONE;
            break;
        }
        if (first >= 0xE8 && first <= 0xEB) {
            const unsigned short code = InterMediate_CharToShort(text);
            const int r = SentenceComExe(holder, control, code, result, context);
            if (r && r != SENTENCE_PAUSED) return r;
            status = r ? r : SENTENCE_DONE;
            if (code >= 0xE801 && code <= 0xE80A) return status;
            break;
        }
        // An expression, perhaps stored.
        cbcd value{};
        int type = 18;
        if (const int e = SentenceEval(text, n, &value, result, &type, 2, capacity)) {
            if (e == SENTENCE_DONE) *holder += n;
            return e;
        }
        if (type == 1 || type == 2)
            if (const int e = SentenceFlatTreeConvert(&value, result, type)) return e;
        if (delimiter == SENTENCE_DELIM_STORE) {
            const char* targetText = text + n + 3;
            const char* end = nullptr;
            SentenceTarget target{};
            if (const int e = SentenceLeted(targetText, &target, &end, 0)) return e;
            if (const int e = SentenceLet(&value, result, &target, type)) return e;
            if (target.kind == SENTENCE_TARGET_NAMES) {
                const std::string names(targetText, end);
                if (const int e = FlatTreeToMatorListALL(nullptr, names.c_str(), result)) return e;
            }
            *holder = end;
        } else {
            *holder += n;
        }
        status = 0;
        if (SentenceDelimCodeCheck(*holder, 1) != SENTENCE_DELIM_SEPARATOR) break;
        *holder += 2;
    }
    // A command may not be followed by another statement on an entry line.
    if (**holder != 0) return 2;
    *endFlag = 1;
    return status;
}
