#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FunctionCalls.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/UserFunctions.h"
#include "cas/kernel/Variables.h"
#include "cas/support/CasTestText.h"
#include "cas/support/ParseFixture.h"
#include "cas/support/StartedCasFixture.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"

using namespace castest;

// A started CAS over an empty main memory, in radians and exact mode.
class VarTest : public StartedCasTest {
protected:
    static int Guarded(void (*body)()) { return alg_run_guarded(body); }
};

TEST_F(VarTest, ProtectionTableLimits) {
    char name[4] = "p00";
    for (int i = 0; i < CAS_PROTECT_ENTRIES; ++i) {
        name[1] = static_cast<char>('0' + i / 10);
        name[2] = static_cast<char>('0' + i % 10);
        alg_increment_protection(name);
    }
    EXPECT_EQ(Guarded([] { alg_increment_protection("one_more"); }), 4);
    // Removing a name from the middle keeps the later ones.
    EXPECT_EQ(alg_decrement_protection("p20"), 1);
    EXPECT_EQ(alg_check_string_protection("p20"), 0);
    EXPECT_EQ(alg_check_string_protection("p21"), 1);
    EXPECT_EQ(alg_check_string_protection("p51"), 1);
    alg_increment_protection("late");
    EXPECT_EQ(alg_check_string_protection("late"), 1);
    init_variable_protection();
    EXPECT_EQ(alg_check_string_protection("p00"), 0);
    // Counts nest; a count past 255 is refused.
    alg_increment_protection("n");
    alg_increment_protection("n");
    EXPECT_EQ(alg_decrement_protection("n"), 0);
    EXPECT_EQ(alg_is_variable_unprotected("n"), 0);
    EXPECT_EQ(alg_decrement_protection("n"), 1);
    for (int i = 0; i < 255; ++i) alg_increment_protection("c");
    EXPECT_EQ(Guarded([] { alg_increment_protection("c"); }), 4);
    // A key longer than an entry is refused rather than cut.
    EXPECT_EQ(Guarded([] { alg_increment_protection("abcdefghabcdefghabcdefghabcdefgh"); }), 4);
}

TEST_F(VarTest, KeysOfFunctionNames) {
    struct Case {
        const char* direct;
        const char* key;
        const char* folder;
        const char* name;
        int result;
    };
    const Case cases[] = {
        {"main\\f", "main$f", "main", "f", 1},
        {"abcdefghijk\\lmnopqrstuv", "abcdefgh$lmnopqrs", "abcdefgh", "lmnopqrs", 1},  // cut to 8 each
        {"plain", "plain", "", "plain", 1},
        {"main\\", "main$", "main", "", 0},  // a backslash at the end names nothing
        {"", "", "", "", 0},
    };
    for (const Case& c : cases) {
        alg_expr_node* d = exCreateDirect(c.direct);
        char key[CAS_PROTECT_NAME_SIZE], folder[9], name[9];
        EXPECT_EQ(change_direct_to_string(d, key, folder, name), c.result) << c.direct;
        EXPECT_STREQ(key, c.key);
        EXPECT_STREQ(folder, c.folder);
        EXPECT_STREQ(name, c.name);
        alg_delete(d);
    }
    char key[CAS_PROTECT_NAME_SIZE], folder[9], name[9];
    alg_expr_node* mark = N(TAG_DERIV2_MARK, {Sym("g")});
    EXPECT_EQ(change_direct_to_string(mark, key, folder, name), 1);
    EXPECT_STREQ(key, "g''");
    alg_delete(mark);
}

TEST_F(VarTest, ProtectAndUnprotectNodes) {
    // Protecting a list protects each symbol; a system variable refuses the
    // whole node and takes back what was raised.
    alg_expr_node* r = alg_protect_main(N(TAG_PROTECT, {Sym("e"), N(TAG_LIST, {Sym("a"), Sym("b")})}));
    EXPECT_EQ(TextFree(r), "e");
    EXPECT_EQ(alg_check_string_protection("a") + alg_check_string_protection("b"), 2);
    r = alg_unprotect_main(N(TAG_UNPROTECT, {Sym("e"), N(TAG_LIST, {Sym("a"), Sym("b")})}));
    EXPECT_EQ(TextFree(r), "e");
    EXPECT_EQ(alg_check_string_protection("a") + alg_check_string_protection("b"), 0);
    r = alg_protect_main(N(TAG_PROTECT, {Sym("e"), N(TAG_LIST, {Sym("c"), Sym("y1")})}));
    EXPECT_EQ(TextFree(r), "(err 35)");
    EXPECT_EQ(alg_check_string_protection("c"), 0);
    // Fresh variables skip what is taken: capitals first, then small
    // letters without e and i.
    alg_expr_node* all = alg_create_tagged(TAG_LIST, 0);
    for (char c = 'A'; c <= 'Z'; ++c) {
        const char n[2] = {c, 0};
        alg_append(all, Sym(n));
    }
    std::string got;
    std::vector<alg_expr_node*> fresh;
    for (int i = 0; i < 8; ++i) {
        fresh.push_back(alg_tentative_var(all));
        got += Text(fresh.back());
    }
    EXPECT_EQ(got, "abcdfghj");
    for (alg_expr_node* f : fresh) alg_del_tentative_var(f);
    EXPECT_EQ(alg_check_string_protection("a"), 0);
    alg_delete(all);
}

TEST_F(VarTest, RecallOfStoredValues) {
    Store("x", Int("5"));
    EXPECT_EQ(Eval(N(TAG_PLUS, {Sym("x"), Int("1")})), "6");
    // A value that names its own variable comes back as it is.
    Store("w", N(TAG_PLUS, {Sym("w"), Int("1")}));
    EXPECT_EQ(Eval(Sym("w")), "(+ w 1)");
    // A stored value is evaluated with the current values of its symbols.
    Store("u", N(TAG_TIMES, {Int("2"), Sym("x")}));
    EXPECT_EQ(Eval(Sym("u")), "10");
    // A protected name stays; so does an undefined one, which the letter
    // cache then remembers.
    alg_increment_protection("x");
    EXPECT_EQ(Eval(Sym("x")), "x");
    alg_decrement_protection("x");
    EXPECT_EQ(Eval(Sym("q")), "q");
    EXPECT_EQ(g_cas.variables.undefinedLetter[26 + ('q' - 'a')], 1);
    // Output as it is: nothing recalled.
    set_output_as_is_flag(1);
    EXPECT_EQ(Eval(Sym("x")), "x");
    set_output_as_is_flag(0);
}

TEST_F(VarTest, TooLargeTreesAreRefusedNotStoredEmpty) {
    Store("big", Int("1"));
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    const std::string text(8000, 'k');
    for (int i = 0; i < 10; ++i) alg_append(list, exCreateString(text.c_str()));
    alg_expr_node* name = Sym("big");
    EXPECT_EQ(store_as_variable(list, name), 4);
    alg_delete(name);
    EXPECT_EQ(Eval(Sym("big")), "1");  // the old value is still there
}

TEST_F(VarTest, Answers) {
    EXPECT_EQ(TextFree(alg_ans_top()), "0");  // no answer stored
    ASSERT_EQ(store_answer("ERROR: Syntax"), 0);
    EXPECT_EQ(TextFree(alg_ans_top()), "(err 2)");
}

TEST_F(VarTest, ElementsOfListsAndMatrices) {
    Store("a", N(TAG_LIST, {Int("10"), Int("20"), Int("30")}));
    Store("m", N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1"), Int("2")}), N(TAG_MATRIX, {Int("3"), Int("4")})}));
    auto element = [](const char* base, std::initializer_list<alg_expr_node*> idx) {
        alg_expr_node* args = Args({Sym(base)});
        for (alg_expr_node* i : idx) alg_append(args, i);
        return Eval(alg_function_from_tag_and_args_with_default(TAG_ELEMENT, args, 1));
    };
    EXPECT_EQ(element("a", {Int("2")}), "20");
    EXPECT_EQ(element("a", {Real("3")}), "30");  // an integer-valued real index
    EXPECT_EQ(element("a", {Int("0")}), "(err 16)");
    EXPECT_EQ(element("a", {Int("4")}), "(err 16)");
    EXPECT_EQ(element("a", {Sym("k")}), "(err 16)");
    EXPECT_EQ(element("a", {Int("1"), Int("1")}), "(err 45)");
    EXPECT_EQ(element("m", {Int("2"), Int("1")}), "3");
    EXPECT_EQ(element("m", {Int("1"), Int("0")}), "(err 16)");
    EXPECT_EQ(element("m", {Int("3"), Int("1")}), "(err 16)");
    EXPECT_EQ(element("m", {Int("1")}), "(err 45)");
    EXPECT_EQ(element("nothing", {Int("1")}), "(err 43)");
    // The element call leaves no protection behind.
    EXPECT_EQ(alg_check_string_protection("a"), 0);
    // Chains of logical operators are indexed by their leaves.
    alg_expr_node* chain = N(TAG_AND, {Sym("p"), N(TAG_OR, {Sym("q"), Sym("r")})});
    EXPECT_EQ(TextFree(alg_search_logical_element(chain, 3)), "r");
    EXPECT_EQ(alg_search_logical_element(chain, 4), nullptr);
    EXPECT_EQ(TextFree(alg_element_main(N(TAG_ELEMENT, {chain, Int("2")}), 0)), "q");
    // Storing into a literal is refused.
    EXPECT_EQ(TextFree(alg_element_main(N(TAG_ELEMENT, {N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1")})}), Int("1"),
                                                        Int("1"), Int("9")}),
                                        0)),
              "(err 43)");
}

namespace {
// Stands in for the derivative rule: d/dx of a·x^2 is 2·a·x.
alg_expr_node* fakeDerivative(alg_expr_node* n) {
    if (n->tag != TAG_DIFF) return nullptr;
    alg_delete(n);
    alg_expr_node* p = alg_create_tagged(TAG_TIMES, 0);
    alg_append(p, alg_from_byte(2));
    alg_append(p, exCreateSymbol("a"));
    alg_append(p, exCreateSymbol("x"));
    return p;
}
int g_xProtectedInside = -1;
alg_expr_node* watchX(alg_expr_node* n) {
    if (n->tag == TAG_DIFF) g_xProtectedInside = alg_check_string_protection("x");
    return fakeDerivative(n);
}
} // namespace

TEST_F(VarTest, ApproximationKeepsBoundVariablesSymbolic) {
    Store("x", Int("3"));
    // The integrand changes, so it is evaluated again; its bound x must not
    // become the stored 3 meanwhile.
    alg_expr_node* integral = N(TAG_INTEGRAL, {N(TAG_PLUS, {Sym("x"), Rat("1", "2")}), Sym("x")});
    EXPECT_EQ(TextFree(alg_approximate(integral)), "(#35 (+ 5E-1 x) x)");
    EXPECT_EQ(alg_is_variable_unprotected("x"), 1);
    // Outside such an operator x is recalled as usual.
    EXPECT_EQ(TextFree(alg_approximate(N(TAG_PLUS, {Sym("x"), Rat("1", "2")}))), "3.5");
}

TEST_F(VarTest, BoundVariablesStaySymbolicUntilReleased) {
    Store("x", Int("5"));
    alg_expr_node* call = alg_function_from_name(
        "diff", Args({N(TAG_TIMES, {Sym("a"), N(TAG_POWER, {Sym("x"), Int("2")})}), Sym("x")}));
    g_xProtectedInside = -1;
    alg_set_evalnode_callback(watchX);
    alg_expr_node* r = alg_evaluate(call);
    EXPECT_EQ(g_xProtectedInside, 1);
    // The derivative was taken in x; the stored 5 comes in after the release.
    EXPECT_EQ(TextFree(r), "(* 10 a)");
    EXPECT_EQ(alg_check_string_protection("x"), 0);
}

TEST_F(VarTest, FolderAndIndirectNamesReadMainMemoryWhenParsed) {
    char current[9] = {};
    BMCSGetCurrentFolder(current, nullptr, nullptr);
    const std::string folder(current, strnlen(current, 8));
    Store("a", Int("7"));
    Store("lst", N(TAG_LIST, {Int("10"), Int("20")}));
    Store("s", exCreateString2("a"));
    Store("sf", exCreateString2((folder + "\\lst").c_str()));
    Store("empty", exCreateString2(""));
    Store("num", Int("3"));
    Store("long", exCreateString2("abcdefghij\\abcdefghi"));

    struct Case {
        std::string text;
        std::string tree;
        int raised;
    };
    const Case cases[] = {
        {folder + "\\a", "7", 0},
        {folder + "\\lst[2]", "(#166 (list 10 20) 2)", 0},
        {folder + "\\missing", "null", 65},
        // A name without a folder stays a symbol, recalled when evaluated.
        {"#s", "a", 0},
        {"#sf", "(list 10 20)", 0},
        {"#empty", "(err 38)", 0},
        {"#num", "(err 32)", 0},
        {"#long", "null", 39},
        {"#" + folder + "\\s", "a", 0},
        {"#nothing", "null", 65},
    };
    for (const Case& c : cases) {
        const castest::ParseResult r = castest::Parse(c.text);
        EXPECT_EQ(r.raised, c.raised) << c.text;
        if (!c.raised) {
            EXPECT_EQ(r.code, 0) << c.text;
            EXPECT_EQ(r.tree, c.tree) << c.text;
        }
    }
}
