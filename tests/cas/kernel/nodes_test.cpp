/*
 * Checks how expression nodes are built, linked, copied, flagged and freed. A node holds its first
 * operand itself and the others in a chain of link cells, and many checks look at that chain
 * directly as well as at the printed text. Builders take over the operands passed to them, so a
 * test deletes the root of a tree and not its parts. Leaves carry their own payloads (integers,
 * reals, symbols and strings), and failures while making them come back as error nodes or are
 * raised.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Constants.h"

using namespace castest;
using NodesTest = CasTest;

TEST_F(NodesTest, AppendAndPrependKeepOperandOrder) {
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    alg_append(sum, Sym("a"));
    EXPECT_EQ(sum->rest, nullptr);  // the first operand sits in the node
    alg_append(sum, Sym("b"));
    alg_append(sum, Sym("c"));
    EXPECT_EQ(sum->count, 3);
    EXPECT_EQ(Text(sum), "(+ a b c)");
    alg_prepend(sum, Sym("z"));
    EXPECT_EQ(Text(sum), "(+ z a b c)");
    EXPECT_EQ(Text(alg_last(sum)), "c");
    // Operands count from 1, so after z was put in front the third one is b.
    EXPECT_EQ(Text(alg_operand(sum, 3)), "b");
    // Recounts the operands from the chain; the result must agree with the count that appending
    // and prepending kept up to date.
    alg_compute_length(sum);
    EXPECT_EQ(sum->count, 4);
    alg_delete(sum);

    alg_expr_node* six = alg_create_tagged(TAG_LIST, 0);
    // Seven elements, so the sixth is not also the last.
    for (int i = 1; i <= 7; ++i) alg_append(six, Int(std::to_string(i)));
    EXPECT_EQ(Text(alg_sixth(six)), "6");
    // The first operand moves out of the node into a cell of its own and the node is consumed.
    // What remains is a bare chain, which alg_delete_rest frees.
    alg_link_node* cell = alg_link_from_expression(six);  // the node is gone
    EXPECT_EQ(Text(cell->operand), "1");
    EXPECT_EQ(Text(alg_last_node(cell)->operand), "7");
    alg_delete_rest(cell);
}

// Guards against the appender losing its place: it starts from a list of
// any length, and the chain it builds reads back in order to its last cell.
TEST_F(NodesTest, AppenderContinuesAnyList) {
    // The starting lengths cover an empty list, one whose single operand sits in the node without
    // any cell, and lists that already have a chain to continue.
    for (int start = 0; start <= 3; ++start) {
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        std::string want = "(list";
        for (int i = 1; i <= start; ++i) {
            alg_append(list, Int(std::to_string(i)));
            want += " " + std::to_string(i);
        }
        alg_appender out(list);
        for (int i = start + 1; i <= start + 4; ++i) {
            out.add(Int(std::to_string(i)));
            want += " " + std::to_string(i);
        }
        alg_append(list, Sym("z"));  // a plain append after it still finds the end
        // Four elements through the appender and one plain append: from an empty list that makes
        // 5.
        EXPECT_EQ(list->count, start + 5);
        EXPECT_EQ(Text(list), want + " z)");
        EXPECT_EQ(Text(alg_last(list)), "z");
        alg_delete(list);
    }
}

TEST_F(NodesTest, FlattenMergesNestedNodesOfTheSameTag) {
    alg_expr_node* inner = alg_create_tagged(TAG_PLUS, 0);
    for (const char* n : {"b", "c", "d"}) alg_append(inner, Sym(n));
    // A sum with a single operand is merged like a longer one, while the product has another tag
    // and stays whole. The result has six operands: a, b, c, d, e and the product.
    alg_expr_node* single = alg_create_unary(TAG_PLUS, Sym("e"));
    alg_expr_node* product = alg_create_binary(TAG_TIMES, Sym("f"), Sym("g"));
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    alg_append(sum, Sym("a"));
    alg_append(sum, inner);
    alg_append(sum, single);
    alg_append(sum, product);
    alg_flatten(sum);
    EXPECT_EQ(Text(sum), "(+ a b c d e (* f g))");
    EXPECT_EQ(sum->count, 6);
    // The merged inner sums no longer exist on their own, so deleting the outer sum is enough.
    alg_delete(sum);
    alg_expr_node* leaf = Int("4");
    // A leaf has nothing to merge and is returned as the same node.
    EXPECT_EQ(alg_flatten(leaf), leaf);
    alg_delete(leaf);
}

TEST_F(NodesTest, CopiesAreDeepAndKeepLeafPayloads) {
    alg_expr_node* sym = Sym("longname9");
    // A symbol keeps eight characters, so the 9 is dropped. The length is given explicitly because
    // a full name need not end in a zero byte.
    EXPECT_EQ(std::string(alg_symbol_name(sym), 8), "longname");
    alg_symbol_assumptions(sym) = ALG_ASSUME_POSITIVE;
    alg_expr_node* str = exCreateString2("");
    // An empty text is kept as a null payload, and the copy further down must keep it that way.
    EXPECT_EQ(str->first, nullptr);
    alg_expr_node* tree = alg_create_tagged(TAG_LIST, 0);
    alg_append(tree, sym);
    alg_append(tree, str);
    alg_append(tree, Real("-2.5"));
    // Thirty digits do not fit a machine integer, so the copy has to duplicate the digits too.
    alg_append(tree, Int("123456789012345678901234567890"));
    tree->flags = ALG_KEEP_FORM;
    alg_expr_node* copy = alg_copy(tree);
    alg_delete(tree);  // the copy shares nothing
    EXPECT_EQ(Text(copy), "(list longname \"\" -2.5 123456789012345678901234567890)");
    EXPECT_EQ(copy->flags, ALG_KEEP_FORM);
    EXPECT_EQ(alg_symbol_assumptions(copy->first), ALG_ASSUME_POSITIVE);
    EXPECT_EQ(alg_operand(copy, 2)->first, nullptr);
    // Copies the node alone: the count of 4 comes along but the operands do not.
    alg_expr_node* shell = alg_copy_node(copy);
    EXPECT_EQ(shell->count, 4);
    EXPECT_EQ(shell->first, nullptr);
    // The count is set to match the missing operands before the node is deleted.
    shell->count = 0;
    alg_delete(shell);
    alg_delete(copy);
    EXPECT_EQ(alg_copy(nullptr), nullptr);
    EXPECT_EQ(alg_copy_string(""), nullptr);
    EXPECT_EQ(string_len(nullptr), 0);
}

TEST_F(NodesTest, StringLeaves) {
    struct Case { const char* in; const char* out; bool nullPayload; };
    // Surrounding quotes are removed when present, and both the empty text and the empty pair of
    // quotes end up without a payload.
    const Case cases[] = {{"\"abc\"", "abc", false}, {"abc", "abc", false}, {"", "", true},
                          {"\"\"", "", true}, {"\"", "", true}};  // a lone quote gives the empty text
    for (const Case& c : cases) {
        alg_expr_node* s = exCreateString(c.in);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->tag, TAG_STRING);
        EXPECT_EQ(s->flags, ALG_FINAL);
        EXPECT_EQ(s->first == nullptr, c.nullPayload) << c.in;
        EXPECT_EQ(Text(s), std::string("\"") + c.out + "\"") << c.in;
        alg_delete(s);
    }
    EXPECT_EQ(exCreateString(nullptr), nullptr);
    EXPECT_EQ(exCreateString2(nullptr), nullptr);
    alg_expr_node* d = exCreateDirect("\"Disp 1\"");
    EXPECT_EQ(d->tag, TAG_DIRECT);
    EXPECT_EQ(d->flags, ALG_FINAL);
    // The direct node wraps a string node as its first operand; the quotes shown come from
    // printing that string.
    EXPECT_EQ(Text(d->first), "\"Disp 1\"");
    alg_delete(d);
}

TEST_F(NodesTest, CreatorsSetTheNumericFlag) {
    alg_expr_node* a = alg_create_binary(TAG_PLUS, Int("1"), Sym("x"));
    EXPECT_FALSE(alg_is_numeric_flag(a));
    // The flag is set when both operands are numeric. One symbol, or a null operand as in the next
    // case, leaves it clear.
    alg_expr_node* b = alg_create_binary(TAG_PLUS, Int("1"), Real("2"));
    EXPECT_TRUE(alg_is_numeric_flag(b));
    alg_expr_node* c = alg_create_binary(TAG_PLUS, Int("1"), nullptr);
    EXPECT_FALSE(alg_is_numeric_flag(c));
    // These two creators set the flag by their name and ignore the operand: a symbol is marked
    // numeric, and the integer 2 is not.
    alg_expr_node* d = alg_create_unary_number(TAG_SIN, Sym("x"));
    EXPECT_TRUE(alg_is_numeric_flag(d));
    alg_expr_node* e = alg_create_unary_nonnumber(TAG_SIN, Int("2"));
    EXPECT_FALSE(alg_is_numeric_flag(e));
    alg_expr_node* k = alg_create_unary(TAG_CONST, Int("1"));
    alg_compute_numeric_flag(k);
    EXPECT_FALSE(alg_is_numeric_flag(k));  // const is never numeric
    for (alg_expr_node* n : {a, b, c, d, e, k}) alg_delete(n);
    EXPECT_EQ(TextFree(alg_default_var()), "x");
    EXPECT_EQ(TextFree(alg_default_2nd_var()), "y");
    EXPECT_EQ(TextFree(alg_single_letter_variable('q')), "q");
    // A zero letter makes a symbol with an empty name, the same text as a blank.
    EXPECT_EQ(TextFree(alg_single_letter_variable(0)), "");
    EXPECT_EQ(TextFree(alg_create_blank()), "");
}

TEST_F(NodesTest, IntegerCreationChecksTheStatus) {
    alg_expr_node* n = alg_from_long(-100000);
    EXPECT_EQ(n->flags, ALG_FINAL | ALG_NUMERIC);
    // 100000 is 0x0186A0, which takes three base-256 digits; the sign is not counted.
    EXPECT_EQ(n->count, 3);  // the digit count
    EXPECT_EQ(TextFree(n), "-100000");
    ip_integer* o = ip_new(1);
    o->digit[0] = 1;
    ip_set_overflow(o);
    // The creator consumes its integer, so it gets a copy and o remains for the next call. Here
    // the overflow becomes an error node, whereas exCreateInteger raises the same code 15, which
    // the guarded run catches.
    EXPECT_EQ(TextFree(exCreatePureInteger(ip_copy(o))), "(err 15)");
    EXPECT_EQ(alg_run_guarded([&] { exCreateInteger(o); }), 15);
    ip_integer* bad = ip_integer_from_byte(3);
    bad->flags = 2 << 1;  // a status other than overflow
    EXPECT_EQ(TextFree(exCreateInteger(bad)), "(err 251)");
    // 255 and -32768 are the ends of their ranges: the byte is taken as unsigned and the short as
    // signed.
    EXPECT_EQ(TextFree(alg_from_byte(255)), "255");
    EXPECT_EQ(TextFree(alg_from_short(-32768)), "-32768");
    ip_integer* x = Big("77");
    // The copying creator leaves x with the caller, which is why x is deleted at the end.
    EXPECT_EQ(TextFree(exCreateIntegerCopy(x)), "77");
    EXPECT_EQ(DecFree(ip_integer_from_expression(Int("-9"))), "-9");
    ip_delete(x);
}

TEST_F(NodesTest, IntegersFromReals) {
    struct Case { const char* real; const char* text; };
    // The fraction is cut off towards zero, so -12.9 gives -12 and not -13. 32767 is the largest
    // signed 16-bit value, and 40000 lies beyond it.
    const Case cases[] = {{"12", "12"}, {"-12.9", "-12"}, {"32767", "32767"}, {"40000", "40000"},
                          {"-1E15", "-1000000000000000"}};
    for (const Case& c : cases) {
        alg_expr_node* n = nullptr;
        ASSERT_EQ(alg_run_guarded([&] { n = alg_from_real(bcdtest::X(c.real)); }), 0) << c.real;
        EXPECT_EQ(TextFree(n), c.text) << c.real;
    }
    // 40000 takes the big-integer path: two base-256 digits.
    alg_expr_node* big = alg_from_real(bcdtest::X("40000"));
    EXPECT_EQ(big->count, 2);
    alg_delete(big);
    EXPECT_EQ(TextFree(alg_from_real(bcdtest::X("1E700"))), "(err 15)");
    EXPECT_EQ(TextFree(alg_from_real(bcdtest::X("1.5E611"))), "(err 15)");
    // 1E611 still fits, exactly: 254 base-256 digits.
    alg_expr_node* edge = alg_from_real(bcdtest::X("1E611"));
    EXPECT_EQ(edge->tag, TAG_INTEGER);
    EXPECT_EQ(edge->count, 254);
    EXPECT_EQ(Text(edge), "1" + std::string(611, '0'));
    alg_delete(edge);
}

TEST_F(NodesTest, RealsAndTheirSpecialKinds) {
    struct Case { const char* value; const char* text; };
    // Special reals turn into nodes: the truth values into errors 296 and 297, infinities into
    // signed infinity nodes, undefined into error 251. Of the error codes tried here 17 is kept,
    // while 0, 3 and 31 become 33.
    const Case cases[] = {{"true", "(err 296)"}, {"false", "(err 297)"}, {"+inf", "(inf 1)"}, {"-inf", "(inf -1)"},
                          {"undef", "(err 251)"}, {"err17", "(err 17)"}, {"err0", "(err 33)"},
                          {"err3", "(err 33)"}, {"err31", "(err 33)"}, {"-4.25", "-4.25"}};
    for (const Case& c : cases) EXPECT_EQ(TextFree(exCreateReal(bcdtest::X(c.value))), c.text) << c.value;
    alg_expr_node* r = exCreateReal(bcdtest::X("0.5"));
    EXPECT_EQ(r->flags, ALG_FINAL | ALG_NUMERIC);
    EXPECT_EQ(bcdtest::hex(alg_real_of(r)), "050000000000000000009909");
    alg_delete(r);
    EXPECT_EQ(TextFree(exCreateRealComplex(bcdtest::X("1"), bcdtest::X("-2"))), "(c 1 -2)");
}

TEST_F(NodesTest, SymbolAssumptions) {
    alg_expr_node* t = alg_create_binary(TAG_PLUS, Sym("x"), alg_create_binary(TAG_TIMES, Sym("y"), Sym("x")));
    alg_expr_node* x = Sym("x");
    alg_set_symb_positive(t, x, 1);
    EXPECT_EQ(alg_symbol_assumptions(t->first), ALG_ASSUME_REAL | ALG_ASSUME_POSITIVE);
    // The path leads through the product, the second operand of the sum, to its second factor.
    // Both occurrences of x are marked, however deep they lie.
    EXPECT_EQ(alg_symbol_assumptions(t->rest->operand->rest->operand), ALG_ASSUME_REAL | ALG_ASSUME_POSITIVE);
    EXPECT_EQ(alg_symbol_assumptions(t->rest->operand->first), 0);  // y is left alone
    alg_set_symb_negative(t, x, 1);
    // Marking x negative removes the positive mark and keeps the real one, so the two signs do not
    // stand together.
    EXPECT_EQ(alg_symbol_assumptions(t->first), ALG_ASSUME_REAL | ALG_ASSUME_NEGATIVE);
    alg_set_symb_negative(t, x, 0);
    // Clearing the sign also removes the real mark that setting it had added.
    EXPECT_EQ(alg_symbol_assumptions(t->first), 0);
    alg_set_symb_real(t, x, 1);
    EXPECT_EQ(alg_symbol_assumptions(t->first), ALG_ASSUME_REAL);
    alg_set_symb_positive(t, x, 0);
    EXPECT_EQ(alg_symbol_assumptions(t->first), 0);
    alg_expr_node* notSymbol = Int("1");
    // An integer in place of the symbol and a null tree are both accepted and change nothing.
    alg_set_symb_real(t, notSymbol, 1);
    alg_set_symb_real(nullptr, x, 1);
    EXPECT_EQ(alg_symbol_assumptions(t->first), 0);
    for (alg_expr_node* n : {t, x, notSymbol}) alg_delete(n);
}

TEST_F(NodesTest, TreesLiveInTheHeapPools) {
    heap_set_checked(false);  // the pools, whatever mode the run asks for
    alg_expr_node* n = alg_from_byte(7);
    EXPECT_TRUE(MemPoolContains(&g_cas.heap.nodePool, n));
    alg_delete(n);
    alg_expr_node* pair = alg_create_binary(TAG_LIST, Int("1"), Int("2"));
    // The second operand hangs on a link cell, which comes from a pool separate from that of the
    // nodes.
    EXPECT_TRUE(MemPoolContains(&g_cas.heap.linkPool, pair->rest));
    alg_delete(pair);
}
