// Selections across rows: a pen drag over several rows, Select All, and
// what the selected rows undergo (delete, typing over them, the arrow keys,
// bold, the decimal mode), each as one undo step that Undo takes back
// whole.
#include "EZettelWindowFixture.h"

#include "apps/ezettel/EZettelSelect.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "cas/kernel/Modes.h"

namespace ezettel_select_tests {

using Selection = ezwin::EZettelWindowTest;

// A point inside the row at the given fraction of its width, on its middle
// line.
KitPoint At(KitThing* row, double fraction) {
    MathWindowQD* w = EZettelModuleWindow::GetMathWindow(row);
    const KitRect& r = w->fullRect;
    return KitPoint(static_cast<short>(r.left + (r.right - r.left) * fraction), static_cast<short>((r.top + r.bottom) / 2));
}

class SelectionTest : public Selection {
protected:
    // Text rows with the texts, in order, and the focus in the first.
    void MakeRows(std::initializer_list<const char*> texts) {
        bool first = true;
        for (const char* t : texts) {
            if (!first) {
                window->InsertAfter(window->GetLast(), window->NewTextWindow(QDString("")), true, false);
                Flush();
            }
            Type(window->GetLast(), t);
            first = false;
        }
        window->SetFocus(window->GetFirst(), false);
        Flush();
    }
    // A pen drag as the host delivers it: down in a row, a first move
    // inside it (the row starts its own selection), then through the
    // points; the selection across rows starts when the pen leaves the row.
    void Pen(unsigned short type, KitPoint p) {
        KitMessage m(type);
        m.point = p;
        kit->queue->Push(&m);
        Flush();
    }
    void Drag(KitPoint from, std::initializer_list<KitPoint> through, bool release = true) {
        Pen(MsgPointerDown, from);
        Pen(MsgPointerMove, KitPoint(static_cast<short>(from.x + 1), from.y));
        KitPoint last = from;
        for (KitPoint p : through) Pen(MsgPointerMove, last = p);
        if (release) Pen(MsgPointerUp, last);
    }
    void Drag(KitPoint from, KitPoint to, bool release = true) { Drag(from, {to}, release); }
    // A key as the window passes it on (to the selection while one is
    // active).
    void Key(unsigned short code) {
        KitMessage k(MsgKeyDown, window, window);
        k.SetKeyMessage(code);
        Post(k);
    }
    void Undo() {
        frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
        Flush();
    }
    static bool IsPrefix(const std::string& part, const std::string& whole) {
        return !part.empty() && part.size() < whole.size() && whole.compare(0, part.size(), part) == 0;
    }
    static bool IsSuffix(const std::string& part, const std::string& whole) {
        return !part.empty() && part.size() < whole.size() &&
               whole.compare(whole.size() - part.size(), part.size(), part) == 0;
    }
};

// Guards a delete over a drag from the middle of one row to the middle of
// another: the rows between go, the ends keep their unselected parts, and
// one Undo brings every row back as it was; Undo again deletes again.
TEST_F(SelectionTest, DeleteAcrossRowsKeepsTheOuterPartsAndUndoesAsOneStep) {
    MakeRows({"alpha", "beta", "gamma"});
    auto rows = Rows();
    Drag(At(rows[0], 0.5), At(rows[2], 0.5));
    ASSERT_TRUE(window->IsMultiSelect());
    EXPECT_TRUE(EZettelModuleWindow::GetMathWindow(rows[1])->IsSelectAll()) << "the row between is highlighted whole";

    Key(600);
    EXPECT_FALSE(window->IsMultiSelect());
    // The two cut rows are joined: what was left of alpha, then what was
    // left of gamma.
    const std::vector<std::string> after = Texts();
    ASSERT_EQ(after.size(), 1u);
    bool joined = false;
    for (size_t i = 1; i < after[0].size(); ++i)
        joined = joined || (IsPrefix(after[0].substr(0, i), "alpha") && IsSuffix(after[0].substr(i), "gamma"));
    EXPECT_TRUE(joined) << after[0];
    EXPECT_TRUE(window->IsModified());

    Undo();
    EXPECT_EQ(Texts(), std::vector<std::string>({"alpha", "beta", "gamma"}));
    EXPECT_EQ(Rows()[0], rows[0]) << "the rows themselves come back, not copies";
    Undo();
    EXPECT_EQ(Texts(), after) << "a second Undo deletes again";
}

// Guards the hand-over: a drag that leaves its row and comes back to end
// inside it ends as that row's own selection, not as one across rows.
TEST_F(SelectionTest, DragBackIntoItsRowBecomesTheRowsOwnSelection) {
    MakeRows({"alpha", "beta", "gamma"});
    KitThing* row = Rows()[1];
    Drag(At(row, 0.1), {At(Rows()[2], 0.5), At(row, 0.9)});
    EXPECT_FALSE(window->IsMultiSelect());
    MathWindowQD* w = EZettelModuleWindow::GetMathWindow(row);
    EXPECT_TRUE(w->hasSelection);
    EXPECT_EQ(kit->pm->inputThing, w);
    EXPECT_EQ(Texts(), std::vector<std::string>({"alpha", "beta", "gamma"}));
}

// Guards that a calculation and its result are selected together: a drag
// from below up into a result row takes its input row too.
TEST_F(SelectionTest, SelectingUpIntoAResultTakesItsInputRow) {
    MakeRows({"top"});
    KitThing* input = window->NewMathWindow(QDString("1+1"), 0);
    window->InsertAfter(window->GetLast(), input, true, false);
    KitThing* output = window->NewMathWindow(QDString("2"), 1);
    window->InsertAfter(window->GetLast(), output, true, false);
    window->InsertAfter(window->GetLast(), window->NewTextWindow(QDString("the last row")), true, false);
    Flush();
    ASSERT_EQ(Kinds(), "[RR[");
    ASSERT_TRUE(EZettelModuleWindow::IsOutputMathWindow(output));

    Drag(At(Rows()[3], 0.5), At(output, 0.5));
    ASSERT_TRUE(window->IsMultiSelect());
    EXPECT_TRUE(EZettelModuleWindow::GetMathWindow(input)->IsSelectAll());
    Key(600);
    EXPECT_EQ(Kinds(), "[[");
    EXPECT_EQ(Texts().front(), "top");
    EXPECT_TRUE(IsSuffix(Texts().back(), "the last row")) << Texts().back();
}

// Guards the arrow keys and Escape: they end the selection with the cursor
// at its end (Down, Right, Escape) or its start (Up, Left), and change no
// row.
TEST_F(SelectionTest, ArrowKeysEndTheSelectionAtItsEnds) {
    MakeRows({"alpha", "beta", "gamma"});
    const struct {
        unsigned short key;
        int row;
    } cases[] = {{607, 2}, {609, 2}, {27, 2}, {606, 0}, {608, 0}};
    for (auto c : cases) {
        auto rows = Rows();
        Drag(At(rows[0], 0.5), At(rows[2], 0.5));
        ASSERT_TRUE(window->IsMultiSelect()) << c.key;
        Key(c.key);
        EXPECT_FALSE(window->IsMultiSelect()) << c.key;
        EXPECT_EQ(FocusedRow(), rows[c.row]) << c.key;
        EXPECT_EQ(Texts(), std::vector<std::string>({"alpha", "beta", "gamma"})) << c.key;
        for (KitThing* r : rows) EXPECT_FALSE(EZettelModuleWindow::GetMathWindow(r)->IsSelectAll()) << c.key;
    }
}

// Guards typing over a selection: the rows go first, then the character
// lands in the row that has the focus.
TEST_F(SelectionTest, TypingReplacesTheSelectedRows) {
    MakeRows({"alpha", "beta", "gamma"});
    auto rows = Rows();
    Drag(At(rows[0], 0.0), At(rows[2], 1.0));
    ASSERT_TRUE(window->IsMultiSelect());
    Key('x');
    EXPECT_FALSE(window->IsMultiSelect());
    EXPECT_EQ(Texts(), std::vector<std::string>({"x"}));
    Undo();
    EXPECT_EQ(Texts(), std::vector<std::string>({"alpha", "beta", "gamma"}));
}

// Guards Select All: with several rows every row is selected, and Delete
// leaves one empty row to type in; with one row the row's own content is
// selected instead.
TEST_F(SelectionTest, SelectAll) {
    MakeRows({"alpha"});
    Command(EZettelModuleWindow::MsgSelectAll);
    EXPECT_FALSE(window->IsMultiSelect());
    EXPECT_TRUE(EZettelModuleWindow::GetMathWindow(window->GetFirst())->IsSelectAll());

    window->InsertAfter(window->GetLast(), window->NewTextWindow(QDString("beta")), true, false);
    Flush();
    Command(EZettelModuleWindow::MsgSelectAll);
    ASSERT_TRUE(window->IsMultiSelect());
    for (KitThing* r : Rows()) EXPECT_TRUE(EZettelModuleWindow::GetMathWindow(r)->IsSelectAll());
    Command(EZettelModuleWindow::MsgDeleteLine);
    EXPECT_EQ(Kinds(), "[");
    EXPECT_EQ(Texts(), std::vector<std::string>({""}));
    Undo();
    EXPECT_EQ(Texts(), std::vector<std::string>({"alpha", "beta"}));
    EXPECT_TRUE(window->IsMultiSelect()) << "the selection that was there before the step is back";
    for (KitThing* r : Rows()) EXPECT_TRUE(EZettelModuleWindow::GetMathWindow(r)->IsSelectAll());
}

// Guards the decimal button over a selection: every selected calculation
// row takes the mode, text rows are left alone, and the selection ends.
TEST_F(SelectionTest, DecimalButtonSetsTheModeOfEverySelectedCalculation) {
    MakeRows({"text"});
    KitThing* a = window->NewMathWindow(QDString("1/3"), 0);
    window->InsertAfter(window->GetLast(), a, true, false);
    KitThing* b = window->NewMathWindow(QDString("1/7"), 0);
    window->InsertAfter(window->GetLast(), b, true, false);
    Flush();
    const int saved = alg_get_calc_mode();
    alg_set_calc_mode(0);
    Command(EZettelModuleWindow::MsgSelectAll);
    ASSERT_TRUE(window->IsMultiSelect());
    Command(EZettelModuleWindow::MsgDecimalOn);
    EXPECT_FALSE(window->IsMultiSelect());
    EXPECT_EQ(static_cast<EZettelMathWindowQD*>(a)->evalMode, 2);
    EXPECT_EQ(static_cast<EZettelMathWindowQD*>(b)->evalMode, 2);
    alg_set_calc_mode(saved);
}

// Guards the drag past the window's bottom: each timer tick scrolls one
// step and the selection grows with the rows that come into view.
TEST_F(SelectionTest, HoldingThePenBelowTheWindowScrollsIt) {
    std::vector<const char*> many(40, "row");
    MakeRows({"first"});
    for (size_t i = 0; i < many.size(); ++i)
        window->InsertAfter(window->GetLast(), window->NewTextWindow(QDString(many[i])), true, false);
    Flush();
    KitThing* first = window->GetFirst();
    const short top = first->fullRect.top;
    const KitPoint below(At(first, 0.5).x, static_cast<short>(window->clientRect.bottom + 5));
    const int timers = kit->queue->TimerCount();
    // The first move out of the row starts the selection, the next one
    // reaches it.
    Drag(At(first, 0.5), {below, below}, false);
    EXPECT_EQ(kit->queue->TimerCount(), timers + 1) << "the drag runs its timer";
    EZettelSelect* s = window->Selection();
    KitMessage tick(MsgTimer, s, s, EZettelSelect::kTimer);
    Post(tick);
    EXPECT_LT(first->fullRect.top, top) << "the rows moved up";
    Post(tick);
    const short afterTwo = first->fullRect.top;
    EXPECT_LT(afterTwo, top);
    KitMessage up(MsgPointerUp, s, s);
    up.point = below;
    Post(up);
    EXPECT_EQ(kit->queue->TimerCount(), timers) << "the timer stops with the pen";
    EXPECT_TRUE(window->IsMultiSelect());
}

} // namespace ezettel_select_tests

