#include "apps/program/SentenceControl.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apps/program/ProgComGlue.h"
#include "apps/program/ProgramState.h"
#include "apps/program/SentenceActiveFolder.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentenceMemo.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceProgram.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/QuickIntegerEval.h"
#include "core/storage/ClibPlainVar.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSPrimitives.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/SystemServices.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "toolkit/kit/KitGlobals.h"

namespace {

bool realOnly(const cbcd& v) {
    const obcd zero{};
    return std::memcmp(&v.im, &zero, sizeof zero) == 0;
}

// A limit or step written as a plain whole number of up to nine digits
// (blanks around it, no sign, no leading zero) is its own value: the
// evaluation would give the same real.
bool wholeNumber(const char* text, int n, obcd* out, int32_t* whole = nullptr) {
    while (n > 0 && *text == ' ') ++text, --n;
    while (n > 0 && text[n - 1] == ' ') --n;
    if (n < 1 || n > 9 || (text[0] == '0' && n > 1)) return false;
    int32_t v = 0;
    for (int k = 0; k < n; ++k) {
        const char c = text[k];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // The same limit comes back at every turn: its real is kept.
    struct Known {
        int32_t value = -1;
        obcd real{};
    };
    thread_local Known known[2];
    Known& k = known[v & 1];
    if (k.value != v) {
        Cal_longto_OBC(v, &k.real);
        k.value = v;
    }
    *out = k.real;
    if (whole) *whole = v;
    return true;
}

// Evaluates the text at the holder up to the next delimiter or control
// code as a real number (mode 1) and advances past it.
// *evaluated is set when the evaluation ran (it may have changed main
// memory).
int realUpTo(void* holder, obcd* out, bool* evaluated = nullptr) {
    const char* text = SentencePCText(holder);
    int n = 0;
    if (SentenceCountToDelimCode(text, 2, &n) == SENTENCE_DELIM_STORE) return 2;
    if (wholeNumber(text, n, out)) {
        SentenceIncNPC(holder, n);
        return 0;
    }
    if (evaluated) *evaluated = true;
    // Only the tree an evaluation writes is read back, so the buffer is not
    // cleared beyond its head (this runs at every turn of a For loop).
    SentenceResultBuffer buffer;
    unsigned char* const result = buffer.get();
    std::memset(result, 0, 16);
    cbcd value{};
    int type = 0;
    const int e = SentenceEvaluate(text, n, &value, result, &type, 1);
    SentenceIncNPC(holder, n);
    if (e) return e;
    if (type == 18) {
        if (const int c = SentenceFlatTreeConvert(&value, result, 18)) return c;
        if (const uint16_t err = Cal_werror_OBC(&value.re)) return err;
        type = realOnly(value) ? 1 : 2;
    }
    if (type != 1) return 32;
    *out = value.re;
    return 0;
}

// The relation of a to b; an error value gives its number in *error.
uint16_t relation(obcd a, obcd b, int* error) {
    const uint16_t r = Cal_relat(&a, &b);
    *error = r == RNONE ? (Cal_werror_OBC(&a) ? Cal_werror_OBC(&a) : 32) : 0;
    return r;
}

// Reads the real value of a variable (a real, or an expression that
// evaluates to one).
int readReal(char* folder, char* name, obcd* out) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (const int e = BMCSSearchVariable(folder, name, &type, nullptr, &data, &size)) return SentenceMCSErrConv(e);
    if (type == 1) {
        if (size < sizeof(obcd)) return 32;
        std::memcpy(out, data, sizeof(obcd));
        return 0;
    }
    if (type != 18) return 32;
    std::vector<unsigned char> flat(data, data + size);
    flat.resize(SENTENCE_RESULT_SIZE, 0);
    cbcd value{};
    if (const int e = SentenceFlatTreeConvert(&value, flat.data(), 18)) return e;
    if (const uint16_t err = Cal_werror_OBC(&value.re)) return err;
    if (!realOnly(value)) return 32;
    *out = value.re;
    return 0;
}

} // namespace

uint32_t SentenceCharToDword(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

int Com_If(void* holder, SentenceCtr* control) {
    const char* text = SentencePCText(holder);
    int n = 0;
    if (SentenceCountToDelimCode(text, 2, &n) == SENTENCE_DELIM_STORE) return 2;
    std::string judge("\xE0\xA6(");
    judge.append(text, static_cast<size_t>(n));
    judge.append(")");
    SentenceIncNPC(holder, n);
    int truth = 2;
    // A comparison of whole numbers, as most loops test, needs no parse.
    if (quick_integer_judge(judge.data(), static_cast<int>(judge.size()), &truth) < 0)
        if (const int e = JudgeData(judge.c_str(), &truth)) return e;
    if (truth != 0 && truth != 1) return 69;
    control->condition = static_cast<unsigned char>(truth);
    return 0;
}

namespace {

// The running program as the last jump found it. While main memory has not
// changed since (its change count and block) and the same program is
// active, the entry still stands where it was, so a loop's jump back needs
// no look-up by name.
struct JumpPlace {
    const unsigned char* block = nullptr;
    uint32_t changes = 0;
    char folder[9] = {};
    char name[9] = {};
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t offset = 0;
    uint32_t size = 0;
};
// (The library is loaded with the program, so its thread's copy is reached
// without asking the loader at every jump.)
[[gnu::tls_model("initial-exec")]] thread_local JumpPlace jumpPlace;

} // namespace

int Com_Goto(void* holder) {
    const ProgramState& st = programState();
    const MCSState& mcs = mcsState();
    JumpPlace& kept = jumpPlace;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (kept.entry && kept.block == mcs.block && kept.changes == mcs.changes && kept.entry->offset == kept.offset &&
        kept.entry->size == kept.size && std::memcmp(kept.folder, st.activeFolder, sizeof kept.folder) == 0 &&
        std::memcmp(kept.name, st.activeName, sizeof kept.name) == 0) {
        data = kept.data;
        size = kept.size;
    } else {
        char folder[9], name[9];
        SentenceGetActiveFolVar(folder, name);
        // Every turn of a loop jumps: the program's place is kept.
        MCSDirEntry* entry = nullptr;
        kept.entry = nullptr;
        if (ClibFindFolderVar(folder, name, &entry, &data) == 0) {
            size = entry->size;
            kept = JumpPlace{mcs.block, mcs.changes, {}, {}, entry, data, entry->offset, entry->size};
            std::memcpy(kept.folder, folder, sizeof folder);
            std::memcpy(kept.name, name, sizeof name);
        } else if (const int e = BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size)) {
            return SentenceMCSErrConv(e);
        }
    }
    const uint32_t address = SentenceCharToDword(SentencePCText(holder));
    uint32_t textLength = 0;
    std::memcpy(&textLength, data, 4);
    const uint64_t target = uint64_t{textLength} + address;
    if (target >= size) return 104; // a jump outside the program never runs
    const auto* to = data + target;
    if (QtIsPCexePointer(holder) && to >= mcs.block && to <= mcs.block + MCS_TOTAL_SIZE) {
        // The running program's word: its device address, as SentenceSetPC writes it.
        const uint32_t word = mcs.topAddress + static_cast<uint32_t>(to - mcs.block);
        std::memcpy(holder, &word, sizeof word);
    } else {
        SentenceSetPC(holder, reinterpret_cast<const char*>(to));
    }
    return 0;
}

int Com_GotoTrue(void* holder, SentenceCtr* control) {
    if (control->condition == 1) return Com_Goto(holder);
    SentenceIncNPC(holder, 4);
    return 0;
}

int Com_GotoFalse(void* holder, SentenceCtr* control) {
    if (control->condition == 0) return Com_Goto(holder);
    SentenceIncNPC(holder, 4);
    return 0;
}

int Com_Step(void* holder) {
    int count = 0;
    const int kind = SentenceCountToDelimCode(SentencePCText(holder), 1, &count);
    SentenceIncNPC(holder, count);
    if (kind == SENTENCE_DELIM_STORE) return 2;
    SentenceIncNPC(holder, SentenceCountToNewCode(SentencePCText(holder)));
    return 0;
}

int Com_SwitchEnd(void* holder) {
    int count = 0;
    SentenceCountToDelimCode(SentencePCText(holder), 0, &count);
    SentenceIncNPC(holder, count);
    return 0;
}

int Com_Stop(void* holder) {
    Com_SwitchEnd(holder);
    return SENTENCE_STOP;
}

int Com_For(void* holder, SentenceCtr* control) {
    control->forFirst = 1;
    const char* text = SentencePCText(holder);
    int n = 0;
    if (SentenceCountToDelimCode(text, 1, &n) != SENTENCE_DELIM_STORE) return 2;
    std::vector<unsigned char> result(SENTENCE_RESULT_SIZE, 0);
    cbcd value{};
    int type = 0;
    if (const int e = SentenceEvaluate(text, n, &value, result.data(), &type, 1)) return e;
    if (type == 18) {
        if (const int e = SentenceFlatTreeConvert(&value, result.data(), 18)) return e;
        type = realOnly(value) ? 1 : 2;
    }
    if (type != 1) return 32;
    SentenceIncNPC(holder, n + 3);
    SentenceTarget target{};
    const char* start = SentencePCText(holder);
    const char* end = nullptr;
    if (const int e = SentenceLeted(start, &target, &end, SENTENCE_USAGE_VARIABLE)) return e;
    const int span = static_cast<int>(end - start);
    if (const int e = SentenceLet(&value, nullptr, &target, 1)) return e;
    SentenceIncNPC(holder, span);
    return 0;
}

namespace {

// Compares the counter with the limit after the step; sets the loop's
// condition. Its error, or 0.
int toDecide(const obcd& limit, const obcd& counter, bool ascending, SentenceCtr* control, bool* go) {
    int error = 0;
    const uint16_t r = relation(limit, counter, &error);
    if (error) return error;
    *go = r == REQ || (r == RGT && ascending) || (r == RLT && !ascending);
    control->condition = *go ? 1 : 0;
    return 0;
}

// A real that is exactly a 32-bit whole number, with it.
bool wholeOf(const obcd& x, int32_t* out) {
    obcd copy = x, back{};
    if (Cal_tolong_OBC(&copy, out)) return false;
    Cal_longto_OBC(*out, &back);
    return std::memcmp(&back, &x, sizeof x) == 0;
}

// The real of a whole number, as Cal_longto_OBC writes it (digits from the
// second nibble on, the exponent word 1000 plus the exponent in decimal
// nibbles, the sign added to it) at a fraction of its cost.
obcd realOfWhole(int32_t v) {
    obcd x{};
    if (v == 0) {
        Cal_longto_OBC(0, &x);
        return x;
    }
    uint32_t m = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    unsigned char digits[10];
    int n = 0;
    for (; m; m /= 10) digits[n++] = static_cast<unsigned char>(m % 10);
    for (int k = 0; k < n; ++k) {
        const int nib = k + 1;
        const unsigned char d = digits[n - 1 - k];
        x.b[nib / 2] = static_cast<unsigned char>(x.b[nib / 2] | ((nib & 1) ? d : d << 4));
    }
    const int exponent = n - 1;
    auto word = static_cast<uint16_t>(0x1000 | ((exponent / 10) << 4) | (exponent % 10));
    if (v < 0) word = static_cast<uint16_t>(word + EXPW_NEG);
    obcd_setexpword(&x, word);
    return x;
}

// The real one above a positive whole number x holds, written into its
// digits as realOfWhole would write it (a counter stepped by 1 changes its
// last digit, seldom more). False, with x spoilt, when the digits carry
// past the first (99 to 100) or x is no such real.
bool nextWhole(obcd& x) {
    const uint16_t word = obcd_expword(&x);
    if ((word & 0xFF00) != 0x1000) return false;
    const int exponent = ((word >> 4) & 0x0F) * 10 + (word & 0x0F);
    if (exponent > 9) return false;
    for (int nib = exponent + 1; nib >= 1; --nib) {
        unsigned char& byte = x.b[nib / 2];
        const bool low = nib & 1;
        const int d = low ? (byte & 0x0F) : (byte >> 4);
        if (d < 9) {
            byte = static_cast<unsigned char>(low ? (byte & 0xF0) | (d + 1) : (byte & 0x0F) | ((d + 1) << 4));
            return true;
        }
        byte = static_cast<unsigned char>(low ? byte & 0xF0 : byte & 0x0F);
    }
    return false;
}

// A turn of a loop whose head was read before (memo): 1 when done (*error
// its outcome), 0 when the counter is no longer a plain real and the turn
// takes the long way (nothing has been changed then).
int toKept(void* holder, SentenceCtr* control, SentenceLoopMemo& memo, int* error) {
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    if (ClibFindPlainVar(memo.name, nullptr, &entry, &data) != 0 || entry->type != 1 || entry->size != sizeof(obcd))
        return 0;
    SentenceIncNPC(holder, memo.advance);
    obcd counter;
    std::memcpy(&counter, data, sizeof counter);
    int32_t whole = 0;
    bool known = false;
    if (control->forFirst) {
        control->forFirst = 0;
        known = wholeOf(counter, &whole);
    } else if (memo.written && std::memcmp(&counter, &memo.last, sizeof counter) == 0 &&
               !__builtin_add_overflow(memo.lastWhole, memo.stepWhole, &whole)) {
        // The value this loop wrote last, untouched since: a whole-number
        // sum gives the bytes the decimal sum would.
        if (memo.stepWhole != 1 || memo.lastWhole <= 0 || !nextWhole(counter)) counter = realOfWhole(whole);
        known = true;
    } else if (const uint16_t e = Cal_add_OBC(&counter, &memo.step)) {
        *error = e;
        return 1;
    } else {
        known = wholeOf(counter, &whole);
    }
    bool go = false;
    if (known && memo.limitKnown) {
        // Two whole numbers compare as their reals do.
        go = whole == memo.limitWhole || (memo.limitWhole > whole) == memo.ascending;
        control->condition = go ? 1 : 0;
        if (!go) return 1;
    } else if ((*error = toDecide(memo.limit, counter, memo.ascending, control, &go)) || !go) {
        return 1;
    }
    if (const int e = BMCSReplaceFound(entry, data, 1, sizeof counter, &counter)) {
        *error = SentenceMCSErrConv(e);
        return 1;
    }
    memo.written = known;
    memo.last = counter;
    memo.lastWhole = whole;
    return 1;
}

} // namespace

int Com_To(void* holder, SentenceCtr* control) {
    SentenceTarget target{};
    const char* start = SentencePCText(holder);
    SentenceLoopMemo* memo = SentenceLoopMemoFind(start);
    if (memo) {
        int error = 0;
        if (toKept(holder, control, *memo, &error)) return error;
    }
    const char* end = nullptr;
    if (const int e = SentenceLeted(start, &target, &end, SENTENCE_USAGE_VARIABLE)) return e;
    SentenceIncNPC(holder, static_cast<int>(end - start) + 1); // past the zero byte
    char folder[9] = {}, name[9] = {};
    std::memcpy(folder, target.folder, 8);
    std::memcpy(name, target.name, 8);
    // The counter is read before the limit and the step are evaluated, as
    // they may read it. A plain real is found once: while nothing has been
    // evaluated since, its next value is written where it was found.
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (!folder[0] && ClibFindPlainVar(name, folder, &entry, &data) == 0) {
        type = entry->type;
        size = entry->size;
    } else if (const int e = ClibSearchVariableRead(folder, name, &type, &entry, &data, &size)) {
        return SentenceMCSErrConv(e);
    }
    obcd counter{};
    bool inPlace = false;
    if (type == 1 && size == sizeof(obcd)) {
        std::memcpy(&counter, data, sizeof counter);
        inPlace = true;
    } else if (const int e = readReal(folder, name, &counter)) {
        return e;
    }
    obcd limit{};
    bool evaluated = false;
    if (const int e = realUpTo(holder, &limit, &evaluated)) return e;
    // The step follows the 6-byte jump to the loop's exit.
    const char* after = SentencePCText(holder);
    obcd step{};
    Cal_setn_OBC(1, &step);
    int32_t stepWhole = 1;
    const char* stepEnd = nullptr;
    if (static_cast<unsigned char>(after[6]) == 0xE8 && static_cast<unsigned char>(after[7]) == 0x06) {
        const char* cursor = after + 8;
        void* stepHolder = &cursor;
        if (const int e = realUpTo(stepHolder, &step, &evaluated)) return e;
        stepEnd = cursor;
        if (!evaluated) wholeNumber(after + 8, static_cast<int>(stepEnd - after - 8), &step, &stepWhole);
    }
    obcd zero{};
    const bool ascending = Cal_relat(&step, &zero) != RLT;
    // A head read from its bytes alone (a plain counter, whole limit and
    // step) is kept for the next turns: bytes up to the step's end, or the
    // jump and the code after it that say there is none.
    if (!memo && !evaluated && target.kind == SENTENCE_TARGET_PLAIN && !target.folder[0]) {
        // A control code after the step counts with its second byte.
        const char* end = stepEnd ? stepEnd + (static_cast<unsigned char>(*stepEnd) == 0xE8 ? 2 : 1) : after + 8;
        const int length = static_cast<int>(end - start);
        if (SentenceLoopMemo* kept = SentenceLoopMemoKeep(start, length)) {
            kept->advance = static_cast<uint8_t>(after - start);
            std::memcpy(kept->name, name, 9);
            kept->limit = limit;
            kept->step = step;
            kept->stepWhole = stepWhole;
            kept->limitKnown = wholeOf(limit, &kept->limitWhole);
            kept->ascending = ascending;
        }
    }
    if (control->forFirst) {
        control->forFirst = 0;
    } else if (const uint16_t e = Cal_add_OBC(&counter, &step)) {
        return e;
    }
    bool go = false;
    if (const int e = toDecide(limit, counter, ascending, control, &go)) return e;
    if (!go) return 0;
    const int e = inPlace && !evaluated ? BMCSReplaceFound(entry, data, 1, sizeof counter, &counter)
                                        : ClibWriteValOBCD(folder, name, &counter);
    return e ? SentenceMCSErrConv(e) : 0;
}

int Com_Switch(void* holder, SentenceCtr* control) {
    obcd value{};
    if (const int e = realUpTo(holder, &value)) return e;
    control->value = value;
    return 0;
}

int Com_Case(void* holder, SentenceCtr* control) {
    obcd value{};
    if (const int e = realUpTo(holder, &value)) return e;
    int error = 0;
    const uint16_t r = relation(value, control->value, &error);
    if (error) return error;
    control->condition = r == REQ ? 1 : 0;
    return 0;
}

int Com_Return(void* holder, unsigned char* result, int context) {
    cbcd value{};
    int type = 0, flags = 0;
    if (const int e = SentenceArgInEval(holder, &value, result, &type, &flags, 2)) return e;
    int code = 0;
    if (flags & SENTENCE_ARG_PRESENT) {
        if (type == 1 || type == 2) code = SentenceFlatTreeConvert(&value, result, type);
        if (context == SENTENCE_CONTEXT_PROGRAM && !code) code = SENTENCE_RETURN_VALUE;
    }
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return 8;
    }
    return code;
}

int Com_Pause(void* holder, SentenceCtr* control) {
    getpen_flag = 0;
    char folder[9], name[9];
    SentenceGetActiveFolVar(folder, name);
    uint32_t offset = 0;
    if (const int e = SentenceAbsToRelAdrs(folder, name, holder, &offset)) return e;
    struct {
        char folder[10];
        char name[10];
        uint32_t offset;
    } position{};
    std::memcpy(position.folder, folder, 9);
    std::memcpy(position.name, name, 9);
    position.offset = offset;
    uint32_t flags[32];
    BMCSReadReDrawFlag(flags);
    BMCSDeleteVariable("@APLWORK", "prg_kADR");
    BMCSDeleteVariable("@APLWORK", "prg_kCTR");
    int e = BMCSCreateVariable("@APLWORK", "prg_kADR", 78, sizeof position, &position);
    if (!e) e = BMCSCreateVariable("@APLWORK", "prg_kCTR", 78, sizeof *control, control);
    BMCSWriteReDrawFlag(flags);
    if (e) return SentenceMCSErrConv(e);
    return SENTENCE_PAUSED;
}

int Com_Wait(void* holder) {
    int seconds = 360;
    cbcd value{};
    std::vector<unsigned char> result(SENTENCE_RESULT_SIZE, 0);
    int type = 0, flags = 0;
    if (const int e = SentenceArgInEval(holder, &value, result.data(), &type, &flags, 1)) return e;
    if (flags & SENTENCE_ARG_PRESENT) {
        if (type != 1) return 32;
        int32_t n = 0;
        if (const uint16_t e = Cal_tolong_OBC(&value.re, &n)) return e;
        if (n < 0) return 16;
        seconds = n;
    }
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return 8;
    }
    int limit = 360;
    switch (Bevt_Get_APOTime()) {
    case 120: limit = 60; break;
    case 7200: limit = 3600; break;
    case 360: limit = 180; break;
    default: break;
    }
    if (seconds > limit) seconds = limit;
    return ProgCom_Wait(seconds);
}
