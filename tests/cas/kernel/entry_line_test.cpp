#include "cas/kernel/EntryLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/ExternInterface.h"
#include "cas/support/NumericFixture.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibVariables.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ENTRY_LINE_LEAK_CHECK 1
#endif
#endif

using namespace castest;

namespace {

// What one call of the entry line gave: its code, the error position and
// the caller-owned result (as text; "null" for none).
struct EntryResult {
    int code = 0;
    int position = 0;
    std::string tree;
};

class EntryLine : public NumericTest {
protected:
    static EntryResult Run(const std::string& text, int flags, int fresh = 1) {
        EntryResult r;
        alg_expr_node* tree = nullptr;
        r.code = extern_parseEx(text.c_str(), &tree, std::malloc, flags, &r.position, fresh);
        r.tree = Text(tree);
        extern_delete(tree, std::free);
        return r;
    }
    static EntryResult Statement(const std::string& text) { return Run(text, EXTERN_PARSE_STATEMENT); }
    static EntryResult ParseOnly(const std::string& text, int fresh = 1) { return Run(text, 0, fresh); }
};

const std::string kStore = "\xEE\x0F";  // the store arrow

TEST_F(EntryLine, StatementsComeBackEvaluated) {
    struct Case {
        std::string text;
        std::string tree;
    };
    const Case cases[] = {
        {"1+2", "3"},
        {"2^10", "1024"},
        {"1/3+1/6", "1/2"},
        {"x+1", "(+ 1 x)"},
        {"1:2", "2"},              // both statements run, the value is the last one's
        {"'a comment", "(#220)"},  // a statement without a value: done
        {"baseConvert(FF,16,2)", "\"11111111\""},
    };
    for (const Case& c : cases) {
        const EntryResult r = Statement(c.text);
        EXPECT_EQ(r.code, 0) << c.text;
        EXPECT_EQ(r.tree, c.tree) << c.text;
    }
}

TEST_F(EntryLine, FailuresGiveTheirCodesAndNoTree) {
    struct Case {
        std::string text;
        int flags;
        int code;
    };
    const Case cases[] = {
        {"", EXTERN_PARSE_STATEMENT, 2},
        {"", 0, 2},
        {"1+", EXTERN_PARSE_STATEMENT, 2},   // the converter refuses it
        {"Pause", EXTERN_PARSE_STATEMENT, 41},
        {"1:", EXTERN_PARSE_STATEMENT, 2},   // an empty statement
        {"baseConvert(12,2,10)", EXTERN_PARSE_STATEMENT, 2},
        {"(1", 0, 0},                        // brackets are closed at the end
    };
    for (const Case& c : cases) {
        const EntryResult r = Run(c.text, c.flags);
        EXPECT_EQ(r.code, c.code) << c.text;
        if (c.code) {
            EXPECT_EQ(r.tree, "null") << c.text;
        }
    }
}

// A typed integer past the range is the overflow error wherever it stands,
// never another number.
TEST_F(EntryLine, IntegersPastTheRangeOverflow) {
    const std::string nines(612, '9');
    for (const std::string& text : {nines, std::string(680, '9'), "{1," + nines + "}", "1/" + nines,
                                    nines + "/7", "-" + nines}) {
        const EntryResult r = Statement(text);
        EXPECT_EQ(r.code, 15) << text.size() << ": " << r.tree.substr(0, 40);
    }
}

// A typed number in E form reaches the top of the number range, past the
// exact integers' (about 4.9E611): the natural parse and the statement give
// the number, and only what lies beyond the range overflows.
TEST_F(EntryLine, NumbersInEFormReachTheTopOfTheRange) {
    const std::string exp = "\xEE\x03";  // the EXP key's mark
    struct Case {
        std::string text;
        int code;
        std::string tree;  // the natural parse's tree
    };
    const Case cases[] = {
        {"9.99999999999999" + exp + "999", 0, "9.99999999999999E999"},
        {"-9" + exp + "999", 0, "(#120 9E999)"},  // the minus sign negates
        {"9" + exp + "998", 0, "9E998"},
        {"5" + exp + "611", 0, "5E611"},
        {"1" + exp + "1000", 15, ""},
        {"-1" + exp + "1000", 15, ""},
    };
    for (const Case& c : cases) {
        const EntryResult natural = Run(c.text, EXTERN_PARSE_NATURAL);
        EXPECT_EQ(natural.code, c.code) << c.text;
        const EntryResult statement = Statement(c.text);
        EXPECT_EQ(statement.code, c.code) << c.text;
        if (c.code == 0) {
            EXPECT_EQ(natural.tree, c.tree) << c.text;
            EXPECT_NE(statement.tree, "null") << c.text;
        }
    }
    // Below the integers' limit a whole number stays exact.
    EXPECT_EQ(Run("1" + exp + "30", EXTERN_PARSE_NATURAL).tree, "1" + std::string(30, '0'));
}

// mod keeps a power's base from being evaluated with an inert wrapper; the
// printed result used to show it as a call of "unknown".
TEST_F(EntryLine, PrintedResultsShowNoWrappers) {
    alg_expr_node* tree = nullptr;
    int position = 0;
    ASSERT_EQ(extern_parseEx("mod(2^3,7)", &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1), 0);
    int code = 0;
    char* text = extern_as_string(tree, std::malloc, 0, &code);
    extern_delete(tree, std::free);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(std::string(text).find("unknown"), std::string::npos) << text;
    EXPECT_EQ(std::string(text).find("(2)"), std::string::npos) << text;
    std::free(text);
}

TEST_F(EntryLine, AStoreArrowStoresThePlainVariable) {
    EXPECT_EQ(Statement("7" + kStore + "a").tree, "7");
    EXPECT_EQ(Statement("a*2").tree, "14");
    EXPECT_EQ(Statement("x+1" + kStore + "f").tree, "(+ 1 x)");
    EXPECT_EQ(Statement("f").tree, "(+ 1 x)");
    // A value that still refers to its own target is a circular reference.
    EXPECT_EQ(Statement("y+1" + kStore + "y").code, 75);
}

// solve protects its variable for its own statement: the statements after
// it read the stored value again, and a student may solve as often as they
// like (the table of protected names filled after 255 solves, error 4).
// A caller's own protection of the same name before a statement still
// holds through it.
TEST_F(EntryLine, ASolvedVariableIsProtectedForItsOwnStatementOnly) {
    ASSERT_EQ(Statement("5" + kStore + "x").tree, "5");
    for (int i = 0; i < 300; ++i) {
        const EntryResult r = Statement("solve(2x+3=7,x)");
        ASSERT_EQ(r.code, 0) << "solve number " << i + 1;
    }
    EXPECT_EQ(Statement("x+1").tree, "6");
    ASSERT_EQ(Statement("solve(x^2-5x+6=0,x)").code, 0);
    EXPECT_EQ(Statement("2x").tree, "10");
    ASSERT_EQ(Statement("solve(2x+3=7,x)").code, 0);
    ASSERT_EQ(extern_protect_variable("x", nullptr), 0);
    EXPECT_EQ(Statement("x+1").tree, "(+ 1 x)");
    extern_unprotect_variable();
    EXPECT_EQ(Statement("x+1").tree, "6");
}

TEST_F(EntryLine, TheCallersTextIsNeverWritten) {
    for (const char* text : {"1+", "Pause", "", "1/3"}) {
        std::vector<char> buffer(text, text + std::strlen(text) + 1);
        alg_expr_node* tree = nullptr;
        int position = 0;
        extern_parseEx(buffer.data(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        extern_delete(tree, std::free);
        EXPECT_STREQ(buffer.data(), text);
    }
}

TEST_F(EntryLine, TheSpecialWordsNeedNoParser) {
    EXPECT_EQ(ParseOnly("No Solution").tree, "(#83)");
    EXPECT_EQ(ParseOnly("NO SOLUTION").tree, "(#83)");
    EXPECT_EQ(ParseOnly("Done").tree, "(#220)");
    EXPECT_EQ(ParseOnly("Identity").tree, "(#82)");
    EXPECT_EQ(ParseOnly("x+1").tree, "(+ x 1)");
}

TEST_F(EntryLine, AStatementsResultIsReadBackInDecimalMode) {
    SetGSETUP_FLAG(GSETUP_DECIMAL, 1);
    SetGSETUP_FLAG(GSETUP_ASSISTANT, 1);
    ASSERT_EQ(Statement("1").code, 0);
    // The printed result of the statement: integers and pi approximated.
    EXPECT_EQ(ParseOnly("2+\xEE\x04", 0).tree, "5.14159265358979");
    ASSERT_EQ(Statement("1").code, 0);
    // With fresh modes the text is new input.
    EXPECT_EQ(ParseOnly("2+\xEE\x04", 1).tree, "(+ 2 pi)");
}

TEST_F(EntryLine, AParseErrorAfterAStatementIsAnErrorResult) {
    ASSERT_EQ(Statement("1").code, 0);
    EntryResult r = ParseOnly("1+*2", 0);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.tree, "(err 2)");
    EXPECT_EQ(r.position, 2);
    // Only once: the statement's mark is gone now.
    r = ParseOnly("1+*2", 0);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.tree, "null");
}

TEST_F(EntryLine, ResultCodesBecomeResultNodes) {
    struct Case {
        int code;
        std::string tree;
    };
    const Case cases[] = {{18, "(#83)"}, {106, "(#220)"}, {251, "(#85)"}, {296, "(#212)"}, {297, "(#211)"}};
    for (const Case& c : cases) {
        int code = c.code;
        EXPECT_EQ(TextFree(check_error_after_eval(&code)), c.tree);
        EXPECT_EQ(code, 0);
    }
    int other = 2;
    EXPECT_EQ(check_error_after_eval(&other), nullptr);
    EXPECT_EQ(other, 2);
}

TEST_F(EntryLine, StringEscapes) {
    struct Case {
        std::string text;
        int mode;
        std::string escaped;
    };
    const Case cases[] = {
        {"a\"b\\c", 1, "a\\\"b\\\\c"},
        {"a\"b\\c", 2, "a\\\"b\\c"},
        {"a\\\"b", 0, "a\"b"},
        {"a\x05" "b", 0, "a\"b"},
        {"\xEE\"x\"", 1, "\xEE\"x\\\""},  // the second byte of a 2-byte character is left alone
    };
    for (const Case& c : cases) {
        alg_expr_node* t = alg_create_binary(TAG_LIST, exCreateString2(c.text.c_str()), Int("1"));
        alg_escape_string2(&t, c.mode);
        EXPECT_EQ(std::string(alg_string_of(t->first)), c.escaped) << c.text << " mode " << c.mode;
        alg_delete(t);
    }
}

TEST_F(EntryLine, ComplexResultsShowTheirUnit) {
    alg_expr_node* minusI = alg_add_one_nodes(Cx(Int("0"), Real("-1")));
    EXPECT_EQ(Text(minusI), "(* -1 (c 0 1))");
    alg_delete(minusI);
    // With a real part the value must stay: only the factor 1 is added.
    alg_expr_node* z = alg_add_one_nodes(Cx(Int("3"), Real("-1")));
    EXPECT_EQ(Text(z), "(* 1 (c 3 -1))");
    alg_delete(z);
}

TEST_F(EntryLine, GraphTextsBecomeFlatTrees) {
    int code = -1;
    unsigned char* flat = extern_str_to_flat("x^2", std::malloc, &code);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(TextFree(alg_unserialize(flat)), "(^ x 2)");
    std::free(flat);

    flat = extern_str_to_flat_list("{x,2*x,3*x}", std::malloc, &code, 2);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(TextFree(alg_unserialize(flat)), "(* 2 x)");
    std::free(flat);

    struct Case {
        std::string text;
        int code;
    };
    const Case checks[] = {{"x^2|x>0", 0}, {"x^2|a>0", 16}, {"x+a", 65}};
    for (const Case& c : checks) {
        flat = extern_str_to_flat_list(c.text.c_str(), std::malloc, &code, -1);
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(flat == nullptr, c.code != 0) << c.text;
        std::free(flat);
    }
    EXPECT_EQ(extern_str_to_flat("\xE0\xB6(m,l,u)", std::malloc, &code), nullptr);  // LU
    EXPECT_EQ(code, 2);
}

// A break at the n-th break test of a calculation (none while n is 0).
class BreakAt {
public:
    BreakAt() : saved(shellHooks().breakRequested), wasRunning(IsQuandrelRunning()) {
        SetQuandrelRunning(1);
        SysGlobalSet(kSysBusyPhase, 1);
        shellHooks().breakRequested = [] { return left > 0 && --left == 0; };
    }
    ~BreakAt() {
        left = 0;
        shellHooks().breakRequested = saved;
        SetQuandrelRunning(wasRunning);
        SysGlobalSet(kSysBusyPhase, 0);
        SysGlobalSet(kSysBreakSeen, 0);
    }
    BreakAt(const BreakAt&) = delete;
    BreakAt& operator=(const BreakAt&) = delete;
    void Arm(long n) {
        left = n;
        SysGlobalSet(kSysBreakSeen, 0);
    }
    static bool Broke() { return SysGlobalGet(kSysBreakSeen) != 0; }

private:
    static inline long left = 0;
    bool (*saved)();
    int wasRunning;
};

// Guards the caller's block of a graph text: a break may come at any break
// test of the conversion, the last ones while the flat tree is written into
// the block already taken from the caller's allocator. Every one must end
// the conversion with the break's code and no block, and give the block
// back (before, a break inside the writing lost it).
TEST_F(EntryLine, ABreakAnywhereInAGraphTextLosesNoBlock) {
    struct Case {
        const char* text;
        int index; // 0: a single function; else the list route's index
    };
    const Case cases[] = {{"4*x^2+9*x-36", 0}, {"{x,2*x+1,3*x^2}", 2}, {"x^2+1", -1}};
    BreakAt breakAt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int breaks = 0;
        for (long n = 1;; ++n) {
            ASSERT_LT(n, 10000) << "the conversion never ends unbroken";
            breakAt.Arm(n);
            int code = -1;
            unsigned char* flat = c.index ? extern_str_to_flat_list(c.text, std::malloc, &code, c.index)
                                          : extern_str_to_flat(c.text, std::malloc, &code);
            if (!BreakAt::Broke()) {
                EXPECT_EQ(code, 0);
                EXPECT_NE(flat, nullptr);
                std::free(flat);
                break;
            }
            ++breaks;
            EXPECT_EQ(code, 1) << "break at " << n;
            EXPECT_EQ(flat, nullptr) << "break at " << n;
            std::free(flat);
        }
        EXPECT_GT(breaks, 3);
    }
#ifdef ENTRY_LINE_LEAK_CHECK
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "a block was lost (see the leak report above)";
#endif
}

TEST_F(EntryLine, CheckedParsesAreNotEvaluated) {
    alg_expr_node* tree = nullptr;
    int position = 0;
    EXPECT_EQ(extern_parse_process("1+2", &tree, &position), 0);
    EXPECT_EQ(Text(tree), "(+ 1 2)");
    extern_delete(tree, std::free);
    EXPECT_EQ(extern_parse_process("", &tree, &position), 2);
    EXPECT_EQ(tree, nullptr);
    EXPECT_EQ(extern_parse_process("1+", &tree, &position), 2);
    EXPECT_EQ(extern_parse_process("No Solution", &tree, &position), 0);
    EXPECT_EQ(Text(tree), "(#83)");
    extern_delete(tree, std::free);
}

TEST_F(EntryLine, EvaluationOfOneEntry) {
    alg_expr_node* exact = extern_copy(Rat("1", "4"), std::malloc);
    alg_expr_node* r = extern_evaluate_process(extern_copy(exact, std::malloc), 0);
    EXPECT_EQ(Text(r), "1/4");
    extern_delete(r, std::free);
    r = extern_evaluate_process(exact, 1);
    EXPECT_EQ(Text(r), "2.5E-1");
    extern_delete(r, std::free);

    // LU may stand at the root only: there it runs (and refuses m, which
    // is no matrix), below it the entry is refused.
    const int raised = alg_run_guarded([&] {
        alg_expr_node* lu = N(TAG_LU, {Sym("m"), Sym("l"), Sym("u")});
        EXPECT_EQ(TextFree(alg_evaluate_process(lu, 0)), "(err 43)");
        alg_expr_node* below = N(TAG_PLUS, {N(TAG_LU, {Sym("m"), Sym("l"), Sym("u")}), Int("1")});
        EXPECT_EQ(TextFree(alg_evaluate_process(below, 0)), "(err 2)");
    });
    EXPECT_EQ(raised, 0);
}

} // namespace
