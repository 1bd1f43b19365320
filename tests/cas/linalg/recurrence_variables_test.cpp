// The recurrence solver's symbols: their types, the renaming of sequences
// and the search for a free summation index.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cas/kernel/Nodes.h"
#include "cas/linalg/RecurrenceVariables.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

using namespace castest;
using RecurrenceVariablesTest = CasTest;

namespace {

// Plus and Times build the node from the operands as given, with no evaluation, so Names meets the
// symbols in the order a test wrote them.
alg_expr_node* Plus(alg_expr_node* a, alg_expr_node* b) { return alg_create_binary_nonnumber(TAG_PLUS, a, b); }
alg_expr_node* Times(alg_expr_node* a, alg_expr_node* b) { return alg_create_binary_nonnumber(TAG_TIMES, a, b); }

// A symbol name is read up to eight bytes at most, so one that fills all eight without a closing
// zero is still copied correctly.
std::string NameOf(const alg_expr_node* s) { return std::string(alg_symbol_name(s), strnlen(alg_symbol_name(s), 8)); }

// The names of the symbols of a tree, in order.
std::string Names(const alg_expr_node* t) {
    if (t->tag == TAG_SYMBOL) return NameOf(t) + " ";
    // Numbers add nothing to the text. The test must come before the operands are read, since only
    // inner nodes are walked.
    if (alg_is_leaf(t)) return "";
    std::string s = Names(t->first);
    // The first operand hangs directly on the node and the others on a linked list, so both have
    // to be visited to get the symbols from left to right.
    for (const alg_link_node* c = t->rest; c; c = c->next) s += Names(c->operand);
    return s;
}

} // namespace

TEST_F(RecurrenceVariablesTest, InitialValueNames) {
    struct Case {
        const char* name;
        int secondOrder;
        int found, sequence, index;
    } cases[] = {
        {n_A0, 0, 1, 0, 0}, {n_A1, 0, 1, 0, 1}, {n_B0, 0, 1, 1, 0}, {n_B1, 0, 1, 1, 1}, {n_C0, 0, 1, 2, 0},
        {n_C1, 0, 1, 2, 1}, {n_A2, 0, 0, -1, -1}, {n_C2, 0, 0, -1, -1}, {n_A2, 1, 1, 0, 2}, {n_B2, 1, 1, 1, 2},
        {n_C2, 1, 1, 2, 2}, {n_An, 1, 0, -1, -1}, {n_nn, 1, 0, -1, -1}, {"a0", 1, 0, -1, -1},
    };
    for (const Case& c : cases) {
        // Both outputs start at -1, and the rows with found 0 expect -1 afterwards. n_A2 shows the
        // role of secondOrder: refused with 0, found with 1 as sequence 0, index 2.
        int sequence = -1, index = -1;
        EXPECT_EQ(alg_rec_vartype(c.secondOrder, c.name, &sequence, &index), c.found) << NameOf(Sym(c.name));
        EXPECT_EQ(sequence, c.sequence);
        EXPECT_EQ(index, c.index);
    }
}

TEST_F(RecurrenceVariablesTest, TypesOfSymbolsAndTrees) {
    // Which types each symbol has.
    struct Case {
        const char* name;
        // Position t in the string stands for type t. The row of n_nn has its ones at 0, 7 and 11,
        // so only those three checks may succeed.
        std::string types; // the types 0..18 it belongs to, as 0/1
    } cases[] = {
        //                  0123456789012345678
        {n_nn, /*      */ "1000000100010000000"},
        {n_An, /*      */ "1011100001100000000"},
        {n_An1, /*     */ "1011010001100000000"},
        {n_An2, /*     */ "1111001001110000000"},
        {n_Bn, /*      */ "1101000010101000000"},
        {n_Bn1, /*     */ "1101000010100100000"},
        {n_A0, /*      */ "1111000011110010000"},
        {n_B1, /*      */ "1111000011110000001"},
        {n_C2, /*      */ "1111000011110000000"},
        {"x", /*       */ "0000000000000000000"},
    };
    for (const Case& c : cases) {
        alg_expr_node* s = Sym(c.name);
        std::string types;
        for (int t = 0; t <= REC_TYPE_LAST; ++t) types += alg_rec_varcheck(s, t) ? '1' : '0';
        EXPECT_EQ(types, c.types) << NameOf(s);
        // A type one past the last is answered with 0 for the symbols in the table.
        EXPECT_EQ(alg_rec_varcheck(s, REC_TYPE_LAST + 1), 0);
        alg_delete(s);
    }
    // A name that starts with a character but goes on is a user's name.
    const char longer[8] = {'\xE4', '\x36', 'x', 0};
    // The whole name has to match, not just its first two bytes: the x behind them is enough to
    // make even type 0 fail.
    alg_expr_node* user = Sym(longer);
    EXPECT_EQ(alg_rec_varcheck(user, 0), 0);
    alg_delete(user);
    // In a tree: n alone is of types 0, 7 and 11 only.
    alg_expr_node* t = Plus(Times(Int("2"), Sym(n_nn)), Sym("x"));
    // A tree has a type when some symbol in it has it. The 2 and x add none, so the result equals
    // the row of n_nn above.
    std::string present;
    for (int t2 = 0; t2 <= REC_TYPE_LAST; ++t2) present += alg_is_exist_rec_vartype(t, t2) ? '1' : '0';
    EXPECT_EQ(present, "1000000100010000000");
    alg_delete(t);
    // A list without operands has no symbol to find, so the search must answer 0 rather than
    // follow a missing first operand.
    alg_expr_node* empty = alg_create_tagged(TAG_LIST, 0);
    EXPECT_EQ(alg_is_exist_rec_vartype(empty, 0), 0);
    alg_delete(empty);
}

TEST_F(RecurrenceVariablesTest, RenamingSequences) {
    const char longer[8] = {'\xE4', '\x36', 'x', 0};
    const std::string an(n_An), bn(n_Bn), cn(n_Cn), an1(n_An1), an2(n_An2), b0(n_B0), a0(n_A0), user(longer);
    // a[n] + 2 b[n] + a[0] + the user's name
    auto tree = [&] {
        return Plus(Plus(Sym(n_An), Times(Int("2"), Sym(n_Bn))), Plus(Sym(n_A0), Sym(longer)));
    };
    alg_expr_node* t = tree();
    // Mode 1 exchanges a and b in one pass, initial values included. Renaming a to b and then b to
    // a would leave a single letter; here a second call restores the tree.
    alg_swap_var(&t, 1);
    EXPECT_EQ(Names(t), bn + " " + an + " " + b0 + " " + user + " ");
    alg_swap_var(&t, 1);
    EXPECT_EQ(Names(t), an + " " + bn + " " + a0 + " " + user + " ");
    // The same tree is carried on, so each expectation builds on the last. Mode 2 turns a into c
    // and leaves b alone; mode 3 then exchanges b and c.
    alg_swap_var(&t, 2);
    EXPECT_EQ(Names(t), cn + " " + bn + " " + std::string(n_C0) + " " + user + " ");
    alg_swap_var(&t, 3);
    EXPECT_EQ(Names(t), bn + " " + cn + " " + std::string(n_B0) + " " + user + " ");
    // A mode outside those used here, 7, leaves the tree as it was.
    alg_swap_var(&t, 7);
    EXPECT_EQ(Names(t), bn + " " + cn + " " + std::string(n_B0) + " " + user + " ");
    alg_delete(t);
    // One-way renamings after a shift of n.
    struct Shift {
        int mode;
        const char* from;
        const char* to;
    } shifts[] = {{4, n_An1, n_An}, {5, n_An2, n_An}, {6, n_An2, n_An1}, {4, n_An, n_An}};
    for (const Shift& s : shifts) {
        alg_expr_node* x = Times(Int("3"), Sym(s.from));
        alg_swap_var(&x, s.mode);
        EXPECT_EQ(Names(x), std::string(s.to) + " ") << s.mode;
        alg_delete(x);
    }
}

TEST_F(RecurrenceVariablesTest, FreeSummationIndex) {
    // The search hands back a symbol that the caller must delete. Its name is copied into a string
    // first, so it outlives both the tree and the symbol.
    auto search = [](alg_expr_node* tree) {
        alg_expr_node* s = nullptr;
        alg_non_use_variable_search2(tree, &s);
        alg_delete(tree);
        const std::string name = NameOf(s);
        alg_delete(s);
        return name;
    };
    EXPECT_EQ(search(Sym(n_nn)), "k");
    // k is the first choice, and x follows once k is taken. With y and z gone as well, the search
    // turns to a.
    EXPECT_EQ(search(Plus(Sym("k"), Sym("n"))), "x");
    alg_expr_node* kxyz = Plus(Plus(Sym("k"), Sym("x")), Plus(Sym("y"), Sym("z")));
    EXPECT_EQ(search(kxyz), "a");
    // Every letter of the search and k0 to k8 taken: k9; k9 too: "0".
    auto crowded = [](bool withK9) {
        alg_expr_node* t = alg_create_tagged(TAG_LIST, 0);
        for (char c = 'a'; c <= 'z'; ++c) {
            const char name[2] = {c, 0};
            // n is left out of the tree, yet the search is expected to return k9, so n is not
            // offered as an index even when it is free.
            if (c != 'n') alg_append(t, Sym(name));
        }
        for (char d = '0'; d <= (withK9 ? '9' : '8'); ++d) {
            const char name[3] = {'k', d, 0};
            alg_append(t, Sym(name));
        }
        return t;
    };
    EXPECT_EQ(search(crowded(false)), "k9");
    EXPECT_EQ(search(crowded(true)), "0");
}
