// Editor lines of labelled math windows on a scrolling page, driven by keys
// as the main loop delivers them: labels that follow content and line
// numbers, EXE accepting and moving on, ticking and unticking, arrows and
// tab walking the lines by geometry, and lines staying packed when one
// grows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/shared/equation/EditorLineFocus.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "apps/shared/equation/PositioningWindow.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"

using namespace equationline;

namespace {

std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

int RecordShown(const char*, const char* text, bool) {
    Shown().push_back(text ? text : "");
    return 1002;
}

// Stands in for the editor that owns the page: records what the lines tell it.
class EditorProbe : public kittest::RecorderWindow {
public:
    explicit EditorProbe(const KitRect& r) : RecorderWindow(r) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == SignalType(AcceptedId, 8))
            accepted.push_back(m.data);
        if (m.type == SignalType(SelectionId, Select))
            selected.push_back(m.data);
        if (m.type == SignalType(SelectionId, Unselect))
            unselected.push_back(m.data);
        if (m.type == MsgKeyDown)
            keys.push_back(m.data);
        return RecorderWindow::Message(m);
    }
    std::vector<unsigned short> accepted, selected, unselected, keys;
};

class EquationLines : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        Shown().clear();
        previousPresenter = SetErrorWindowPresenter(RecordShown);
        kit = std::make_unique<kittest::Toolkit>();
        editor = new EditorProbe(KitRect(0, 0, 319, 400));
        kit->pm->Add(editor, 0);
        page = new PositioningWindow(KitRect(0, 20, 319, 300), KitThing::BorderNone);
        editor->Add(page, 0);
    }
    void TearDown() override {
        kit->pm->Destroy(editor);
        kit->Drain();
        kit.reset();
        CalcBusyDispOFF();
        SetErrorWindowPresenter(previousPresenter);
        castest::NumericTest::TearDown();
    }

    // A line below the last one with one window per label.
    QDEquationLineControl* AddLine(unsigned short number, std::vector<const char*> labels, const char* text = "") {
        short top = page->clientRect.top;
        for (KitThing* c = page->first; c; c = c->next)
            if (c->type == QDEquationLineControl::TypeLineControl && c->fullRect.bottom > top)
                top = c->fullRect.bottom;
        auto* line = new QDEquationLineControl(
            KitRect(page->clientRect.left, top, static_cast<short>(page->clientRect.right - 2), static_cast<short>(top + 30)),
            "", number, 0);
        for (std::size_t i = 0; i < labels.size(); ++i)
            line->SetMath(static_cast<int>(i), labels[i], "", i == 0 ? text : "", false, false);
        page->Add(line, 0);
        kit->queue->Flush();
        return line;
    }
    void Deliver() { kit->queue->Flush(); }
    void Focus(LabeledMathWindow* w) {
        kit->pm->MoveFocusTree(w->GetMathWindow());
        Deliver();
    }
    bool Focused(LabeledMathWindow* w) { return kit->pm->inputThing == w->GetMathWindow(); }
    void Key(unsigned short code) {
        kitedit::Key(*kit, code);
        Deliver();
    }
    void Type(const char* text) {
        kitedit::Type(*kit, text);
        Deliver();
    }
    // The math window keeps a typed tab to itself; tab reaches a line the way
    // EXE hands it on, from the labelled window.
    void TabFromFocusedWindow() {
        KitThing* t = kit->pm->inputThing;
        while (t && t->type != AbstractMathWindowQD::TypeMathContainer)
            t = t->parent;
        while (t && t->parent && t->parent->type == AbstractMathWindowQD::TypeMathContainer)
            t = t->parent;
        ASSERT_NE(t, nullptr);
        t->Message(KitMessage(MsgKeyDown, t, nullptr, editorfocus::KeyTab));
        Deliver();
    }
    static std::string Label(LabeledMathWindow* w) { return w->prompt->GetText() ? w->prompt->GetText() : ""; }

    std::unique_ptr<kittest::Toolkit> kit;
    kitedit::CursorReset cursorReset;
    EditorProbe* editor = nullptr;
    PositioningWindow* page = nullptr;
    ErrorWindowPresenter previousPresenter = nullptr;
};

} // namespace

// The label carries the line number unless it is plain; renumbering a plain
// label swaps its trailing digits for the new number, except for the
// independent variable (t...), names whose digits belong to them (x0) and
// value windows, whose name is a variable's start value (y20 on line 1).
TEST(LabelString, NumbersAndRenumbering) {
    struct Case {
        const char* label;
        unsigned short id;
        bool plain, renumber;
        const char* want;
        bool value = false;
    } const cases[] = {
        {"y", 3, false, false, "y3"},   {"y", 0, false, true, "y"},      {"y12", 3, true, true, "y3"},
        {"y12", 3, true, false, "y12"}, {"t12", 3, true, true, "t12"},   {"x0", 2, true, true, "x0"},
        {"y", 3, true, true, "y"},      {"7", 3, true, true, "7"},       {"xt", 4, true, true, "xt"},
        {"y20", 1, true, true, "y20", true}, {"y10", 2, true, true, "y10", true},
    };
    kittest::Toolkit kit;
    for (const Case& c : cases) {
        LabeledMathWindow w(KitRect(0, 0, 200, 20), c.id, c.label, "");
        if (c.plain)
            w.flags |= LabeledMathWindow::FlagPlainLabel;
        if (c.value)
            w.flags |= LabeledMathWindow::FlagValueOnly;
        EXPECT_EQ(w.LabelString(c.renumber), c.want) << c.label << " on " << c.id;
    }
    kit.Drain();
}

TEST_F(EquationLines, LabelsEndInColonUntilTheWindowHasContent) {
    QDEquationLineControl* line = AddLine(1, {"y"});
    LabeledMathWindow* w = line->GetMathWindow(0);
    EXPECT_EQ(Label(w), "y1:");
    Focus(w);
    Type("x");
    EXPECT_EQ(Label(w), "y1=");
    Key(8);
    EXPECT_EQ(Label(w), "y1:");
}

// EXE parses the window, tells the editor, ticks the line and moves to the
// next line with its content selected; a text that does not parse is
// reported as not parsed and neither ticks nor moves.
TEST_F(EquationLines, ExeAcceptsTicksAndMovesToTheNextLine) {
    QDEquationLineControl* first = AddLine(1, {"y"});
    QDEquationLineControl* second = AddLine(2, {"y"}, "x+1");
    Focus(first->GetMathWindow(0));
    Type("x-y");
    Key(13);
    EXPECT_EQ(editor->accepted, std::vector<unsigned short>{1});
    EXPECT_TRUE(first->IsSelected());
    ASSERT_FALSE(editor->selected.empty());
    EXPECT_EQ(editor->selected.back(), 1);
    EXPECT_TRUE(Focused(second->GetMathWindow(0)));
    EXPECT_TRUE(second->GetMathWindow(0)->GetMathWindow()->IsSelectAll());

    editor->accepted.clear();
    Focus(first->GetMathWindow(0));
    first->GetMathWindow(0)->GetMathWindow()->SelectAll();
    Key(8);
    EXPECT_FALSE(first->IsSelected()) << "emptying the first window unticks the line";
    ASSERT_FALSE(editor->unselected.empty());
    EXPECT_EQ(editor->unselected.back(), 1);
    Type("x+");
    Key(13);
    EXPECT_EQ(editor->accepted, std::vector<unsigned short>{0});
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(Focused(first->GetMathWindow(0)));
}

TEST_F(EquationLines, TickingAnEmptyLineLeavesItUnticked) {
    QDEquationLineControl* line = AddLine(1, {"y"});
    line->Message(KitMessage(SignalType(CheckId, Select), line, nullptr, CheckId));
    Deliver();
    EXPECT_FALSE(line->IsSelected());
    EXPECT_EQ(editor->selected, std::vector<unsigned short>{1}) << "the editor hears of the request";
}

TEST_F(EquationLines, ARadioLineUnticksItsSiblings) {
    QDEquationLineControl* a = AddLine(1, {"y"}, "x");
    QDEquationLineControl* b = AddLine(2, {"y"}, "x^2");
    a->UseRadioButton();
    b->UseRadioButton();
    a->Message(KitMessage(SignalType(CheckId, Select), a, nullptr, CheckId));
    Deliver();
    ASSERT_TRUE(a->IsSelected());
    b->Message(KitMessage(SignalType(CheckId, Select), b, nullptr, CheckId));
    Deliver();
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
}

// Down and tab walk the windows of a line, then the next line; up walks
// back. The last line passes the key on to the editor.
TEST_F(EquationLines, ArrowsAndTabWalkTheLinesByGeometry) {
    QDEquationLineControl* first = AddLine(1, {"y"}, "1");
    QDEquationLineControl* pair = AddLine(2, {"xt", "yt"}, "2");
    QDEquationLineControl* last = AddLine(3, {"y"}, "3");
    ASSERT_LT(pair->GetMathWindow(0)->fullRect.bottom, pair->GetMathWindow(1)->fullRect.top + 1);

    Focus(first->GetMathWindow(0));
    const struct {
        unsigned short key;
        LabeledMathWindow* want;
    } steps[] = {
        {editorfocus::KeyDown, pair->GetMathWindow(0)}, {editorfocus::KeyTab, pair->GetMathWindow(1)},
        {editorfocus::KeyDown, last->GetMathWindow(0)}, {editorfocus::KeyUp, pair->GetMathWindow(1)},
        {editorfocus::KeyUp, pair->GetMathWindow(0)},   {editorfocus::KeyUp, first->GetMathWindow(0)},
    };
    for (const auto& s : steps) {
        if (s.key == editorfocus::KeyTab)
            TabFromFocusedWindow();
        else
            Key(s.key);
        EXPECT_TRUE(Focused(s.want)) << "after key " << s.key << " focus on " << Label(s.want);
    }
    editor->keys.clear();
    Focus(last->GetMathWindow(0));
    Key(editorfocus::KeyDown);
    EXPECT_TRUE(Focused(last->GetMathWindow(0))) << "no wrap-around";
    EXPECT_EQ(editor->keys, std::vector<unsigned short>{editorfocus::KeyDown});
}

// A page too short for its lines gets a scroll bar, which the arrows never
// focus; moving to a hidden line scrolls it into view.
TEST_F(EquationLines, MovingIntoAHiddenLineScrollsItIntoView) {
    std::vector<QDEquationLineControl*> lines;
    for (unsigned short n = 1; n <= 14; ++n)
        lines.push_back(AddLine(n, {"y"}, "x"));
    page->Message(KitMessage(Resized, page, lines.front()));
    Deliver();
    ASSERT_NE(page->vScroll, nullptr);
    Focus(lines.front()->GetMathWindow(0));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        Key(editorfocus::KeyDown);
        ASSERT_TRUE(Focused(lines[i]->GetMathWindow(0))) << i;
        const KitRect shown = lines[i]->GetMathWindow(0)->fullRect;
        EXPECT_GE(shown.top, page->clientRect.top);
        EXPECT_LE(shown.bottom, page->clientRect.bottom);
    }
}

// A line that grows pushes the lines below so that each starts on the
// previous one's bottom; a heading makes a line 20 pixels taller with the
// heading's band drawn across it.
TEST_F(EquationLines, LinesStayPackedAndHeadingsAddABand) {
    QDEquationLineControl* a = AddLine(1, {"y"}, "x");
    QDEquationLineControl* b = AddLine(2, {"y"}, "x");
    QDEquationLineControl* c = AddLine(3, {"y"}, "x");
    const short plain = static_cast<short>(a->fullRect.bottom - a->fullRect.top);
    b->SetHeading("Initial Condition", true);
    Deliver();
    EXPECT_EQ(b->fullRect.bottom - b->fullRect.top, plain + QDEquationLineControl::HeadingHeight);
    EXPECT_EQ(b->fullRect.top, a->fullRect.bottom);
    EXPECT_EQ(c->fullRect.top, b->fullRect.bottom);

    kit->Begin();
    page->Draw();
    kit->End();
    const int band = kitedit::CountColour(*kit, KitRect(b->clientRect.left, b->clientRect.top, b->clientRect.right,
                                                        static_cast<short>(b->clientRect.top + 19)),
                                          QDEquationLineControl::HeadingColour);
    EXPECT_GT(band, (b->clientRect.right - b->clientRect.left) * 10) << "the band, less its white text";
}
