// CAS expressions: the input bytes steer a generator of well-formed entry
// lines over the CAS commands, functions and constants, each run through the
// entry line as a statement and printed, as the Main application does. Raw
// bytes (fuzz_entry_line) rarely get past the parser; generated lines reach
// the algebra itself. Every run has a budget of break tests, after which the
// break ends the calculation, so no line runs unbounded.
//
// Byte 0: bits 0-1 the angle mode, bit 2 complex results, bit 3 decimal
// calculation, bits 4-7 the break-test budget (in thousands, plus one).
// The rest drives the generator; a byte read past the end is 0.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternInterface.h"
#include "core/SystemHooks.h"
#include "core/storage/MCSStore.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "system/SetupFlags.h"

namespace {

long breakTestsLeft = 0;

class Source {
public:
    Source(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    unsigned next() { return m_position < m_size ? m_data[m_position++] : 0; }
    unsigned pick(unsigned n) { return next() % n; }
    bool done() const { return m_position >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
};

// Calculator characters, as the entry line receives them.
#define PI "\xEE\x04"
#define EUL "\xEE\x02"
#define IMAG "\xEE\x01"
#define INF "\xEE\x05"
#define ROOT "\xEE\x50"
#define INTEGRAL "\xEE\x53"
#define SUM "\xEE\x51"
#define PRODUCT "\xEE\x52"

const char* const kLeaves[] = {
    "x", "x", "x", "y", "n", "a", "0", "1", "2", "3", "-1", "1/2", "-2/3", "10", "0.5", "1.25E-3", "12345678901",
    PI, EUL, IMAG, INF, ("-" INF),
};
const char* const kVariables[] = {"x", "y", "n"};
const char* const kUnary[] = {
    "sin", "cos", "tan", "ln", "log", ROOT, "abs", "sin\xED\xFC", "cos\xED\xFC", "tan\xED\xFC", "sinh", "cosh",
    "tanh", "signum", "arg", "conjg", "re", "im", "int", "frac", "gamma", "heaviside", "delta", "exp",
};
// Commands taking the expression alone.
const char* const kCommands[] = {
    "expand", "factor", "rFactor", "simplify", "combine", "collect", "tExpand", "tCollect", "expToTrig", "trigToExp",
    "cExpand", "compToPol", "compToTrig", "numerator", "denominator", "approx", "toFrac", "propFrac", "absExpand",
};

class Generator {
public:
    explicit Generator(Source& in) : m_in(in) {}

    std::string line() {
        switch (m_in.pick(12)) {
        case 0: return "solve(" + relation() + "," + variable() + ")";
        case 1: return "diff(" + expr(3) + "," + variable() + ")";
        case 2: return INTEGRAL "(" + expr(3) + "," + variable() + ")";
        case 3: return INTEGRAL "(" + expr(3) + "," + variable() + "," + expr(1) + "," + expr(1) + ")";
        case 4: return "lim(" + expr(3) + "," + variable() + "," + expr(1) + optionalDirection() + ")";
        case 5: return SUM "(" + expr(2) + ",n,1," + expr(1) + ")";
        case 6: return "gcd(" + expr(3) + "," + expr(3) + ")";
        case 7: return "factor(" + expr(4) + "," + variable() + ")";
        case 8: return "expand(" + expr(4) + "," + variable() + ")";
        case 9: return relation();
        case 10: return PRODUCT "(" + expr(2) + ",n,1," + expr(1) + ")";
        default: return expr(4);
        }
    }

private:
    std::string variable() { return kVariables[m_in.pick(3)]; }

    std::string optionalDirection() {
        switch (m_in.pick(4)) {
        case 0: return ",1";
        case 1: return ",-1";
        default: return "";
        }
    }

    std::string relation() {
        static const char* const signs[] = {"=", "=", "<", ">", "\xEE\x12", "\xEE\x13", "\xEE\x11"};
        return expr(3) + signs[m_in.pick(7)] + expr(2);
    }

    std::string expr(int depth) {
        if (depth <= 0 || m_in.done()) return kLeaves[m_in.pick(sizeof kLeaves / sizeof *kLeaves)];
        switch (m_in.pick(12)) {
        case 0: return expr(depth - 1) + "+" + expr(depth - 1);
        case 1: return expr(depth - 1) + "-" + expr(depth - 1);
        case 2: return expr(depth - 1) + "*" + expr(depth - 1);
        case 3: return "(" + expr(depth - 1) + ")/(" + expr(depth - 1) + ")";
        case 4: return "(" + expr(depth - 1) + ")^(" + expr(depth - 2) + ")";
        case 5: return kUnary[m_in.pick(sizeof kUnary / sizeof *kUnary)] + std::string("(") + expr(depth - 1) + ")";
        case 6:
            return kCommands[m_in.pick(sizeof kCommands / sizeof *kCommands)] + std::string("(") + expr(depth - 1) +
                   ")";
        case 7: return "(" + expr(depth - 1) + ")!";
        case 8: return "{" + expr(depth - 1) + "," + expr(depth - 1) + "}";
        case 9: return "(" + expr(depth - 1) + ")^" + std::to_string(static_cast<int>(m_in.pick(9)) - 2);
        case 10: return "\xEE\x0B(" + expr(depth - 1) + "," + expr(depth - 2) + ")";
        default: return expr(depth - 1);
        }
    }

    Source& m_in;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 400) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        return true;
    }();
    (void)started;
    const unsigned setup = data[0];
    SetGSETUP_FLAG(GSETUP_ANGLE, static_cast<int>(setup & 3) % 3);
    SetGSETUP_FLAG(GSETUP_COMPLEX, (setup >> 2) & 1);
    SetGSETUP_FLAG(GSETUP_DECIMAL, (setup >> 3) & 1);
    breakTestsLeft = (static_cast<long>(setup >> 4) + 1) * 1000;

    Source in(data + 1, size - 1);
    const std::string text = Generator(in).line();
    // Set QD_FUZZ_PRINT to see the line a crash input stands for.
    static const bool print = std::getenv("QD_FUZZ_PRINT") != nullptr;
    if (print) std::fprintf(stderr, "line: %s\n", text.c_str());

    // A calculation is running: the break tests answer from the budget.
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    do_free_all();
    alg_expr_node* tree = nullptr;
    int position = 0;
    if (extern_parseEx(text.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1) == 0) {
        int code = 0;
        std::free(extern_as_string(tree, std::malloc, 0, &code));
        extern_delete(tree, std::free);
    }
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    return 0;
}
