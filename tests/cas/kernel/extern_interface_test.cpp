/*
 * Exercises the calls through which code outside the CAS heap passes trees in and gets results
 * back in memory of its own. A typical test builds a tree on the CAS heap, moves it out with
 * Owned, makes the call and reads the result with Take. The two kinds of tree must not be mixed:
 * heap trees go to alg_delete, caller-owned ones to extern_delete with the release function that
 * matches their allocator. Arguments mostly stay with the caller, but extern_apply and its
 * variants consume theirs. A failure comes back as null, an error node or a code, unless an outer
 * guarded frame is there to receive it.
 */
#include "cas/kernel/ExternInterface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/Protection.h"
#include "cas/support/NumericFixture.h"

using namespace castest;
using bcdtest::T;
using bcdtest::X;

namespace {

class ExternInterface : public NumericTest {
protected:
    // A caller-owned copy of a CAS-heap tree (which is freed).
    static alg_expr_node* Owned(alg_expr_node* t) {
        // The copy has to come before the delete, because it reads the heap tree. Afterwards t is
        // gone and only the copy may be used.
        alg_expr_node* c = extern_copy(t, std::malloc);
        alg_delete(t);
        return c;
    }
    // Text of a caller-owned tree, which is released.
    static std::string Take(alg_expr_node* t) {
        // The text is taken while the tree still exists; the caller must not touch t again.
        std::string s = Text(t);
        extern_delete(t, std::free);
        return s;
    }
    // Leaves no room in the CAS heap (general heap and both pools), so that
    // the next calculation runs out of memory.
    static void FillHeap() {
        error_set_start();  // an outer frame: the inner ones do not reset the heap
        // The loop has no exit of its own: do_malloc raises an error once no block of that size is
        // left, and the guarded run catches it and moves on to the next size. After the large
        // blocks, 24 and 16 bytes are the sizes of a node and a link cell.
        for (size_t size : {4096u, 24u, 16u}) alg_run_guarded([size] {
                for (;;) do_malloc(size);
            });
        error_set_end();
    }
    // The range is half open: a pointer just past the last byte counts as outside.
    static bool Inside(const void* p, const std::vector<char>& image) {
        const char* c = static_cast<const char*>(p);
        return c >= image.data() && c < image.data() + image.size();
    }
};

TEST_F(ExternInterface, FlatImagesOfLeaves) {
    // An empty text is held as no text: 24 bytes.
    alg_expr_node* empty = Owned(exCreateString2(""));
    EXPECT_EQ(empty->first, nullptr);
    EXPECT_EQ(flat_sizeof(empty), 24);
    extern_delete(empty, std::free);

    // 255 digit bytes: 257 payload bytes, padded to the next record's
    // alignment (8).
    ip_integer* big = ip_new(255);
    std::memset(big->digit, 0x11, 255);
    alg_expr_node* integer = Owned(exCreateInteger(big));
    EXPECT_EQ(alg_integer_of(integer)->length, 255);
    // 257 rounds up to 264, which is 33 times 8, so the whole image takes 288 bytes.
    EXPECT_EQ(flat_sizeof(integer), 24 + 264);
    std::vector<char> image(static_cast<size_t>(flat_sizeof(integer)));
    char* cursor = image.data();
    alg_expr_node* root = flat_copy(integer, &cursor);
    // flat_copy moves the cursor past what it has written. It must stop exactly where flat_sizeof
    // said, since the buffer was sized by that number and a longer copy would run over its end.
    EXPECT_EQ(cursor, image.data() + image.size());
    EXPECT_TRUE(Inside(root->first, image));
    // Compares the 2 leading bytes and the 255 digit bytes, not the 7 bytes of padding behind
    // them.
    EXPECT_EQ(std::memcmp(alg_integer_of(root), alg_integer_of(integer), 257), 0);
    extern_delete(integer, std::free);

    alg_expr_node* text = Owned(exCreateString2("abcd"));
    EXPECT_EQ(flat_sizeof(text), 24 + 8);
    extern_delete(text, std::free);
    EXPECT_EQ(flat_sizeof(nullptr), 0);
}

TEST_F(ExternInterface, FlatImageOfASumKeepsEveryPointerInside) {
    alg_expr_node* sum = Owned(N(TAG_PLUS, {Sym("x"), Int("300"), exCreateString2("ab")}));
    // node 24, x 24, then 300 (24 + 8) and its cell 16, then "ab" (24 + 8)
    // and its cell 16.
    const int size = flat_sizeof(sum);
    // The total is 144 bytes. The first operand hangs directly on the node, so x needs no cell,
    // and its name adds no payload record either.
    EXPECT_EQ(size, 24 + 24 + (32 + 16) + (32 + 16));
    std::vector<char> image(static_cast<size_t>(size));
    char* cursor = image.data();
    // The image is one buffer owned by the vector, so root is never handed to extern_delete; it
    // goes away with the vector.
    alg_expr_node* root = flat_copy(sum, &cursor);
    EXPECT_EQ(cursor - image.data(), size);
    EXPECT_EQ(static_cast<void*>(root), image.data());
    // Order: node, operand 1, operand 2 then its cell, operand 3 then its cell.
    EXPECT_EQ(static_cast<void*>(root->first), image.data() + 24);
    // Each later operand is written before the cell that points to it: 300 starts at 48 and takes
    // 32 bytes, so its cell is at 80; "ab" starts at 96 and its cell is at 128, ending at 144.
    EXPECT_EQ(static_cast<void*>(root->rest->operand), image.data() + 48);
    EXPECT_EQ(static_cast<void*>(root->rest), image.data() + 80);
    EXPECT_EQ(static_cast<void*>(root->rest->next->operand), image.data() + 96);
    EXPECT_EQ(static_cast<void*>(root->rest->next), image.data() + 128);
    EXPECT_TRUE(Inside(alg_integer_of(root->rest->operand), image));
    EXPECT_TRUE(Inside(alg_string_of(root->rest->next->operand), image));
    EXPECT_EQ(Text(root), Text(sum));
    extern_delete(sum, std::free);
}

TEST_F(ExternInterface, PiecesOfCallerOwnedTrees) {
    // An empty text gives null instead of a block holding an empty string, so callers must be
    // ready for null here without reading it as a failure.
    EXPECT_EQ(extern_copy_string("", std::malloc), nullptr);
    char* copy = extern_copy_string("abc", std::malloc);
    EXPECT_STREQ(copy, "abc");
    std::free(copy);
    ip_integer* bi = extern_ip_new(3, std::malloc);
    EXPECT_EQ(bi->flags, 0);
    EXPECT_EQ(bi->length, 3);
    std::free(bi);
    // Only the head of the node is carried over. The count still says 2 while no operand is
    // attached, so the caller has to hang in its own operands before the node can serve as a tree.
    alg_expr_node* node = extern_from_node(N(TAG_PLUS, {Int("1"), Int("2")}), std::malloc);
    EXPECT_EQ(node->tag, TAG_PLUS);
    EXPECT_EQ(node->count, 2);
    EXPECT_EQ(node->first, nullptr);
    std::free(node);
}

TEST_F(ExternInterface, ConstantsAndSymbols) {
    EXPECT_EQ(Take(extern_pi()), "pi");
    EXPECT_EQ(Take(extern_from_int(-123456)), "-123456");
    EXPECT_EQ(Take(extern_infinity()), "(inf 1)");
    EXPECT_EQ(Take(extern_indeterminate()), "(err 251)");
    EXPECT_EQ(Take(extern_error(17)), "(err 17)");
    // Symbol names keep eight characters; the ninth and tenth are cut off without an error.
    EXPECT_EQ(Take(extern_create_symbol("abcdefghij")), "abcdefgh");
    alg_expr_node* real = extern_from_real(X("2.5"));
    EXPECT_EQ(real->flags, ALG_FINAL | ALG_NUMERIC);
    EXPECT_EQ(Take(real), "2.5");
}

TEST_F(ExternInterface, FlatTreesRebuilt) {
    std::vector<uint8_t> flat = FlatOf(N(TAG_PLUS, {Sym("x"), Int("1")}));
    EXPECT_EQ(Take(extern_unserialize(flat.data())), "(+ x 1)");
    // Damaged data: a big integer of no digits.
    std::vector<uint8_t> bad = FlatOf(Int("5"));
    bad[6] = 0;
    // Both readers notice the damage but report it differently: one gives null, the other an error
    // node that the caller has to release like any result.
    EXPECT_EQ(extern_unserialize(bad.data()), nullptr);
    EXPECT_EQ(Take(extern_unserialize_all(bad.data())), "(err 31)");
    // An error result: unserialize refuses a fatal code, unserialize_all keeps it.
    std::vector<uint8_t> error = FlatOf(alg_create_error_node(4));
    EXPECT_EQ(extern_unserialize(error.data()), nullptr);
    EXPECT_EQ(Take(extern_unserialize_all(error.data())), "(err 4)");
}

TEST_F(ExternInterface, SubstitutionApproximationAndRounding) {
    alg_expr_node* sum = Owned(N(TAG_PLUS, {Sym("x"), Int("1")}));
    alg_expr_node* x = Owned(Sym("x"));
    alg_expr_node* two = Owned(Int("2"));
    // Plain substitution leaves the sum unfolded as 2 + 1; only the second call evaluates it to 3.
    EXPECT_EQ(Take(extern_subst(sum, x, two)), "(+ 2 1)");
    EXPECT_EQ(Take(extern_subst_and_eval(sum, x, two)), "3");
    EXPECT_EQ(extern_subst(sum, nullptr, two), nullptr);
    EXPECT_EQ(Text(sum), "(+ x 1)");  // the caller's tree is kept

    alg_expr_node* half = Owned(Rat("1", "2"));
    EXPECT_EQ(Take(extern_approx(half)), "5E-1");
    alg_expr_node* third = Owned(Real("0.333333333333333"));
    EXPECT_EQ(Text(ex_round_fp(third, 3)), "3.33E-1");
    for (alg_expr_node* t : {sum, x, two, half, third}) extern_delete(t, std::free);
}

TEST_F(ExternInterface, Comparisons) {
    alg_expr_node* half = Owned(Rat("1", "2"));
    alg_expr_node* realHalf = Owned(Real("0.5"));
    alg_expr_node* x = Owned(Sym("x"));
    alg_expr_node* one = Owned(Int("1"));
    // The codes are 0 for equal, 1 for a greater first value, 2 for a smaller one and 3 for
    // undecided. Values count here, not structure, so 1/2 equals 0.5, and x against 1 stays
    // undecided.
    EXPECT_EQ(extern_compare(half, realHalf), 0);
    EXPECT_EQ(extern_compare(one, half), 1);
    EXPECT_EQ(extern_compare(half, one), 2);
    EXPECT_EQ(extern_compare(x, one), 3);
    // A comparison that fails decides nothing, it never reads as "equal".
    FillHeap();
    // The same pair gave 0 above. The operands lie in malloc memory, so the full CAS heap does not
    // harm them; only the calculation fails.
    EXPECT_EQ(extern_compare(half, realHalf), 3);
    for (alg_expr_node* t : {half, realHalf, x, one}) extern_delete(t, std::free);
}

TEST_F(ExternInterface, TagPresenceAndOperators) {
    alg_expr_node* t = Owned(N(TAG_PLUS, {N(TAG_SIN, {Sym("x")}), Int("1")}));
    // Up to three tags can be asked for at once, with 0 in the places not used. One match is
    // enough, and the root itself counts, as the third check shows with TAG_PLUS.
    EXPECT_EQ(extern_type_is_present(t, TAG_SIN, 0, 0), 1);
    EXPECT_EQ(extern_type_is_present(t, TAG_COS, TAG_TAN, 0), 0);
    EXPECT_EQ(extern_type_is_present(t, TAG_COS, TAG_TAN, TAG_PLUS), 1);
    extern_delete(t, std::free);

    alg_expr_node* a = Owned(Int("2"));
    alg_expr_node* b = Owned(Int("10"));
    EXPECT_EQ(Take(extern_apply_binary_tag(TAG_POWER, a, b)), "1024");
    // A missing operand gives null before anything is calculated, and the operands that were
    // passed stay with the caller: a and b are still released below.
    EXPECT_EQ(extern_apply_unary_tag(TAG_FACTORIAL, nullptr), nullptr);
    EXPECT_EQ(extern_apply_binary_tag(TAG_PLUS, a, nullptr), nullptr);
    EXPECT_EQ(extern_apply_ternary_tag(TAG_PLUS, a, b, nullptr), nullptr);
    extern_delete(a, std::free);
    extern_delete(b, std::free);
}

// Takes over t by hanging it under a new product, so the caller keeps only the returned tree: 21
// becomes 2 * 21 and then 42.
alg_expr_node* doubled(alg_expr_node* t) { return alg_evaluate(alg_create_binary(TAG_TIMES, alg_two(), t)); }

TEST_F(ExternInterface, ApplyConsumesTheCallersTree) {
    EXPECT_EQ(Take(extern_apply(Owned(Int("21")), doubled)), "42");
    EXPECT_EQ(Take(extern_apply_for_output(Owned(Int("4")), doubled)), "8");
    EXPECT_EQ(extern_apply(nullptr, doubled), nullptr);
    // A pending break: error 1, and the tree is released (the leak check
    // would see it otherwise).
    alg_expr_node* tree = Owned(Int("21"));
    alg_expr_node* r;
    {
        // The inner block ends the pending break before the result is read, so that it cannot
        // strike any later calculation.
        PendingBreak pending;
        r = extern_apply(tree, doubled);
    }
    EXPECT_EQ(Take(r), "(err 1)");
    // With break checks off the same call runs.
    {
        PendingBreak pending;
        r = extern_apply_no_break(Owned(Int("21")), doubled);
    }
    EXPECT_EQ(Take(r), "42");

    alg_expr_node* list = Owned(N(TAG_LIST, {Int("1"), Int("2")}));
    // Unlike extern_apply, the map works on a copy and leaves the caller's list as it was, so the
    // list still has to be released here.
    EXPECT_EQ(Take(extern_map1(list, doubled)), "(list 2 4)");
    EXPECT_EQ(Text(list), "(list 1 2)");
    extern_delete(list, std::free);

    // Only the numbers are approximated; 1/4 becomes 2.5E-1 and the symbol stays.
    EXPECT_EQ(Take(full_approximate(Owned(N(TAG_PLUS, {Rat("1", "4"), Sym("x")})))), "(+ 2.5E-1 x)");
}

TEST_F(ExternInterface, AnErrorInsideAnotherCalculationGoesToItsFrame) {
    alg_expr_node* sum = Owned(N(TAG_PLUS, {Sym("x"), Int("1")}));
    alg_expr_node* x = Owned(Sym("x"));
    alg_expr_node* two = Owned(Int("2"));
    alg_expr_node* result = nullptr;
    // The guarded run is the outer frame. Error 1 leaves extern_subst_and_eval without a return,
    // so the assignment never happens and result keeps its null. The three operands remain the
    // caller's in both cases and are released at the end.
    const int raised = alg_run_guarded([&] {
        PendingBreak pending;
        result = extern_subst_and_eval(sum, x, two);
    });
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(result, nullptr);
    // At the top level the same failure is the call's failure value.
    {
        PendingBreak pending;
        EXPECT_EQ(extern_subst_and_eval(sum, x, two), nullptr);
    }
    for (alg_expr_node* t : {sum, x, two}) extern_delete(t, std::free);
}

TEST_F(ExternInterface, ProtectionOfVariables) {
    EXPECT_EQ(extern_protect_variable(nullptr, "x"), 0);
    // Nine characters are one more than a symbol name keeps, and either position is checked.
    EXPECT_EQ(extern_protect_variable("abcdefghi", nullptr), 39);
    EXPECT_EQ(extern_protect_variable("x", "abcdefghi"), 39);
    // The last failed call named x as its valid first variable, yet x is not protected: a refused
    // call does not protect half of the pair.
    EXPECT_TRUE(alg_is_variable_unprotected("x"));
    EXPECT_EQ(extern_protect_variable_xy(), 0);
    EXPECT_FALSE(alg_is_variable_unprotected("x"));
    EXPECT_FALSE(alg_is_variable_unprotected("y"));

    alg_expr_node* t = N(TAG_PLUS, {Sym("x"), N(TAG_TIMES, {Sym("y"), Sym("z")}), Sym("x")});
    // The wrapper lists each protected variable once, although x occurs twice, and leaves out z,
    // which is not protected. Without any protected variable, as in the next tree, no wrapper is
    // added.
    EXPECT_EQ(TextFree(alg_insert_protection(t)), "(#116 (+ x (* y z) x) (list x y))");
    alg_expr_node* free = N(TAG_PLUS, {Sym("a"), Int("1")});
    EXPECT_EQ(TextFree(alg_insert_protection(free)), "(+ a 1)");

    EXPECT_EQ(extern_unprotect_variable(), 0);
    EXPECT_TRUE(alg_is_variable_unprotected("x"));
}

TEST_F(ExternInterface, SymbolSwapsAndScientificForms) {
    alg_expr_node* t = N(TAG_PLUS, {Sym("x"), N(TAG_SIN, {Sym("x")}), Sym("y")});
    // Every x is renamed, also the one inside the sine, and the new name is cut to its first eight
    // characters.
    t = alg_swap_symbols_in_place(t, "x", "longname9");
    EXPECT_EQ(Text(t), "(+ longname (#21 longname) y)");
    alg_delete(t);

    alg_expr_node* owned = Owned(N(TAG_PLUS, {Sym("a"), Sym("b")}));
    // This variant returns a new tree and keeps the caller's, so both need a release.
    EXPECT_EQ(Take(extern_swap_symbols(owned, "a", "c", 0)), "(+ c b)");
    extern_delete(owned, std::free);

    // The number is split into a mantissa and a power of ten: 1234.5 is 1.2345 times 10^3. Zero
    // has no such form and stays 0, and the last call does the same for the reals inside a larger
    // tree, 0.05 giving 5 times 10^-2.
    EXPECT_EQ(TextFree(real_for_E(X("1234.5"))), "(* 1.2345 (^ 10 3))");
    EXPECT_EQ(TextFree(alg_real_for_E(Real("0"))), "0");
    EXPECT_EQ(TextFree(alg_subst_for_E(N(TAG_PLUS, {Real("0.05"), Sym("x")}))), "(+ (* 5 (^ 10 -2)) x)");
}

TEST_F(ExternInterface, PrintingAsLinearText) {
    alg_expr_node* t = Owned(N(TAG_PLUS, {N(TAG_POWER, {Sym("x"), Int("2")}), Int("1")}));
    int code = -1;
    char* text = extern_as_string(t, std::malloc, 0, &code);
    EXPECT_STREQ(text, "x^2+1");
    EXPECT_EQ(code, 0);
    std::free(text);
    extern_delete(t, std::free);

    // 30,719 characters or more are refused with the message of code 4.
    alg_expr_node* longText = Owned(exCreateString2(std::string(30717, 'a').c_str()));
    text = extern_as_string(longText, std::malloc, 0, &code);
    EXPECT_STREQ(text, "ERROR: Insufficient Memory");
    EXPECT_EQ(code, 4);
    // A refusal also delivers its message in a block from the caller's allocator, so it is freed
    // like a normal text; only the code tells the two apart.
    std::free(text);
    extern_delete(longText, std::free);

    alg_expr_node* error = Owned(alg_create_error_node(2));
    // An error tree prints as its message, and its own number 2 comes back as the code.
    text = extern_as_string(error, std::malloc, 0, &code);
    EXPECT_STREQ(text, "ERROR: Invalid Syntax");
    EXPECT_EQ(code, 2);
    std::free(text);
    extern_delete(error, std::free);
}

} // namespace
