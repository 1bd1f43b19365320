/*
 * Runs texts and hand-built expression trees through the serialized ("flat") form and checks what
 * comes out. The usual path is to evaluate a text or flatten a tree into bytes, hand those bytes
 * to the function under test, then read back the tree's text or the variable that was stored. The
 * tests of taken trees depend on call order: an evaluation fills the buffer and may leave a live
 * tree behind, which a later take can hand over in place of parsing the bytes. Stores go into one
 * shared folder and are judged by their status code first, then by the type, size or lock state of
 * the variable.
 */
#include "cas/kernel/KernelFlatTrees.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Nodes.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"

using namespace castest;
using bcdtest::T;

namespace {

// GoogleTest builds a new fixture object for each test, so the buffer starts out zeroed every
// time, while the static folder name is shared.
class KernelFlatTrees : public NumericTest {
protected:
    // The size must stay equal to the 30720 that Evaluate passes as the capacity; a smaller vector
    // would let a large result run past its end.
    std::vector<unsigned char> flat = std::vector<unsigned char>(30720, 0);

    // EvaluateProcess on a text: its answer, and what it left.
    int Evaluate(const std::string& text, int approximate, cbcd* number, int* error) {
        // The length is counted in bytes, so a two-byte function code adds 2 to it. The answer is
        // 1 when a flat tree was written, 0 when the value went to number, and 3 when error holds
        // the reason.
        return EvaluateProcess(text.c_str(), static_cast<int>(text.size()), number, flat.data(), error, approximate,
                               30720);
    }
    // Builds a new tree from the buffer, which TextFree prints and frees. The bytes stay as they
    // were, so the buffer can be read again afterwards.
    std::string FlatText() { return TextFree(alg_unserialize(flat.data())); }
    // Nine bytes leave room for an eight-character name and its terminator, the same size as the
    // variable name arrays in the tests below.
    static char folder[9];
};

char KernelFlatTrees::folder[9] = "main";

TEST_F(KernelFlatTrees, EvaluationGivesANumberOrAFlatTree) {
    cbcd number{};
    int error = -1;
    // Exact mode keeps 1/3 as a fraction and so needs a tree. The same text with approximation on
    // fits a plain number, which changes the answer from 1 to 0.
    EXPECT_EQ(Evaluate("1/3", 0, &number, &error), 1);
    EXPECT_EQ(FlatText(), "1/3");
    EXPECT_EQ(Evaluate("1/3", 1, &number, &error), 0);
    EXPECT_EQ(T(number.re), "3.33333333333333E-1");
    EXPECT_EQ(T(number.im), "0");
    // An empty text and a malformed one both answer 3, so the error code is what tells them apart:
    // 4 for the empty text, 2 for the syntax error.
    EXPECT_EQ(Evaluate("", 0, &number, &error), 3);
    EXPECT_EQ(error, 4);
    EXPECT_EQ(Evaluate("1+*2", 0, &number, &error), 3);
    EXPECT_EQ(error, 2);
    // LU below the top is refused.
    EXPECT_EQ(Evaluate("\xE0\xB6(m,l,u)+1", 0, &number, &error), 3);
    EXPECT_EQ(error, 2);
}

// A small plain result, one with infinities (which the error forcing looks
// at) and one too large to keep: none is written in part.
TEST_F(KernelFlatTrees, AFlatResultMustFitTheCallersBuffer) {
    for (const std::string text : {"x+1", "{x,\xEE\x05}", "\xE0\x42((x+1)^30)"}) {
        cbcd number{};
        int error = 0;
        // The buffer really has 64 bytes although the call is told 8. An overrun of up to 56 bytes
        // therefore shows up as a changed 0xAB byte and does not damage other memory.
        std::vector<unsigned char> small(64, 0xAB);
        EXPECT_EQ(EvaluateProcess(text.c_str(), static_cast<int>(text.size()), &number, small.data(), &error, 0, 8), 3)
            << text;
        EXPECT_EQ(error, 4) << text;
        for (unsigned char b : small) EXPECT_EQ(b, 0xAB) << text;
    }
}

// The two trees node for node: tags, counts, flags, and a leaf's payload
// (an integer's digits, a real's and a symbol's bytes).
void ExpectSameNodes(const alg_expr_node* a, const alg_expr_node* b, const std::string& where) {
    // A failed ASSERT leaves just this call. The recursion above it carries on with the next
    // operand, so one run can report several differing branches.
    ASSERT_TRUE(a && b) << where;
    // The tags have to agree before the switch, because b's payload is read in the form that a's
    // tag selects.
    ASSERT_EQ(a->tag, b->tag) << where;
    EXPECT_EQ(a->count, b->count) << where;
    EXPECT_EQ(a->flags, b->flags) << where;
    switch (a->tag) {
    case TAG_INTEGER: {
        const ip_integer* x = alg_integer_of(a);
        const ip_integer* y = alg_integer_of(b);
        // Equal lengths are required first, since memcmp below reads x->length bytes from both
        // digit arrays.
        ASSERT_EQ(x->length, y->length) << where;
        EXPECT_EQ(x->flags, y->flags) << where;
        EXPECT_EQ(std::memcmp(x->digit, y->digit, x->length), 0) << where;
        return;
    }
    case TAG_REAL:
    case TAG_SYMBOL:
        // Comparing the raw 16 bytes also catches differences that the printed text would hide,
        // such as a symbol's assumptions.
        EXPECT_EQ(std::memcmp(alg_payload(a), alg_payload(b), 16), 0) << where;
        return;
    // EXPECT_STREQ accepts two null pointers as equal but treats null and an empty text as
    // different, so both trees must represent an empty string in the same way.
    case TAG_STRING: EXPECT_STREQ(alg_string_of(a), alg_string_of(b)) << where; return;
    default: break;
    }
    // Operands are numbered from 1 and the number is added to the path. A mismatch in the third
    // element of "{x,-3,2^70}" is reported at "{x,-3,2^70}/3". A node without operands ends the
    // recursion here.
    for (int i = 1; i <= a->count; ++i)
        ExpectSameNodes(alg_operand(a, i), alg_operand(b, i), where + "/" + std::to_string(i));
}

// The statement's result tree an entry line takes: the same tree, flags
// and all, as reading the flat tree gives, whether it was kept (a factored
// form, whose flags the reading drops; a matrix; a real; a big integer;
// infinities, which the error forcing looks at) or read again (a text, an
// unevaluated integral, a tree too large to keep). The bytes are the ones
// the tree read from them writes.
TEST_F(KernelFlatTrees, TheTakenResultTreeIsTheTreeReadFromTheFlatTree) {
    // factor, diff, ln, the integral sign, and, infinity, expand.
    const char* lines[] = {"\xE0\x45(x^2-5*x+6)", "\xE0\x3A(\xE0\x5F(x^2+1),x)", "[[1,2],[3,4]]*[[5,6],[7,8]]",
                           "x+1.5", "{x,-3,2^70}", "\"ab\"", "\xEE\x53(\xEE\x02^(x^2),x)", "x>1 \xE0\x04 x<3",
                           "{x,\xEE\x05,-\xEE\x05}", "\xE0\x42((x+1)^30)"};
    for (const char* text : lines) {
        cbcd number{};
        int error = 0;
        ASSERT_EQ(Evaluate(text, 0, &number, &error), 1) << text << " " << error;
        // The reference tree comes from the bytes alone, so it does not depend on whether the
        // evaluation kept its own tree.
        alg_expr_node* read = alg_unserialize(flat.data());
        bool kept = false;
        alg_expr_node* taken = TakeEvaluatedTree(flat.data(), &kept);
        ExpectSameNodes(read, taken, text);
        // When the tree was not kept it was itself read from these bytes, so writing it back is
        // checked just for a kept one.
        if (kept) {
            // alg_serialize takes the address of the tree pointer, so a copy is written out and
            // the tree already compared is left alone.
            alg_expr_node* again = alg_copy(taken);
            const uint16_t size = alg_sizeofW(again);
            // The sizes must match before the bytes are compared, because memcmp reads size bytes
            // from both buffers.
            ASSERT_EQ(size, alg_get_size_flat(flat.data())) << text;
            std::vector<unsigned char> bytes(size);
            alg_serialize(&again, bytes.data(), size);
            EXPECT_EQ(std::memcmp(bytes.data(), flat.data(), size), 0) << text;
            alg_delete(again);
        }
        alg_delete(taken);
        // Once taken, the tree is read from the bytes.
        taken = TakeEvaluatedTree(flat.data());
        // The second take yields a separate tree equal to the first, and the caller has to delete
        // both, as well as the reference.
        ExpectSameNodes(read, taken, text);
        alg_delete(taken);
        alg_delete(read);
    }
}

// Bytes written over the result, or a heap reset after it, leave only the
// bytes to read.
TEST_F(KernelFlatTrees, ATakenResultTreeFollowsTheBytesAndTheHeap) {
    cbcd number{};
    int error = 0;
    std::vector<unsigned char> other(30720, 0);
    // This result goes to another buffer first, so that the evaluation of x+1 after it is the
    // latest one and belongs to flat.
    ASSERT_EQ(EvaluateProcess("x+2", 3, &number, other.data(), &error, 0, 30720), 1);
    ASSERT_EQ(Evaluate("x+1", 0, &number, &error), 1);
    // Replaces the bytes of x+1 by those of x+2 behind the evaluator's back. A take that trusted
    // the kept tree would still answer x+1.
    std::memcpy(flat.data(), other.data(), alg_get_size_flat(other.data()));
    EXPECT_EQ(TextFree(TakeEvaluatedTree(flat.data())), "(+ 2 x)");

    ASSERT_EQ(Evaluate("y+1", 0, &number, &error), 1);
    // A tree kept in the heap is gone after the reset, but the flat bytes are held by a
    // std::vector and survive it.
    do_free_all();
    EXPECT_EQ(TextFree(TakeEvaluatedTree(flat.data())), "(+ 1 y)");
}

TEST_F(KernelFlatTrees, ArgumentsAndConditions) {
    // Here the status is the return value itself: 0 with the evaluated tree in the buffer, or the
    // error code, 2 for the unfinished sum. EvaluateProcess reports that code through a pointer.
    EXPECT_EQ(ArgumentEvaluate("2*3", flat.data()), 0);
    EXPECT_EQ(FlatText(), "6");
    EXPECT_EQ(ArgumentEvaluate("1+", flat.data()), 2);

    struct Case {
        std::string text;
        int code;
        int truth;
    };
    // Truth has three values: 1 true, 0 false and 2 undecided. "x<2" cannot be decided without a
    // value for x, which gives code 69, while a syntax error gives code 2; both leave truth at 2.
    const Case cases[] = {{"1<2", 0, 1}, {"2<1", 0, 0}, {"1<2 \xE0\x04 3>4", 0, 0}, {"x<2", 69, 2}, {"1+", 2, 2}};
    for (const Case& c : cases) {
        // Starting from -1, which is no valid answer, shows whether the call wrote the result.
        int truth = -1;
        EXPECT_EQ(JudgeData(c.text.c_str(), &truth), c.code) << c.text;
        EXPECT_EQ(truth, c.truth) << c.text;
    }
    struct Tree {
        alg_expr_node* tree;
        int truth;
    };
    // Error nodes 296 and 297 stand for true and false as well, so they are judged like the two
    // logical tags and do not make the call fail.
    const Tree trees[] = {{alg_create_tagged(TAG_TRUE, 0), 1},
                          {alg_create_tagged(TAG_FALSE, 0), 0},
                          {alg_create_error_node(296), 1},
                          {alg_create_error_node(297), 0}};
    for (const Tree& c : trees) {
        std::vector<uint8_t> f = FlatOf(c.tree);
        int truth = -1;
        EXPECT_EQ(JudgeDataTree(f.data(), &truth), 0);
        EXPECT_EQ(truth, c.truth);
    }
}

TEST_F(KernelFlatTrees, ListsIntoVariables) {
    char name[9] = "L";
    std::vector<uint8_t> list = FlatOf(N(TAG_LIST, {Real("1.5"), Sym("x"), Cx(Int("2"), Int("3")), Int("1")}));
    ASSERT_EQ(FlatTreeToList(folder, name, list.data(), 0), 0);
    int type = 0;
    uint32_t size = 0;
    unsigned char* data = nullptr;
    // Type 1 is a real and 18 an expression. Without approximation the exact complex number and
    // the exact integer are stored as expressions, just like the symbol.
    const int expected[] = {1, 18, 18, 18};
    for (uint32_t i = 0; i < 4; ++i) {
        // Element indices start at 0 here, unlike tree operands, which start at 1.
        ASSERT_EQ(ClibGetListElementInfo(folder, name, i, &size, &data, &type), 0);
        EXPECT_EQ(type, expected[i]) << i;
    }
    // With approximation exact numbers become reals and complex numbers.
    ASSERT_EQ(FlatTreeToList(folder, name, list.data(), 1), 0);
    // The second store replaces the list of the same name. 2+3i becomes a complex number (2) and
    // the integer 1 a real (1), but x has no value to approximate and stays an expression.
    const int approximated[] = {1, 18, 2, 1};
    for (uint32_t i = 0; i < 4; ++i) {
        ASSERT_EQ(ClibGetListElementInfo(folder, name, i, &size, &data, &type), 0);
        EXPECT_EQ(type, approximated[i]) << i;
    }
    std::vector<uint8_t> notList = FlatOf(Int("3"));
    EXPECT_EQ(FlatTreeToList(folder, name, notList.data(), 0), 2);

    std::vector<uint8_t> three = FlatOf(N(TAG_LIST, {Int("1"), Int("2"), Int("3")}));
    // The number of names must match the number of values: three values for two names give 9.
    EXPECT_EQ(FlatTreeToMatorListALL(folder, "{a,b}", three.data()), 9);
    std::vector<uint8_t> two = FlatOf(N(TAG_LIST, {Int("1"), Int("2")}));
    EXPECT_EQ(FlatTreeToMatorListALL(folder, "{a,b}", two.data()), 0);
    unsigned char stored = 0;
    // Looking up the last name shows that the values were handed out to the end of the list. Its
    // exact integer 2 is stored as an expression.
    EXPECT_EQ(BMCSSearchVariable(folder, "b", &stored, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(stored, 18);
}

TEST_F(KernelFlatTrees, MatricesIntoVariables) {
    char name[9] = "M";
    // A matrix is a matrix node whose operands are rows, and the rows carry the same tag.
    std::vector<uint8_t> m = FlatOf(N(TAG_MATRIX, {N(TAG_MATRIX, {Real("1"), Sym("x")}), N(TAG_MATRIX, {Real("3"), Real("4")})}));
    ASSERT_EQ(FlatTreeToMat(folder, name, m.data(), 0), 0);
    uint32_t rows = 0, columns = 0;
    ASSERT_EQ(ClibGetMatInfo(folder, name, nullptr, nullptr, nullptr, &rows, &columns), 0);
    EXPECT_EQ(rows, 2u);
    EXPECT_EQ(columns, 2u);
    int type = 0;
    // Row 0, column 1 is the symbol x, so both indices count from 0.
    ASSERT_EQ(ClibGetMatElementInfo(folder, name, 0, 1, nullptr, nullptr, &type), 0);
    EXPECT_EQ(type, 18);
    // A matrix node without rows is refused with 4.
    std::vector<uint8_t> empty = FlatOf(alg_create_tagged(TAG_MATRIX, 0));
    EXPECT_EQ(FlatTreeToMat(folder, name, empty.data(), 0), 4);
}

TEST_F(KernelFlatTrees, StringsBothWays) {
    unsigned char* flatString = StrToFlatConvert("abc");
    ASSERT_NE(flatString, nullptr);
    // Kind 5 is a string, the same number that the stored variable reports as its type further
    // down.
    EXPECT_EQ(LookFlatTreeData(flatString), 5);
    // The second argument chooses the form: 0 keeps the quotes, 1 drops them.
    char* quoted = FlatToStrConvert(flatString, 0);
    EXPECT_STREQ(quoted, "\"abc\"");
    EXPECT_STREQ(FlatToStrConvert(flatString, 1), "abc");
    char name[9] = "s";
    EXPECT_EQ(FlatTreeToString(folder, name, flatString), 0);
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    EXPECT_EQ(BMCSSearchVariable(folder, name, &type, &entry, nullptr, nullptr), 0);
    EXPECT_EQ(type, 5);

    std::vector<uint8_t> sum = FlatOf(N(TAG_PLUS, {Sym("x"), Int("1")}));
    EXPECT_EQ(LookFlatTreeData(sum.data()), 18);
    // A tree that is not a string gives a null text here and status 2 from the store.
    EXPECT_EQ(FlatToStrConvert(sum.data(), 0), nullptr);
    EXPECT_EQ(FlatTreeToString(folder, name, sum.data()), 2);
    // A null pointer is accepted and reported as kind 0.
    EXPECT_EQ(LookFlatTreeData(nullptr), 0);
}

// A locked variable is refused as locked (47), not as "no room" (4), by
// every store into main memory.
TEST_F(KernelFlatTrees, LockedVariablesAreReportedAsLocked) {
    std::vector<uint8_t> list = FlatOf(N(TAG_LIST, {Real("1"), Real("2")}));
    std::vector<uint8_t> matrix = FlatOf(N(TAG_MATRIX, {N(TAG_MATRIX, {Real("1"), Real("2")})}));
    std::vector<uint8_t> text = FlatOf(exCreateString2("abc"));
    std::vector<uint8_t> one = FlatOf(N(TAG_LIST, {Real("1")}));
    char l[9] = "lk", m[9] = "mk", s[9] = "sk", a[9] = "a";
    // The variables must exist before they can be locked, so the first round of stores has to
    // succeed and the second repeats it unchanged.
    ASSERT_EQ(FlatTreeToList(folder, l, list.data(), 0), 0);
    ASSERT_EQ(FlatTreeToMat(folder, m, matrix.data(), 0), 0);
    ASSERT_EQ(FlatTreeToString(folder, s, text.data()), 0);
    ASSERT_EQ(FlatTreeToMatorListALL(folder, "{a}", one.data()), 0);
    for (char* name : {l, m, s, a}) ASSERT_EQ(BMCSVariableLockOn(folder, name), 0) << name;
    EXPECT_EQ(FlatTreeToList(folder, l, list.data(), 0), 47);
    EXPECT_EQ(FlatTreeToMat(folder, m, matrix.data(), 0), 47);
    EXPECT_EQ(FlatTreeToString(folder, s, text.data()), 47);
    EXPECT_EQ(FlatTreeToMatorListALL(folder, "{a}", one.data()), 47);
    for (char* name : {l, m, s, a}) BMCSVariableLockOff(folder, name);
    // The same store works again once the lock is off, so the refusals above came from the lock
    // and not from the data.
    EXPECT_EQ(FlatTreeToString(folder, s, text.data()), 0);
}

TEST_F(KernelFlatTrees, KindsOfFlatValues) {
    struct Case {
        alg_expr_node* tree;
        int kind;
    };
    // A complex number counts as kind 2 when its parts are reals; with integer parts it is an
    // expression (18), as is a fraction. Lists are 10 and matrices 12.
    const Case cases[] = {
        {Real("2"), 1},
        {Cx(Real("1"), Real("2")), 2},
        {Cx(Int("1"), Int("2")), 18},
        {N(TAG_LIST, {Int("1")}), 10},
        {N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1")})}), 12},
        {Rat("1", "2"), 18},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> f = FlatOf(c.tree);
        EXPECT_EQ(LookFlatTreeData(f.data()), c.kind);
    }
}

TEST_F(KernelFlatTrees, VariablesOfAnEquation) {
    char name[9] = "vars";
    ASSERT_EQ(GetNumSolveVarList("a*x^2+b=c", folder, name), 0);
    uint32_t count = 0;
    ASSERT_EQ(ClibGetListInfo(folder, name, nullptr, nullptr, nullptr, &count), 0);
    std::vector<std::string> names;
    for (uint32_t i = 0; i < count; ++i) {
        char element[9] = {};
        int type = 0;
        // The limit of 8 leaves the ninth zeroed byte of element as a terminator.
        ASSERT_EQ(ClibGetListData(folder, name, 8, i, &type, element), 0);
        EXPECT_EQ(type, 5);
        names.emplace_back(element);
    }
    // The names come in the order in which they first appear in the equation, not sorted.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "x", "b", "c"}));
    // An inequality is refused with 2, and a name of nine letters with 39, since names hold eight.
    EXPECT_EQ(GetNumSolveVarList("x<1", folder, name), 2);
    EXPECT_EQ(GetNumSolveVarList("abcdefghi=1", folder, name), 39);
}

TEST_F(KernelFlatTrees, EquationSplitForTheSolver) {
    unsigned char *left = nullptr, *right = nullptr, *variable = nullptr;
    int error = -1;
    ASSERT_EQ(NumSolveExpDecomposition("2*x=3", "x", &left, &right, &variable, &error), 1);
    EXPECT_EQ(TextFree(alg_unserialize(left)), "(* 2 x)");
    EXPECT_EQ(TextFree(alg_unserialize(right)), "3");
    EXPECT_EQ(TextFree(alg_unserialize(variable)), "x");
    // The three flat trees belong to the caller and are released with std::free, not with the tree
    // functions.
    for (unsigned char* p : {left, right, variable}) std::free(p);
    // The second letter a is an unknown besides the variable solved for, which gives error 65. The
    // inequality below is refused with error 2.
    EXPECT_EQ(NumSolveExpDecomposition("x+a=3", "x", &left, &right, &variable, &error), 3);
    EXPECT_EQ(error, 65);
    EXPECT_EQ(NumSolveExpDecomposition("x<3", "x", &left, &right, &variable, &error), 3);
    EXPECT_EQ(error, 2);
}

TEST_F(KernelFlatTrees, ListGraphsAndSameVariable) {
    int count = -1;
    std::vector<uint8_t> list = FlatOf(N(TAG_LIST, {Sym("x"), Int("2"), Int("3")}));
    // Counts the elements of a list, here 3. An expression that is not a list gives 0 and still
    // succeeds.
    EXPECT_EQ(get_graph_calc_list_num(list.data(), "x", &count), 0);
    EXPECT_EQ(count, 3);
    std::vector<uint8_t> plain = FlatOf(Sym("x"));
    EXPECT_EQ(get_graph_calc_list_num(plain.data(), "x", &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(get_graph_calc_list_num(plain.data(), "abcdefghi", &count), 39);

    EXPECT_EQ(SameVarCheck(plain.data(), "x"), 1);
    EXPECT_EQ(SameVarCheck(plain.data(), "y"), 0);
    // The answer depends on the name within the folder: of these two names in "system" one is
    // accepted and the other is not.
    EXPECT_EQ(Check_System_List("system", "\xE4\x5D"), 1);
    EXPECT_EQ(Check_System_List("system", "\xE4\x63"), 0);
}

} // namespace
