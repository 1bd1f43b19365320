#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/QDClipboard.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/MathTestSupport.h"
#include "mathedit/keyboard/QDKeyboard.h"
#include "mathedit/keyboard/QDTextKey.h"
#include "mathedit/windows/QDTabArrowKey.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "mathedit/windows/TabMathWindowUI.h"

namespace entry_line_tests {

using namespace mathtest;

const char kLong[] = "123456789012345678901234567890123456789012345678901234567890";
// Long enough for several slides of half the line.
const std::string kVeryLong = std::string(kLong) + kLong + kLong;

// An entry line in a visible parent.
struct EntryLine {
    explicit EntryLine(int justification = TabArrowMathWindowQD::JustifyLeft, int inset = 0,
                       bool readOnly = false) {
        parent = new kittest::Recorder(KitRect(0, 0, 300, 200));
        parent->status |= KitThing::StatusVisible;
        kit.pm->Add(parent, 0);
        line = new TabArrowMathWindowQD(KitRect(20, 30, 219, 59), justification, 6, KitThing::BorderNone, readOnly,
                                        MathWindowSingleLine, 0x7800, 0x7800, inset, 0, 0);
        parent->Add(line, 0);
        kit.Drain();
    }
    MathWindowQD* inner() { return line->GetMathWindow(); }
    void Set(const char* text) {
        ASSERT_TRUE(inner()->SetMathObject(QDString(text), false));
        Deliver();
    }
    // Dispatches what the queue holds to its targets; answers the signals
    // of the arrow keys met.
    int Deliver() {
        int signals = 0;
        for (int round = 0; round < 8; ++round) {
            std::vector<KitMessage> all = kit.Drain();
            if (all.empty())
                break;
            for (KitMessage& m : all) {
                if (m.type == TabArrowMathWindowQD::LeftArrowClicked ||
                    m.type == TabArrowMathWindowQD::RightArrowClicked)
                    ++signals;
                if (m.target)
                    m.target->Message(m);
            }
        }
        return signals;
    }
    kittest::Toolkit kit;
    kittest::Recorder* parent;
    TabArrowMathWindowQD* line;
};

// Guards the entry line as built: no keys, the content area's limits, the
// height fitted to the inner window.
TEST(EntryLine, Construction) {
    EntryLine e;
    EXPECT_EQ(e.line->leftArrow, nullptr);
    EXPECT_EQ(e.line->rightArrow, nullptr);
    EXPECT_EQ(e.line->leftX, 20);
    EXPECT_EQ(e.line->rightX, 219);
    EXPECT_EQ(e.line->GetLineWrapWidth(), 198);
    EXPECT_EQ(e.line->clientRect.top, e.inner()->fullRect.top);
    EXPECT_EQ(e.line->clientRect.bottom, e.inner()->fullRect.bottom);
    EXPECT_EQ(e.inner()->fullRect.left, 20);

    EntryLine inset(TabArrowMathWindowQD::JustifyLeft, 1);
    EXPECT_EQ(inset.line->leftX, 22);
    EXPECT_EQ(inset.line->rightX, 217);
}

// Guards the arrow keys: they appear only while content is hidden past an
// edge, the client area stops 2 pixels short of them, and they go when the
// content fits again.
TEST(EntryLine, ArrowsOnlyForHiddenContent) {
    EntryLine e;
    e.Set("12345");
    EXPECT_EQ(e.line->rightArrow, nullptr);

    e.Set(kLong);
    ASSERT_NE(e.line->rightArrow, nullptr);
    EXPECT_EQ(e.line->leftArrow, nullptr);
    QDTabArrowKey* right = e.line->rightArrow;
    EXPECT_EQ(right->id, TabArrowMathWindowQD::RightArrowId);
    EXPECT_EQ(right->fullRect, KitRect(202, e.line->clientRect.top, 219, e.line->clientRect.bottom));
    EXPECT_EQ(e.line->clientRect.right, 200);
    EXPECT_EQ(e.inner()->fullRect.left, 20);

    e.line->TabRight();
    EXPECT_LT(e.inner()->fullRect.left, 20);
    ASSERT_NE(e.line->leftArrow, nullptr);
    EXPECT_EQ(e.line->leftArrow->fullRect.left, 20);
    EXPECT_EQ(e.line->leftArrow->fullRect.right, 37);
    EXPECT_EQ(e.line->clientRect.left, 39);

    for (int i = 0; i < 20 && e.line->rightArrow; ++i)
        e.line->TabRight();
    EXPECT_EQ(e.line->rightArrow, nullptr);
    EXPECT_EQ(e.inner()->fullRect.right, 219);
    EXPECT_EQ(e.line->clientRect.right, 219);

    e.Set("1");
    EXPECT_EQ(e.line->leftArrow, nullptr);
    EXPECT_EQ(e.line->rightArrow, nullptr);
    EXPECT_EQ(e.inner()->fullRect.left, 20);
    EXPECT_EQ(e.line->clientRect.left, 20);
}

// Guards the keys' clicks: the left key's signal brings the left part back
// into view, the right key's the right part.
TEST(EntryLine, ArrowSignalsSlideTheContent) {
    EntryLine e;
    e.Set(kLong);
    const short start = e.inner()->fullRect.left;
    e.line->Message(KitMessage(TabArrowMathWindowQD::RightArrowClicked, e.line));
    const short slid = e.inner()->fullRect.left;
    EXPECT_LT(slid, start);
    e.line->Message(KitMessage(TabArrowMathWindowQD::LeftArrowClicked, e.line));
    EXPECT_GT(e.inner()->fullRect.left, slid);
}

// Guards holding an arrow key: a signal at once, then after 18 ticks and
// every 9 while held; nothing after the pen leaves the key.
TEST(EntryLine, HeldArrowRepeats) {
    EntryLine e;
    e.Set(kVeryLong.c_str());
    QDTabArrowKey* key = e.line->rightArrow;
    ASSERT_NE(key, nullptr);
    key->Message(kittest::Pen(MsgPointerDown, 210, 35));
    EXPECT_TRUE(key->IsStuckDown());
    std::vector<int> signalled;
    if (e.Deliver())
        signalled.push_back(0);
    for (int tick = 1; tick <= 40; ++tick) {
        e.kit.queue->TimerTick();
        if (!e.line->rightArrow)
            break;
        if (e.Deliver())
            signalled.push_back(tick);
    }
    EXPECT_EQ(signalled, (std::vector<int>{0, 18, 27, 36}));

    EntryLine f;
    f.Set(kLong);
    key = f.line->rightArrow;
    key->Message(kittest::Pen(MsgPointerDown, 210, 35));
    f.Deliver();
    key->Message(kittest::Pen(MsgPointerExit, 250, 35));
    EXPECT_FALSE(key->IsStuckDown());
    for (int tick = 1; tick <= 30; ++tick) {
        f.kit.queue->TimerTick();
        EXPECT_EQ(f.Deliver(), 0) << tick;
    }
}

// Guards panning with the pen: a step below 5 pixels does nothing, 5 or
// more moves the content by the step; the pen up ends the pan.
TEST(EntryLine, PanSteps) {
    EntryLine e;
    e.Set(kLong);
    e.line->PanModeOn();
    EXPECT_TRUE(e.line->flags & TabArrowMathWindowQD::FlagPanMode);
    EXPECT_FALSE(e.inner()->status & KitThing::StatusAcceptsFocus);
    e.line->Message(kittest::Pen(MsgPointerDown, 150, 40));
    EXPECT_EQ(e.line->panAnchor, 150);
    const struct {
        short x;
        int moved;
    } steps[] = {{146, 0}, {154, 0}, {145, -5}, {141, 0}, {135, -10}};
    for (const auto& step : steps) {
        const short before = e.inner()->fullRect.left;
        e.line->Message(kittest::Pen(MsgPointerMove, step.x, 40));
        EXPECT_EQ(e.inner()->fullRect.left - before, step.moved) << step.x;
    }
    e.line->Message(kittest::Pen(MsgPointerUp, 125, 40));
    EXPECT_EQ(e.inner()->fullRect.left, 20 - 25);
    EXPECT_FALSE(e.line->flags & TabArrowMathWindowQD::FlagPanning);
    const short after = e.inner()->fullRect.left;
    e.line->Message(kittest::Pen(MsgPointerMove, 60, 40));
    EXPECT_EQ(e.inner()->fullRect.left, after);
    e.line->PanModeOff();
    EXPECT_TRUE(e.inner()->status & KitThing::StatusAcceptsFocus);
}

// Guards justification: right-justified content keeps its right edge at
// the right limit as it grows and shrinks; left-justified at the left.
TEST(EntryLine, Justification) {
    EntryLine e(TabArrowMathWindowQD::JustifyRight);
    e.Set("12");
    EXPECT_EQ(e.inner()->fullRect.right, 219);
    e.Set("123456");
    EXPECT_EQ(e.inner()->fullRect.right, 219);
    EXPECT_EQ(e.line->lastRight, 219);
    e.Set("1");
    EXPECT_EQ(e.inner()->fullRect.right, 219);

    EntryLine l;
    l.Set("123456");
    EXPECT_EQ(l.inner()->fullRect.left, 20);
}

// Guards fitting the height: taller content makes the container taller,
// and the parent hears one resize notice from the inner window however
// often it changed before the queue ran.
TEST(EntryLine, FitsItsHeight) {
    EntryLine e;
    const short flat = static_cast<short>(e.line->fullRect.bottom - e.line->fullRect.top);
    ASSERT_TRUE(e.inner()->SetMathObject(CLinearMathObject(new DivideMathObject(Leaf("1"), Leaf("3"))), false));
    EXPECT_GT(e.line->fullRect.bottom - e.line->fullRect.top, flat);
    EXPECT_EQ(e.line->clientRect.top, e.inner()->fullRect.top);
    EXPECT_EQ(e.line->clientRect.bottom, e.inner()->fullRect.bottom);
    ASSERT_TRUE(e.inner()->SetMathObject(QDString("1"), false));
    EXPECT_EQ(e.line->fullRect.bottom - e.line->fullRect.top, flat);
    int notices = 0;
    for (const KitMessage& m : e.kit.Drain())
        if (m.type == MathMsgResized) {
            ++notices;
            EXPECT_EQ(m.source, e.inner());
            EXPECT_EQ(m.target, e.parent);
        }
    EXPECT_EQ(notices, 1);
}

// Guards the scrolling latch: while the inner window scrolls one way the
// key of that side shows pressed; stopping releases both.
TEST(EntryLine, KeysLatchWhileScrolling) {
    EntryLine e;
    e.Set(kLong);
    e.line->TabRight();
    ASSERT_NE(e.line->leftArrow, nullptr);
    ASSERT_NE(e.line->rightArrow, nullptr);
    e.line->Message(KitMessage(MathMsgScrollLeft, e.line));
    EXPECT_EQ(e.line->leftArrow->latched, 1);
    EXPECT_EQ(e.line->rightArrow->latched, 0);
    e.line->Message(KitMessage(MathMsgScrollRight, e.line));
    EXPECT_EQ(e.line->leftArrow->latched, 0);
    EXPECT_EQ(e.line->rightArrow->latched, 1);
    e.line->Message(KitMessage(MathMsgScrollStopped, e.line));
    EXPECT_EQ(e.line->rightArrow->latched, 0);
}

// Guards the document entry line: gaining the focus with editable content
// selects it all and keeps the first tap; read-only content is left alone.
TEST(EntryLine, DocumentLineSelectsOnFocus) {
    EntryLine e(TabArrowMathWindowQD::JustifyLeft, 1);
    e.Set("1+2");
    e.kit.pm->MoveFocusTree(e.line);
    e.Deliver();
    MathWindowQD* w = e.inner();
    EXPECT_EQ(e.kit.pm->inputThing, w);
    EXPECT_TRUE(w->IsSelectAll());
    EXPECT_EQ(w->tapState, 1);
    EXPECT_EQ(w->skipPointerMove, 1);
    EXPECT_EQ(w->activeEdge.m_index, 0);
    EXPECT_EQ(e.line->Message(kittest::Pen(MsgPointerDown, 40, 35)), 0);
    EXPECT_EQ(w->tapState, 2);
    EXPECT_EQ(e.line->Message(kittest::Pen(MsgPointerUp, 40, 35)), 0);
    EXPECT_EQ(w->tapState, 3);

    EntryLine r(TabArrowMathWindowQD::JustifyLeft, 1, true);
    r.Set("1+2");
    r.kit.pm->MoveFocusTree(r.line);
    r.Deliver();
    EXPECT_FALSE(r.inner()->hasSelection);
    EXPECT_EQ(r.inner()->tapState, 0);
}

// Guards the versioned wrapper: version 3, no window until made, then the
// window's text, selection and panning through it.
TEST(EntryLine, Wrapper) {
    kittest::Toolkit kit;
    std::unique_ptr<MathWindowUI> ui(CreateMathWindowUI());
    EXPECT_EQ(ui->Version(), 3);
    EXPECT_EQ(static_cast<TabMathWindowUI*>(ui.get())->window, nullptr);
    EXPECT_EQ(ui->GetText(), QDString(""));
    ui->TabRight();

    auto* parent = new kittest::Recorder(KitRect(0, 0, 300, 200));
    parent->status |= KitThing::StatusVisible;
    kit.pm->Add(parent, 0);
    TabArrowMathWindowQD* w = ui->CreateMathWindow(KitRect(20, 30, 219, 59), 1, 8, KitThing::BorderNone, false,
                                                   MathWindowSingleLine);
    parent->Add(w, 0);
    ASSERT_EQ(static_cast<TabMathWindowUI*>(ui.get())->window, w);
    EXPECT_EQ(w->GetMathWindow()->maxObjects, 30720);
    EXPECT_EQ(ui->GetJustification(), 1);
    ui->SetJustification(0);
    EXPECT_EQ(ui->GetJustification(), 0);

    QDString text("1/3+1/6");
    ui->Set(text);
    EXPECT_EQ(ui->GetText(), QDString("1/3+1/6"));
    ui->SelectAll();
    EXPECT_TRUE(ui->IsSelectAll());
    ui->UnSelectAll();
    EXPECT_FALSE(ui->IsSelectAll());
    EXPECT_EQ(w->GetMathWindow()->cursorShown, 0);
    EXPECT_FALSE(ui->GetReadOnly());
    ui->SetReadOnly(true);
    EXPECT_TRUE(ui->GetReadOnly());
    ui->SetPanMode(true);
    EXPECT_TRUE(ui->GetPanMode());
    ui->SetPanMode(false);
    EXPECT_FALSE(ui->GetPanMode());

    QDString longer(kLong);
    ui->Set(longer);
    kit.Drain();
    ui->PanToFarRight();
    EXPECT_EQ(w->GetMathWindow()->clientRect.right, w->clientRect.right);
    ui->PanToFarLeft();
    EXPECT_EQ(w->GetMathWindow()->clientRect.left, w->clientRect.left);
}

// Guards typing into the entry line as the presentation manager delivers
// hard keys: the text reads back whole, and a line typed past the right
// edge slides so that the caret stays in view, with the left arrow shown.
TEST(EntryLine, TypedCalculationReadsBack) {
    EntryLine e;
    MathWindowQD* w = e.inner();
    e.kit.pm->MoveFocusTree(e.line);
    e.Deliver();
    auto type = [&](const char* text) {
        for (const char* p = text; *p; ++p) {
            KitMessage key(MsgKeyDown);
            key.SetKeyMessage(0, static_cast<unsigned char>(*p));
            e.kit.queue->Push(&key);
            e.kit.queue->Flush();
        }
    };
    type("1/3+1/6");
    EXPECT_EQ(w->GetRawText(false), QDString("1/3+1/6"));
    EXPECT_EQ(e.line->leftArrow, nullptr);
    EXPECT_EQ(e.line->rightArrow, nullptr);

    type("+1234567890123456789012345678901234567890");
    EXPECT_EQ(w->GetRawText(false), QDString("1/3+1/6+1234567890123456789012345678901234567890"));
    EXPECT_NE(e.line->leftArrow, nullptr);
    EXPECT_EQ(e.line->rightArrow, nullptr);
    EXPECT_TRUE(e.line->clientRect.Contains(w->GetCursorRect()));
}

// Guards the road of a soft key into the entry line: each key's character
// goes through the queue to the focused inner window, lands at the caret,
// and the line's text reads back whole; the keys never take the focus.
TEST(EntryLine, SoftKeysTypeACalculation) {
    EntryLine e;
    auto* board = new ShiftKeyboard(KitRect(0, 300, 319, 499));
    e.kit.pm->Add(board, 0);
    e.kit.pm->MoveFocusTree(e.line);
    e.Deliver();
    MathWindowQD* w = e.inner();
    ASSERT_EQ(e.kit.pm->inputThing, w);
    short x = 0;
    QDClipboard* users = new QDTextClipboard("kept");
    e.kit.pm->SetClipboard(users, false);
    // The last key's text is pasted through a keyboard clipboard item.
    for (const char* piece : {"1", "/", "3", "+1/6"}) {
        auto* key = new QDTextKey(KitRect(x, 300, static_cast<short>(x + 29), 333), piece, piece, 50, 0x8000);
        board->Add(key, 0);
        x = static_cast<short>(x + 30);
        key->Message(kittest::Pen(MsgPointerDown, static_cast<short>(key->fullRect.left + 3), 310));
        key->Message(kittest::Pen(MsgPointerUp, static_cast<short>(key->fullRect.left + 3), 310));
        e.kit.queue->Flush();
    }
    EXPECT_EQ(e.kit.pm->inputThing, w);
    EXPECT_EQ(w->GetRawText(false), QDString("1/3+1/6"));
    EXPECT_EQ(e.kit.pm->GetClipboard(), users);
    std::unique_ptr<MathWindowUI> ui(CreateMathWindowUI());
    static_cast<TabMathWindowUI*>(ui.get())->window = e.line;
    EXPECT_EQ(ui->GetText(), QDString("1/3+1/6"));
}

} // namespace entry_line_tests
