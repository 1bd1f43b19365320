#include "cas/kernel/QuickIntegerEval.h"

#include <cstring>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BcdElementary.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ParseTree.h"
#include "cas/kernel/Protection.h"
#include "numbers/Primitives.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Vocabulary.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "numbers/QDStringFunctions.h"
#include "system/SetupFlags.h"

namespace {

enum : uint8_t { qi_number = 1, qi_name, qi_neg, qi_add, qi_sub, qi_mul, qi_div, qi_pow };

// Every value stays below 10^15: exact in the 15 digits of a real too, so
// the decimal result is the integer's own and no rounding ever enters.
constexpr int64_t qi_limit = 1000000000000000;
constexpr int qi_digits = 15;

CasQuickState& qi_st() { return g_cas.quick; }

bool qi_fits(int64_t v) { return v > -qi_limit && v < qi_limit; }
bool qi_digit(char c) { return c >= '0' && c <= '9'; }
bool qi_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// ------------------------------------------------------------- reading

// A recursive reader of the grammar's arithmetic: sums, products, prefix
// signs, right-associative powers, brackets, whole numbers and plain names.
// It declines whatever the CAS could read another way.
struct QiReader {
    const char* p;
    const char* end;
    CasQuickLine& line;
    bool ok = true;

    void blanks() {
        while (p < end && *p == ' ') ++p;
    }
    bool at(char c) {
        blanks();
        return p < end && *p == c;
    }
    void emit(uint8_t op, int64_t value = 0, const char* name = nullptr, int nameLength = 0) {
        if (!ok || line.steps >= CAS_QUICK_STEPS) {
            ok = false;
            return;
        }
        CasQuickStep& s = line.step[line.steps++];
        s.op = op;
        s.value = value;
        std::memset(s.name, 0, sizeof s.name);
        if (name) std::memcpy(s.name, name, static_cast<size_t>(nameLength));
    }

    void sum() {
        product();
        while (ok && (at('+') || at('-'))) {
            const char c = *p++;
            product();
            emit(c == '+' ? qi_add : qi_sub);
        }
    }
    void product() {
        unary();
        while (ok && (at('*') || at('/'))) {
            const char c = *p++;
            unary();
            emit(c == '*' ? qi_mul : qi_div);
        }
    }
    // A prefix sign binds tighter than a product and looser than a power.
    void unary() {
        if (at('-')) {
            ++p;
            unary();
            emit(qi_neg);
        } else if (at('+')) {
            ++p;
            unary();
        } else {
            power();
        }
    }
    void power() {
        primary();
        if (ok && at('^')) {
            ++p;
            unary();
            emit(qi_pow);
        }
    }
    void primary() {
        blanks();
        if (!ok || p >= end) {
            ok = false;
            return;
        }
        if (*p == '(') {
            ++p;
            sum();
            if (!at(')')) {
                ok = false; // brackets the CAS would close itself
                return;
            }
            ++p;
            return;
        }
        const char* start = p;
        if (qi_digit(*p)) {
            int64_t v = 0;
            while (p < end && qi_digit(*p)) {
                if (p - start >= qi_digits) {
                    ok = false;
                    return;
                }
                v = v * 10 + (*p++ - '0');
            }
            emit(qi_number, v);
            return;
        }
        if (!qi_letter(*p)) {
            ok = false;
            return;
        }
        while (p < end && (qi_letter(*p) || qi_digit(*p))) ++p;
        const int n = static_cast<int>(p - start);
        char name[CAS_NAME_MAX + 1] = {};
        if (n > CAS_NAME_MAX || at('(')) {
            ok = false; // a call, or a name the CAS refuses
            return;
        }
        std::memcpy(name, start, static_cast<size_t>(n));
        char system[16] = {};
        // Constants (ans, TRUE, ...) and the system variables have values of
        // their own.
        if (alg_constant_tag(name) || InterMediate_SysVarCheck(name, system) == 1) {
            ok = false;
            return;
        }
        emit(qi_name, 0, name, n);
    }
};

bool qi_compile(const char* text, int length, CasQuickLine& line) {
    line.steps = 0;
    QiReader r{text, text + length, line};
    r.sum();
    r.blanks();
    return r.ok && r.p == r.end && line.steps > 0;
}

uint32_t qi_hash(const char* text, int length) {
    uint32_t h = 2166136261u;
    for (int i = 0; i < length; ++i) h = (h ^ static_cast<unsigned char>(text[i])) * 16777619u;
    return h;
}

// The line's slot, read now when it is new; null when it declines.
const CasQuickLine* qi_line(const char* text, int length) {
    if (length <= 0 || length > CAS_QUICK_TEXT) return nullptr;
    CasQuickLine& line = qi_st().lines[qi_hash(text, length) % CAS_QUICK_LINES];
    if (line.state == 0 || line.length != length || !QD_SameBytes(line.text, text, length)) {
        line.length = static_cast<uint8_t>(length);
        std::memcpy(line.text, text, static_cast<size_t>(length));
        line.state = qi_compile(text, length, line) ? 1 : 2;
    }
    return line.state == 1 ? &line : nullptr;
}

// ------------------------------------------------------------- values

int qi_nibble(const obcd& x, int k) {
    const int nib = k + 1;
    const unsigned char byte = x.b[nib / 2];
    return (nib & 1) ? (byte & 0x0F) : (byte >> 4);
}

// A real that is a whole number below 10^15, as the CAS's exact conversion
// reads it.
bool qi_from_real(obcd x, int64_t* out) {
    if (Cal_jdata_OBC(&x) != CNUM) return false;
    if (real_is_zero(x)) {
        *out = 0;
        return true;
    }
    const int e = casbcd_sexpnt(&x);
    if (e < 0 || e >= qi_digits) return false;
    int64_t v = 0;
    for (int k = 0; k < qi_digits; ++k) {
        const int d = qi_nibble(x, k);
        if (d > 9) return false;
        if (k <= e)
            v = v * 10 + d;
        else if (d)
            return false;
    }
    *out = obcd_expword(&x) >= EXPW_NEG ? -v : v;
    return true;
}

// A stored tree that is one integer or one real.
bool qi_from_flat(const unsigned char* data, uint32_t size, int64_t* out) {
    if (size < 2) return false;
    uint16_t word;
    std::memcpy(&word, data, 2);
    if (word > size || word < 6) return false;
    const unsigned char tag = data[2];
    const unsigned char* at = data + 5;
    const unsigned char* stop = data + word;
    if (tag == TAG_REAL) {
        if (stop - at < 12) return false;
        obcd x;
        std::memcpy(x.b, at, 12);
        return qi_from_real(x, out);
    }
    if (tag != TAG_INTEGER || stop - at < 2) return false;
    const uint8_t flags = at[0];
    const int n = at[1];
    if ((flags & ~IP_SIGN) || n < 1 || n > IP_MAX_DIGITS || stop - at < 2 + n) return false;
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) {
        if (v >> 48) return false;
        v = (v << 8) | at[2 + i];
    }
    if (v >= static_cast<uint64_t>(qi_limit)) return false;
    *out = (flags & IP_SIGN) ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
    return true;
}

// A variable's value as the CAS's recall would give it; false when that
// would be anything but a whole number (no value, a list, a fraction, ...).
bool qi_recall(const char* stepName, int64_t* out) {
    char name[9] = {};
    std::memcpy(name, stepName, 8);
    if (!alg_is_variable_unprotected(name)) return false;
    const int letter = alg_letter_cache_index(name);
    if (letter >= 0 && g_cas.variables.undefinedLetter[letter]) return false;
    char folder[9] = {};
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    // No system variable's name reaches here (the reading declined those).
    if (ClibFindUserVar(folder, name, &type, &data, &size) > 0 || !data) return false;
    if (type == 1) {
        if (size < sizeof(obcd)) return false;
        obcd x;
        std::memcpy(x.b, data, sizeof x.b);
        return qi_from_real(x, out);
    }
    return type == CAS_VAR_TREE && qi_from_flat(data, size, out);
}

bool qi_power(int64_t a, int64_t b, int64_t* out) {
    if (b < 0 || (a == 0 && b == 0)) return false;
    int64_t r = 1;
    if (a == 0 || a == 1) {
        *out = a == 0 ? 0 : 1;
        return true;
    }
    if (a == -1) {
        *out = (b & 1) ? -1 : 1;
        return true;
    }
    for (int64_t i = 0; i < b; ++i) {
        if (__builtin_mul_overflow(r, a, &r) || !qi_fits(r)) return false;
    }
    *out = r;
    return true;
}

bool qi_run(const CasQuickLine& line, int64_t* result) {
    int64_t stack[CAS_QUICK_STEPS];
    int top = 0;
    for (int i = 0; i < line.steps; ++i) {
        const CasQuickStep& s = line.step[i];
        int64_t r = 0;
        switch (s.op) {
        case qi_number: stack[top++] = s.value; continue;
        case qi_name:
            if (!qi_recall(s.name, &stack[top])) return false;
            ++top;
            continue;
        case qi_neg: stack[top - 1] = -stack[top - 1]; continue;
        default: break;
        }
        const int64_t a = stack[top - 2], b = stack[top - 1];
        switch (s.op) {
        case qi_add: r = a + b; break;
        case qi_sub: r = a - b; break;
        case qi_mul:
            if (__builtin_mul_overflow(a, b, &r)) return false;
            break;
        case qi_div:
            // A quotient that is no whole number is a fraction (or an error).
            if (b == 0 || a % b != 0) return false;
            r = a / b;
            break;
        case qi_pow:
            if (!qi_power(a, b, &r)) return false;
            break;
        default: return false;
        }
        if (!qi_fits(r)) return false;
        --top;
        stack[top - 1] = r;
    }
    if (top != 1) return false;
    *result = stack[0];
    return true;
}

// The real of a whole number below 10^15 as the CAS's approximation makes it.
obcd qi_real(int64_t v) {
    if (v == 0) return real_zero;
    const bool negative = v < 0;
    uint64_t m = static_cast<uint64_t>(negative ? -v : v);
    int digits[qi_digits];
    int n = 0;
    for (; m; m /= 10) digits[n++] = static_cast<int>(m % 10);
    obcd x{};
    for (int k = 0; k < n; ++k) {
        const int d = digits[n - 1 - k];
        const int nib = k + 1;
        x.b[nib / 2] = static_cast<unsigned char>((nib & 1) ? (x.b[nib / 2] | d) : (x.b[nib / 2] | (d << 4)));
    }
    const int coded = n - 1 + 1000;
    uint16_t word = static_cast<uint16_t>(((coded / 1000) << 12) | (((coded / 100) % 10) << 8) |
                                          (((coded / 10) % 10) << 4) | (coded % 10));
    if (negative) word = static_cast<uint16_t>(word + EXPW_NEG);
    obcd_setexpword(&x, word);
    return x;
}

// The flat tree of a whole number below 10^15, byte for byte what the
// serializing of its integer node writes: the size word (a multiple of 4),
// the tag, the count (the number of digit bytes), the sign flags, the
// length, the digit bytes from the lowest, four zero bytes and zero padding.
// A loop's lines store such a value at every turn; the node, its digits
// and their release are not needed for it. The size past the capacity is
// refused as the serializing refuses it.
void qi_flat_integer(int64_t v, unsigned char* flat, int capacity) {
    const uint64_t m = static_cast<uint64_t>(v < 0 ? -v : v);
    // The digit bytes are the magnitude's own, lowest first; below 2^56 the
    // eight bytes read from it end in the zeros that follow them.
    static_assert(qi_limit < (int64_t{1} << 56));
    const int n = m ? (64 - __builtin_clzll(m) + 7) / 8 : 1;
    constexpr int head = 2 + 3 + 2, tail = 4;
    const auto size = static_cast<uint16_t>((head + n + tail + 3) & ~3);
    if (size > capacity) do_error(4);
    unsigned char out[24] = {};
    std::memcpy(out, &size, 2);
    out[2] = TAG_INTEGER;
    const auto count = static_cast<uint16_t>(n);
    std::memcpy(out + 3, &count, 2);
    out[5] = v < 0 ? IP_SIGN : 0;
    out[6] = static_cast<unsigned char>(n);
    std::memcpy(out + 7, &m, 8);
    // 12, 16 or 20 bytes, each moved with its size known.
    if (size == 12)
        std::memcpy(flat, out, 12);
    else if (size == 16)
        std::memcpy(flat, out, 16);
    else
        std::memcpy(flat, out, 20);
}

// The set-up flags a line's evaluation reads, from the global copy (flags
// below 40 live only there): a loop's line is worked out at every turn, and
// the getters would read the same bytes one call at a time.
struct QiSetup {
    int complex, decimal, assistant;
};
static_assert(GSETUP_COMPLEX < 40 && GSETUP_DECIMAL < 40 && GSETUP_ASSISTANT < 40);

QiSetup qi_setup() {
    const unsigned char* flags = GetGSETUP_FLAG_BUFFER();
    return {flags[GSETUP_COMPLEX], flags[GSETUP_DECIMAL], flags[GSETUP_ASSISTANT]};
}

// The switches an evaluation of the line through the parser and evaluator
// leaves set (written in place, as their setters write them).
void qi_leave_switches(int length, const QiSetup& setup) {
    CasErrorState& e = g_cas.errors;
    e.parcount = 0;
    e.errorPos = 0;
    e.parseErrorno = 0;
    e.charPos = length;
    CasModeState& m = g_cas.modes;
    m.liteParse = 0;
    if (setup.complex == 2) {
        m.complexResultOk = 1;
    } else {
        m.complexResultOk = 0;
        m.variable_is_real = 1;
    }
    g_cas.system.alg_n_unknown = 1;
    g_cas.system.const_number = 1;
    g_cas.query.constExpand = 0;
    m.toFracFlag = 0;
    m.decimalCalcOk = setup.decimal == 1 ? 1 : 0;
}

// Set-ups and switches under which the CAS reads or evaluates a line in
// another way.
bool qi_plain_state(int approximate, const QiSetup& setup) {
    if (qi_st().off) return false;
    if (!approximate && setup.decimal != 0) return false;
    const CasModeState& m = g_cas.modes;
    const int evaluateMode = m.evaluate_mode ? setup.assistant : 0;
    return evaluateMode != 1 && !m.forceToDecimal && !m.outputAsIsFlag && !m.graph_calc_ok &&
           !g_cas.flat.byteSwapping && !g_cas.eval.evalCallback && !g_cas.eval.evalnodeCallback &&
           g_cas.text.outputBuffer;
}

} // namespace

int quick_integer_evaluate(const char* text, int length, int approximate, cbcd* number, unsigned char* flat,
                           int capacity, int* error) {
    const QiSetup setup = qi_setup();
    if (!text || !qi_plain_state(approximate, setup)) return -1;
    if (!approximate && (!flat || capacity <= 0)) return -1;
    const CasQuickLine* line = qi_line(text, length);
    if (!line) return -1;
    bool declined = false;
    int outcome = -1;
    unset_numeric_poly_check();
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        int64_t v = 0;
        if (!qi_run(*line, &v)) {
            declined = true;
            return;
        }
        // The text lands in the kernel's buffer as the parser reads it.
        std::memmove(g_cas.text.outputBuffer, text, static_cast<size_t>(length));
        g_cas.text.outputBuffer[length] = 0;
        qi_leave_switches(length, setup);
        if (approximate) {
            cbcd value{};
            value.re = qi_real(v);
            if (number) *number = value;
            outcome = 0;
            return;
        }
        qi_flat_integer(v, flat, capacity);
        outcome = 1;
    });
    if (code) {
        do_free_all();
        init_eval_modes();
        if (error) *error = code;
        return 3;
    }
    return declined ? -1 : outcome;
}

int quick_integer_statement(const char* text, int length, int approximate, cbcd* number, unsigned char* flat,
                            int capacity) {
    // The largest whole number's tree takes 20 bytes: below that the
    // writing could raise its error, which only the frame catches.
    constexpr int kLargestTree = 20;
    const QiSetup setup = qi_setup();
    if (!text || !qi_plain_state(approximate, setup)) return -1;
    if (!approximate && (!flat || capacity < kLargestTree)) return -1;
    CasErrorState& frames = g_cas.errors;
    if (frames.jumpIndex >= CAS_MAX_ERROR_FRAMES) return -1; // the frame would be refused
    const CasQuickLine* line = qi_line(text, length);
    if (!line) return -1;
    g_cas.system.numericCheckOff = 1; // as unset_numeric_poly_check()
    // What opening an outermost frame records is recorded all the same.
    if (frames.jumpIndex == 0) frames.originalFloatMode = alg_get_obcd_mode();
    int64_t v = 0;
    if (!qi_run(*line, &v)) return -1;
    std::memmove(g_cas.text.outputBuffer, text, static_cast<size_t>(length));
    g_cas.text.outputBuffer[length] = 0;
    qi_leave_switches(length, setup);
    if (approximate) {
        cbcd value{};
        value.re = qi_real(v);
        if (number) *number = value;
        return 0;
    }
    qi_flat_integer(v, flat, capacity);
    return 1;
}

int quick_integer_judge(const char* text, int length, int* truth) {
    if (!text || length < 6 || length > CAS_CHAR_BUFFER_SIZE - 1 || std::memcmp(text, "\xE0\xA6(", 3) != 0 ||
        text[length - 1] != ')')
        return -1;
    const QiSetup setup = qi_setup();
    // Comparisons of whole numbers come out the same in decimal mode.
    if (!qi_plain_state(1, setup)) return -1;
    CasErrorState& frames = g_cas.errors;
    if (frames.jumpIndex >= CAS_MAX_ERROR_FRAMES) return -1;
    // The one relation, outside brackets; a second one, a bracketed one or
    // any code of two bytes (the other relations, and, or, functions)
    // leaves the condition to the CAS.
    const char* condition = text + 3;
    const int n = length - 4;
    int depth = 0, at = -1;
    for (int i = 0; i < n; ++i) {
        const char c = condition[i];
        if (static_cast<unsigned char>(c) >= 0x80) return -1;
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth < 0) return -1;
        } else if (c == '<' || c == '>' || c == '=') {
            if (depth || at >= 0) return -1;
            at = i;
        }
    }
    if (at <= 0 || depth) return -1;
    // Each side's line is run before the other is looked up: both may share
    // a slot.
    int64_t left = 0, right = 0;
    const CasQuickLine* line = qi_line(condition, at);
    if (!line || !qi_run(*line, &left)) return -1;
    line = qi_line(condition + at + 1, n - at - 1);
    if (!line || !qi_run(*line, &right)) return -1;
    // What the judge's frame, parse and set-up leave.
    g_cas.system.numericCheckOff = 1;
    if (frames.jumpIndex == 0) frames.originalFloatMode = alg_get_obcd_mode();
    std::memmove(g_cas.text.outputBuffer, text, static_cast<size_t>(length));
    g_cas.text.outputBuffer[length] = 0;
    frames.parcount = 0;
    frames.errorPos = 0;
    frames.parseErrorno = 0;
    frames.charPos = length;
    g_cas.modes.liteParse = 0;
    init_algebra_system();
    const char relation = condition[at];
    *truth = relation == '<' ? left < right : relation == '>' ? left > right : left == right;
    return 0;
}

void quick_integer_enable(int on) { qi_st().off = on ? 0 : 1; }

void quick_integer_forget() {
    for (CasQuickLine& line : qi_st().lines) line.state = 0;
}
