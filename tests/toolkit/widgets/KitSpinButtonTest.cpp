#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "tests/toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitArrowSpinButton.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/KitSpinArt.h"
#include "toolkit/widgets/KitSpinButton.h"
#include "toolkit/widgets/QDTabSpinButton.h"
#include "toolkit/kit/KitSignal.h"

namespace spin_tests {

using widgettest::WidgetKit;

// A text widget that counts its redraws.
class Label : public KitThing, public KitTextThing {
public:
    explicit Label(const char* text) : KitThing(KitRect(200, 10, 260, 30), 77, 0), KitTextThing(0, 0) {
        KitTextThing::DataSet(text);
    }
    void Draw() override { ++draws; }
    int draws = 0;
};

constexpr unsigned short kId = 40;
unsigned short Signal(unsigned short id, int n) { return SignalType(id, n); }

struct SpinKit : WidgetKit {
    template <class T>
    T* Put(T* t) {
        frame->Add(t, 1);
        Drain();
        return t;
    }
    Label* MakeLabel(const char* text) { return Put(new Label(text)); }
    void ClickArrow(KitThing* spin, unsigned short arrowId) { ClickAt(spin->Find(arrowId, 0)); }
    std::vector<unsigned short> Signals() {
        std::vector<unsigned short> s = frame->Types();
        frame->seen.clear();
        return s;
    }
};

// Guards the arrow layout: wrong rectangles send pen taps to the wrong arrow.
TEST(KitSpinButton, ArrowLayout) {
    SpinKit kit;
    struct Case {
        KitThing* spin;
        KitRect full, first, second;
        unsigned short firstId, secondId, arrowStyle;
    };
    const std::vector<Case> cases = {
        {new KitSpinButton(10, 20, kId, 0x9000), KitRect(10, 20, 34, 69), KitRect(10, 20, 34, 45),
         KitRect(10, 46, 34, 69), 1010, 1011, 0x801A},
        {new KitSpinButton(10, 20, kId, 0x8000), KitRect(10, 20, 59, 44), KitRect(10, 20, 33, 44),
         KitRect(33, 20, 56, 44), 1012, 1013, 0x8003},
        {new KitTabSpinButton(KitRect(100, 100, 119, 130), kId, 0x9000), KitRect(100, 100, 119, 130),
         KitRect(100, 100, 119, 115), KitRect(100, 116, 119, 130), 1010, 1011, 0x801A},
        {new KitTabSpinButton(KitRect(100, 200, 130, 215), kId, 0x0000), KitRect(100, 200, 130, 215),
         KitRect(100, 200, 115, 215), KitRect(115, 200, 130, 215), 1012, 1013, 0x0003},
        {new QDTabSpinButton(KitRect(150, 300, 181, 315), nullptr, 0, 2, 1, kId, 0x9000), KitRect(150, 300, 181, 315),
         KitRect(150, 300, 166, 315), KitRect(166, 300, 181, 315), 1010, 1011, 0x901A},
        {new QDTabSpinButton(KitRect(150, 400, 181, 415), nullptr, 0, 2, 1, kId, 0x8000), KitRect(150, 400, 181, 415),
         KitRect(150, 400, 166, 415), KitRect(166, 400, 181, 415), 1012, 1013, 0x8003},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        kit.Put(c.spin);
        SCOPED_TRACE(i);
        EXPECT_EQ(c.spin->type, 24);
        EXPECT_EQ(c.spin->signalMask, 0x0300);
        EXPECT_EQ(c.spin->fullRect, c.full);
        EXPECT_EQ(c.spin->clientRect, c.full);
        KitThing* a = c.spin->Find(c.firstId, 0);
        KitThing* b = c.spin->Find(c.secondId, 0);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->fullRect, c.first);
        EXPECT_EQ(b->fullRect, c.second);
        EXPECT_EQ(a->type, 12);
        EXPECT_EQ(a->style & ~0x0004, c.arrowStyle);
    }
}

// Guards stepping the slave: parsing, limits, padding and the signals that
// still follow a step that changed nothing.
TEST(KitSpinButton, StepsTheSlave) {
    struct Case {
        const char* text;
        int minimum, maximum;
        short step, pad;
        unsigned short arrow;
        const char* expected;
        int signal;
    };
    const Case cases[] = {
        {"5", 0, 10, 2, 0, 1010, "7", 8},      {"5", 0, 10, 2, 0, 1011, "3", 9},
        {"07", 0, 7, 1, 0, 1010, "7", 8},      // at the maximum: rewritten, still signals
        {"1", 0, 10, 3, 0, 1011, "0", 9},      // clamped at the minimum
        {"9", 0, 10, 5, 0, 1010, "10", 8},     // clamped at the maximum
        {"abc", -5, 5, 2, 0, 1010, "2", 8},    // not a number counts as 0
        {"", -5, 5, 2, 0, 1011, "-2", 9},      // empty too
        {"6", 0, 100, 1, 3, 1010, "007", 8},   // padded with zeros
        {"-4", -10, 0, 1, 4, 1011, "00-5", 9}, // the sign is one of the characters
        {"123", 0, 999, 1, 2, 1010, "124", 8}, // longer than the padding
        {"1", 0, 100, 1, 40, 1010, "000000000000002", 8}, // at most 15 characters
        {"99999999999", 0, 50, 1, 0, 1011, "50", 9},      // beyond 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SpinKit kit;
        Label* label = kit.MakeLabel(c.text);
        auto* spin = kit.Put(new KitSpinButton(10, 20, label, c.minimum, c.maximum, c.step, kId, 0x9000));
        spin->padWidth = c.pad;
        if (*c.text) { EXPECT_TRUE(label->IsCopyMode()); }
        label->draws = 0;
        kit.ClickArrow(spin, c.arrow);
        EXPECT_STREQ(label->GetText(), c.expected);
        EXPECT_EQ(label->draws, 1);
        EXPECT_EQ(kit.Signals(), std::vector<unsigned short>{Signal(kId, c.signal)});
    }
}

// Guards the count direction of the sideways arrows and the signal rules: an
// id of 0 or a hidden parent silences the signal, never the step.
TEST(KitSpinButton, HorizontalArrowsAndSilentSignals) {
    SpinKit kit;
    Label* label = kit.MakeLabel("3");
    auto* spin = kit.Put(new KitSpinButton(10, 20, label, 0, 9, 1, kId, 0x8000));
    kit.ClickArrow(spin, 1013);
    EXPECT_STREQ(label->GetText(), "4");
    kit.ClickArrow(spin, 1012);
    kit.ClickArrow(spin, 1012);
    EXPECT_STREQ(label->GetText(), "2");
    EXPECT_EQ(kit.Signals(), (std::vector<unsigned short>{Signal(kId, 8), Signal(kId, 9), Signal(kId, 9)}));

    auto* silent = kit.Put(new KitSpinButton(100, 20, label, 0, 9, 1, 0, 0x8000));
    kit.ClickArrow(silent, 1013);
    EXPECT_STREQ(label->GetText(), "3");
    EXPECT_TRUE(kit.Signals().empty());

    spin->SetLimits(0, 9, 2);
    spin->signalMask = 0x0100;
    spin->Message(KitMessage(KitSpinBase::MsgLeftClicked, spin, spin));
    EXPECT_STREQ(label->GetText(), "1");
    kit.Drain();
    EXPECT_TRUE(kit.Signals().empty());
}

// Guards the tab scroller: without a slave it only signals.
TEST(KitTabSpinButton, SignalsWithoutSlave) {
    SpinKit kit;
    auto* spin = kit.Put(new KitTabSpinButton(KitRect(100, 100, 119, 130), kId, 0x9000));
    kit.ClickArrow(spin, 1011);
    kit.ClickArrow(spin, 1010);
    EXPECT_EQ(kit.Signals(), (std::vector<unsigned short>{Signal(kId, 9), Signal(kId, 8)}));
}

// Guards the value of the tab-group spin button: limits stop the steps (an
// overshooting step stops at the limit), the greyed arrow, and signals only
// on a change.
TEST(QDTabSpinButton, StepsItsValueWithinTheLimits) {
    struct Case {
        int minimum, maximum;
        short step, start;
        unsigned short arrow;
        short expected;
        std::vector<unsigned short> signals;
        int backLimit, forwardLimit;
    };
    const Case cases[] = {
        {0, 2, 1, 0, 1013, 1, {Signal(kId, 8)}, 0, 0},
        {0, 2, 1, 2, 1013, 2, {}, 0, 1},               // forward at the maximum: nothing
        {0, 2, 1, 2, 1012, 1, {Signal(kId, 9)}, 0, 0}, // back from the maximum
        {0, 2, 1, 1, 1012, 0, {Signal(kId, 9)}, 1, 0},
        {0, 2, 1, 0, 1012, 0, {}, 1, 0},               // back at the minimum: nothing
        {0, 2, 3, 0, 1013, 2, {Signal(kId, 8)}, 0, 1}, // overshoot stops at the maximum
        {0, 5, 4, 3, 1012, 0, {Signal(kId, 9)}, 1, 0}, // and at the minimum
        {1, 1, 1, 1, 1013, 1, {}, 0, 1},               // one value: only forward greyed
        {1, 1, 1, 1, 1012, 1, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.arrow << " step " << c.step);
        SpinKit kit;
        auto* spin = kit.Put(new QDTabSpinButton(KitRect(150, 400, 181, 415), nullptr, c.minimum, c.maximum, c.step,
                                                 kId, 0x8000));
        spin->current = c.start;
        spin->UpdateLooks();
        kit.ClickArrow(spin, c.arrow);
        EXPECT_EQ(spin->current, c.expected);
        EXPECT_EQ(kit.Signals(), c.signals);
        EXPECT_EQ(spin->backArrow->atLimit, c.backLimit);
        EXPECT_EQ(spin->forwardArrow->atLimit, c.forwardLimit);
    }
}

// Guards the vertical arrows' direction (up moves back) and a slave stepped
// with the calculator's number reading next to the value.
TEST(QDTabSpinButton, VerticalArrowsAndSlave) {
    SpinKit kit;
    Label* label = kit.MakeLabel("--4");
    auto* spin = kit.Put(new QDTabSpinButton(KitRect(150, 300, 181, 315), label, 0, 9, 1, kId, 0x9000));
    EXPECT_EQ(spin->backArrow->id, 1010);
    EXPECT_EQ(spin->backArrow->atLimit, 1);
    EXPECT_EQ(spin->forwardArrow->atLimit, 0);
    kit.ClickArrow(spin, 1011);
    EXPECT_STREQ(label->GetText(), "5");
    EXPECT_EQ(spin->current, 1);
    kit.ClickArrow(spin, 1010);
    EXPECT_STREQ(label->GetText(), "4");
    EXPECT_EQ(spin->current, 0);
    EXPECT_EQ(kit.Signals(), (std::vector<unsigned short>{Signal(kId, 8), Signal(kId, 9)}));
}

// Guards the group a keyboard page belongs to, upright and sideways.
TEST(QDTabSpinButton, GroupFromPage) {
    struct Case {
        int sideway;
        unsigned char page;
        short group;
    };
    const Case cases[] = {{0, 0, 0}, {0, 5, 0}, {0, 6, 1}, {0, 9, 1}, {1, 0, 0}, {1, 2, 0},
                          {1, 3, 1}, {1, 5, 1}, {1, 6, 2}, {1, 8, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sideway << " page " << int(c.page));
        SpinKit kit;
        QD_SetDisplayOrientation(c.sideway, c.sideway);
        auto* spin = kit.Put(new QDTabSpinButton(KitRect(150, 400, 181, 415), nullptr, 0, 2, 1, kId, 0x8000));
        spin->SetSpinButton(c.page);
        EXPECT_EQ(spin->current, c.group);
        EXPECT_EQ(spin->forwardArrow->atLimit, c.group == 2);
        EXPECT_EQ(spin->backArrow->atLimit, c.group == 0);
        EXPECT_TRUE(kit.Signals().empty());
        QD_SetDisplayOrientation(0, 0);
    }
}

// Guards the arrow's look: greyed at a limit, black when pressed, the
// shadowed grey otherwise, on the raised face with a grey outline.
TEST(KitArrowSpinButton, DrawsItsState) {
    struct Case {
        int atLimit;
        bool pressed;
        unsigned short arrow;
        bool shadow;
    };
    const Case cases[] = {{0, false, 0x5ACB, true}, {1, false, 0xE71C, false}, {0, true, 0x0000, false},
                          {1, true, 0xE71C, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atLimit << c.pressed);
        SpinKit kit;
        KitRect r(40, 40, 71, 63);
        auto* arrow = kit.Put(new KitArrowSpinButton(r, &gbArrowUp, 5, 0x9000, 12, 1, c.atLimit));
        if (c.pressed) arrow->style |= 0x0004;
        kit.Paint(arrow);
        // The pressed face covers the outline but for the bottom line.
        if (!c.pressed || c.atLimit) {
            EXPECT_EQ(kit.At(40, 40), 0x8410);
            EXPECT_EQ(kit.At(71, 50), 0x8410);
        }
        EXPECT_EQ(kit.At(55, 63), 0x8410);
        // The 8 x 8 arrow sits at (52, 48); its widest row is row 5.
        EXPECT_EQ(kit.At(52, 53), c.arrow);
        EXPECT_EQ(kit.At(52, 55) == 0xE71C, c.shadow);
    }
}


// Guards an editable slave: the step goes through the field's own DataSet,
// so its cursor never stands past the shorter text and typing goes on.
TEST(KitSpinButton, EditableSlaveKeepsItsCursorInTheText) {
    kitedit::CursorReset reset;
    SpinKit kit;
    for (const char* start : {"100", ""}) {
        SCOPED_TRACE(start);
        auto* field = kit.Put(new KitString(KitRect(200, 10, 299, 35), start, 77,
                                            KitString::StyleEditable | KitThing::BorderThin, -1, 0));
        auto* spin = kit.Put(new KitSpinButton(10, 20, field, -5, 99, 1, kId, 0x9000));
        kit.pm->MoveFocusTree(field);
        kit.Drain();
        kit.Key(603);
        EXPECT_EQ(field->cursorIndex, field->Length());
        kit.ClickArrow(spin, 1011);
        EXPECT_STREQ(field->GetText(), *start ? "99" : "-1");
        EXPECT_LE(field->cursorIndex, field->Length());
        kit.pm->MoveFocusTree(field);
        kit.Drain();
        kit.Key(603);
        kit.Key('7');
        EXPECT_STREQ(field->GetText(), *start ? "997" : "-17");
        EXPECT_EQ(field->cursorIndex, field->Length());
        kit.frame->Delete(spin, 0);
        kit.frame->Delete(field, 0);
    }
}

}  // namespace spin_tests
