/*
 * Checks expression objects that wrap reference-counted trees: building them from text, numbers or
 * bare trees, sharing, comparing, combining, graphing and storing them. Most checks turn the tree
 * inside into prefix text, so "(+ 1 2)" and "3" count as different results even though their
 * values agree. Bad input is expected to come back as an error tree such as "(err 2)", which is
 * distinct from an empty expression holding no tree. The window checks instead swap in presenter
 * functions that record what would have been shown.
 */
#include "cas/kernel/QDExpression.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cas/kernel/CasErrWin.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/QDFuzzyExpression.h"
#include "cas/support/NumericFixture.h"
#include "core/QDString.h"
#include "core/SCReal.h"
#include "core/streams/MemoryFileSystem.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"

using namespace castest;
using bcdtest::T;
using bcdtest::X;

namespace {

class QDExpressionTest : public NumericTest {
protected:
    // Shows the structure of the tree held, errors included, whereas Printed gives the text form;
    // an error tree can therefore be visible here while its text is empty.
    static std::string Tree(const QDExpression& e) { return Text(e.GetInternalExpression()); }
    static std::string Printed(const QDExpression& e) {
        QDString s;
        e.GetStringValue(&s);
        return s.Text();
    }
    static QDExpression Var(const char* name) {
        QDExpression v;
        v.SetSymbol(name);
        return v;
    }
};

TEST_F(QDExpressionTest, FromTextEvaluatedOrOnlyParsed) {
    QDExpression evaluated("1/3+1/6", 1);
    EXPECT_EQ(Tree(evaluated), "1/2");
    EXPECT_EQ(evaluated.Object()->evaluated, 1);
    EXPECT_EQ(Printed(evaluated), "1/2");

    // With 0 as the last argument the sum is not worked out, so the root stays TAG_PLUS instead of
    // becoming the fraction 1/2.
    QDExpression parsed("1/3+1/6", 0);
    EXPECT_EQ(parsed.Object()->evaluated, 0);
    EXPECT_EQ(parsed.Tag(), TAG_PLUS);

    // Empty text, a null pointer and an unfinished sum all end in the same syntax error tree, so
    // callers must test HasUsableExpression and not just whether a tree exists.
    QDExpression empty("", 1);
    EXPECT_EQ(Tree(empty), "(err 2)");
    EXPECT_FALSE(empty.HasUsableExpression());
    EXPECT_STREQ(empty.AsString().Text(), "");

    QDExpression nothing(static_cast<const char*>(nullptr), 1);
    EXPECT_EQ(Tree(nothing), "(err 2)");

    int code = -1, position = -1;
    QDExpression bad(QDString("1+"), &code, 1, &position, 1);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(Tree(bad), "(err 2)");
}

TEST_F(QDExpressionTest, NumbersAndValues) {
    EXPECT_EQ(Tree(QDExpression(7)), "7");
    EXPECT_EQ(Tree(QDExpression(X("2.5"))), "2.5");
    EXPECT_EQ(Tree(QDExpression(SCReal(SC_PLUS_INFINITY))), "(inf 1)");
    EXPECT_EQ(Tree(QDExpression(SCReal(SC_INDETERMINATE))), "(err 251)");
    EXPECT_EQ(T(QDExpression("1/4", 1).AsReal()), "2.5E-1");
    // A free symbol has no numeric value, so AsReal answers with the indeterminate real and not
    // with zero.
    EXPECT_EQ(T(QDExpression("x", 1).AsReal()), T(SCReal(SC_INDETERMINATE).Value()));
    EXPECT_EQ(T(QDEpi().AsReal()), "3.14159265358979");
    EXPECT_TRUE(QDExpression(3).SameAsChar(3));
    // The tree here is still an unevaluated sum, so the match with 3 goes by value and not by the
    // shape of the tree.
    EXPECT_TRUE(QDExpression("2+1", 0).SameAsChar(3));
    EXPECT_FALSE(QDExpression(3).SameAsChar(4));
}

TEST_F(QDExpressionTest, CopiesShareUntilOneChanges) {
    QDExpression a("x+1", 1);
    QDExpression b(a);
    EXPECT_EQ(a.Object(), b.Object());
    EXPECT_EQ(a.Object()->references, 2);
    // Splits the shared tree: b gets an equal tree of its own and each count falls from 2 to 1, so
    // a later change to b cannot reach a.
    b.OwnContents();
    EXPECT_NE(a.Object(), b.Object());
    EXPECT_EQ(a.Object()->references, 1);
    EXPECT_EQ(b.Object()->references, 1);
    EXPECT_EQ(Tree(a), Tree(b));

    QDExpression c;
    c = a;
    // Self-assignment must leave the count at 2, one for a and one for c.
    const QDExpression& itself = c;
    c = itself;
    EXPECT_EQ(a.Object()->references, 2);
    // The released tree belongs to the caller, who must free it with extern_delete; c is left
    // empty and no longer counts as a holder of a's tree.
    alg_expr_node* taken = c.ReleaseExpression();
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_EQ(a.Object()->references, 1);
    EXPECT_EQ(Text(taken), Tree(a));
    extern_delete(taken, std::free);
}

TEST_F(QDExpressionTest, ManyHoldersNeverWrapTheCount) {
    QDExpression first("x+2", 1);
    std::vector<std::unique_ptr<QDExpression>> holders;
    for (int i = 0; i < 300; ++i) holders.push_back(std::make_unique<QDExpression>(first));
    // The count stops at 255: first and 254 of the 300 holders share the tree, and the other 46 do
    // not. Wrapping to a small number would let the tree be freed while still in use.
    EXPECT_EQ(first.Object()->references, 255);
    EXPECT_NE(holders.back()->Object(), first.Object());  // past 255 a holder gets its own copy
    holders.clear();
    // The shared tree is still there for the one that is left.
    EXPECT_EQ(first.Object()->references, 1);
    EXPECT_EQ(Tree(first), "(+ 2 x)");
}

TEST_F(QDExpressionTest, Comparisons) {
    QDExpression half("1/2", 1), realHalf("0.5", 1), x("x", 1), one(1);
    // Compare gives 0 for equal values even when one is an exact fraction and the other a decimal;
    // 3 means that no order could be decided.
    EXPECT_EQ(half.Compare(realHalf), 0);
    EXPECT_EQ((half == realHalf).Value(), CASBOOL::True);
    EXPECT_EQ((x < one).Value(), CASBOOL::Undetermined);
    EXPECT_EQ((one > half).Value(), CASBOOL::True);
    EXPECT_EQ((half >= 1).Value(), CASBOOL::False);
    EXPECT_EQ((half != X("0.5")).Value(), CASBOOL::False);
    EXPECT_EQ(QDExpression().Compare(one), 3);
    EXPECT_EQ(QDExpression("", 1).Compare(one), 3);  // an error decides nothing
}

TEST_F(QDExpressionTest, ThreeValuedLogic) {
    const CASBOOL t(CASBOOL::True), f(CASBOOL::False), u(CASBOOL::Undetermined);
    struct Case {
        CASBOOL value;
        int expected;
    };
    // Expected numbers are 0 for true, 1 for false and 2 for undetermined. One operand may settle
    // the result alone: false && undetermined is false, true || undetermined is true. Two
    // undetermined values are not known to be equal, so u == u stays 2.
    const Case cases[] = {
        {t && u, 2}, {f && u, 1}, {t && t, 0}, {t || u, 0}, {f || u, 2}, {f || f, 1},
        {!t, 1},     {!u, 2},     {t == f, 1}, {t == t, 0}, {u == u, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.Value(), c.expected);
}

TEST_F(QDExpressionTest, OperatorsAndSubstitution) {
    // Numbers given as ints are held as reals.
    QDExpression two(2), ten(10);
    EXPECT_EQ(Tree(two.ApplyBinary(TAG_POWER, ten)), "1.024E3");
    // Operands parsed from text stay exact integers, so the same power prints as 1024 and not as
    // 1.024E3.
    EXPECT_EQ(Tree(QDExpression("2", 1).ApplyBinary(TAG_POWER, QDExpression("10", 1))), "1024");
    // An empty operand makes the result empty, whereas the number 10 given in the variable's place
    // on the next line makes an error tree.
    EXPECT_TRUE(two.ApplyBinary(TAG_POWER, QDExpression()).IsEmpty());
    EXPECT_EQ(Tree(two.ApplyBinaryVar(TAG_DIFF, ten)), "(err 43)");

    QDExpression sum("x+1", 1);
    sum.Substitute(Var("x"), QDExpression("2", 1));
    EXPECT_EQ(Tree(sum), "(+ 1 2)");  // not evaluated yet
    sum.Evaluate();
    EXPECT_EQ(Tree(sum), "3");
    QDExpression lonely;
    // Substituting into an empty expression does not leave it empty: it becomes the undefined
    // error, 251.
    lonely.Substitute(Var("x"), two);
    EXPECT_EQ(Tree(lonely), "(err 251)");
}

TEST_F(QDExpressionTest, GraphingTriesTheFastEvaluatorFirst) {
    QDExpression square("x^2+1/3", 1);
    QDFuzzyExpression fuzzy(square);
    // 3^2+1/3 is 28/3, shown to 15 digits; route staying 0 shows that the CAS was not needed.
    EXPECT_EQ(T(fuzzy.GraphAtOBCD(Var("x"), X("3"), 1)), "9.33333333333333");
    EXPECT_EQ(fuzzy.Object()->route, 0);

    // sin is evaluated on the exact tree, whatever the set-up's angle.
    QDFuzzyExpression sine(QDExpression("sin(x)", 1));
    // The qualified call reaches the base class's own version, so equality means the fuzzy wrapper
    // hands out the very same tree for sin.
    EXPECT_EQ(sine.GetInternalExpression(), static_cast<const QDExpression&>(sine).QDExpression::GetInternalExpression());

    // A tree the fast evaluator does not handle goes to the CAS: route 1,
    // then 2 once the CAS has given a value, and the fast evaluator is not
    // tried again.
    QDExpression list("{x}", 1);
    list.GraphAtOBCD(Var("x"), X("2"), 0);
    EXPECT_EQ(list.Object()->route, 2);
    list.GraphAtOBCD(Var("x"), X("3"), 0);
    EXPECT_EQ(list.Object()->route, 2);
}

TEST_F(QDExpressionTest, StoredForm) {
    // An empty expression writes two zero bytes and reads back empty.
    const streamtest::Bytes empty = streamtest::WriteTwoPass([](QDWriteFile& f) { QDExpression().Write(f); });
    EXPECT_EQ(empty, (streamtest::Bytes{0, 0}));
    streamtest::Reader r0(empty);
    // Starts out holding x, so that only Read can have made it empty.
    QDExpression read0("x", 1);
    read0.Read(r0.file);
    EXPECT_TRUE(read0.IsEmpty());

    // The flat tree in device order after the stream's copy of its size.
    QDExpression sum("x+1", 0);
    const streamtest::Bytes stored = streamtest::WriteTwoPass([&](QDWriteFile& f) { sum.Write(f); });
    ASSERT_GE(stored.size(), 4u);
    EXPECT_EQ(stored[0], stored[2]);
    EXPECT_EQ(stored[1], stored[3]);
    // The leading word is big-endian and does not count its own two bytes: the symbol x below has
    // size word 0x0010, 16, and takes 18 bytes in all.
    EXPECT_EQ(stored.size(), 2u + (stored[0] << 8 | stored[1]));
    streamtest::Reader r1(stored);
    QDExpression back;
    back.Read(r1.file);
    EXPECT_EQ(Tree(back), Tree(sum));

    // Exact bytes in device order: the stream's size word, then the flat
    // tree (size word, records with big-endian counts, a negative integer's
    // sign in bit 7 of its flag byte, zero padding to a multiple of 4).
    // The trees are built as each case comes: reading one resets the heap.
    struct Case {
        alg_expr_node* (*tree)();
        streamtest::Bytes bytes;
    };
    const Case cases[] = {
        {[] { return Sym("x"); }, {0x00, 0x10, 0x00, 0x10, 0x03, 0x00, 0x00, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {[] { return Int("-5"); }, {0x00, 0x0C, 0x00, 0x0C, 0x01, 0x00, 0x01, 0x80, 0x01, 0x05, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        alg_expr_node* tree = c.tree();
        QDExpression e(tree);
        // The tree is deleted before e is written, so e must hold a copy of its own.
        alg_delete(tree);
        const streamtest::Bytes bytes = streamtest::WriteTwoPass([&](QDWriteFile& f) { e.Write(f); });
        EXPECT_EQ(bytes, c.bytes) << Tree(e);
        streamtest::Reader r(bytes);
        QDExpression again;
        again.Read(r.file);
        EXPECT_EQ(Tree(again), Tree(e));
    }

    // A size word inside that claims more than was stored is refused.
    streamtest::Bytes damaged = stored;
    // Raises only the inner size word, by one 4-byte step, so it disagrees with the stream's word,
    // which still matches the bytes present.
    damaged[3] = static_cast<unsigned char>(damaged[3] + 4);
    streamtest::Reader r2(damaged);
    back.Read(r2.file);
    EXPECT_EQ(Tree(back), "(err 31)");
}

std::string gShownTitle, gShownText;
// Records its arguments in the globals and answers 1002; confirm adds one, so the number returned
// tells which of the two presenters was called.
int showAndAnswer(const char* title, const char* text, bool) {
    gShownTitle = title;
    gShownText = text;
    return 1002;
}
int confirm(const char* title, const char* text) { return showAndAnswer(title, text, true) + 1; }

TEST_F(QDExpressionTest, ErrorWindows) {
    // The setter hands back the former presenter, which must be put back at the end or later tests
    // would still call this one.
    const ErrorWindowPresenter previous = SetErrorWindowPresenter(showAndAnswer);
    EXPECT_EQ(CasErrWin(251), 1002);
    EXPECT_EQ(gShownTitle, "ERROR!");
    EXPECT_EQ(gShownText, "Undefined");
    EXPECT_EQ(CasErrWin(2), 1002);  // through the system's error window
    EXPECT_EQ(gShownText, "Invalid Syntax");
    SetErrorWindowPresenter(previous);

    const ConfirmationWindowPresenter before = SetConfirmationWindowPresenter(confirm);
    EXPECT_EQ(ConfirmDeleteWin(), 1003);
    EXPECT_EQ(gShownTitle, "Clear All");
    EXPECT_EQ(gShownText, "Are you sure?");
    SetConfirmationWindowPresenter(before);
}

TEST_F(QDExpressionTest, CheckedTreesFromText) {
    int code = -1, position = -1;
    alg_expr_node* t = ExpressionFromString("x+1", &code, &position);
    EXPECT_EQ(code, 0);
    // The operands keep their typed order because nothing is evaluated; evaluated sums put the
    // number first, as in "(+ 2 x)". A failed parse also returns a tree that the caller must free.
    EXPECT_EQ(Text(t), "(+ x 1)");
    extern_delete(t, std::free);
    t = ExpressionFromString("1+", &code, &position);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(Text(t), "(err 2)");
    extern_delete(t, std::free);
}

TEST_F(QDExpressionTest, RealsFromText) {
    // The text is evaluated to a real; a symbol and a syntax error both give the indeterminate
    // value, so this constructor does not tell them apart.
    EXPECT_EQ(T(SCReal(QDString("1/4")).Value()), "2.5E-1");
    EXPECT_TRUE(SCReal(QDString("x")).IsIndeterminate());
    EXPECT_TRUE(SCReal(QDString("1+")).IsIndeterminate());
}

} // namespace
