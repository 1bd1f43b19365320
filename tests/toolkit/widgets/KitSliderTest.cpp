#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "numbers/CalRelations.h"
#include "toolkit/widgets/KitSlider.h"
#include "toolkit/widgets/QDSliderScroll.h"
#include "toolkit/widgets/QDSliderWindow.h"
#include "numbers/format/ObcdOperators.h"
#include "toolkit/widgets/SliderNumbers.h"
#include "toolkit/kit/KitSignal.h"

namespace slider_tests {

using widgettest::KeyMessage;
using widgettest::WidgetKit;

struct Note {
    unsigned short type;
    unsigned short data;
    int number;
};

// A frame that also records the slider notifications that climb to it.
class NoteFrame : public KitWindow {
public:
    NoteFrame() : KitWindow(KitRect(0, 0, 319, 527), KitThing::BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgSliderMoved || m.type == MsgSliderSet || m.type >= 128) {
            notes.push_back({m.type, m.data, m.number});
            return 0;
        }
        return KitWindow::Message(m);
    }
    std::vector<Note> Of(unsigned short type) const {
        std::vector<Note> out;
        for (const Note& n : notes)
            if (n.type == type) out.push_back(n);
        return out;
    }
    std::vector<Note> notes;
};

struct SliderKit : WidgetKit {
    SliderKit() {
        notes = new NoteFrame();
        pm->Add(notes, 1);
        Drain();
    }
    template <class T>
    T* Put(T* t) {
        notes->Add(t, 1);
        Drain();
        return t;
    }
    // Drags from one point to the other through every pixel between.
    void Drag(KitPoint from, KitPoint to) {
        Press(from.x, from.y);
        const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        for (int i = 1; i <= steps; ++i)
            Move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        Release(to.x, to.y);
    }
    NoteFrame* notes = nullptr;
};

obcd Num(int n, int tenths = 0) {
    return cast_to_OBCD(n) + cast_to_OBCD(tenths) / 10;
}

// A 200 x 30 slider at (20, 100): the knob's edge travels from 20 to 196.
KitSlider* MakeSlider(SliderKit& kit, short min, short max, unsigned short style = KitThing::BorderNone,
                      short scale = -1, unsigned short id = 0) {
    return kit.Put(new KitSlider(KitRect(20, 100, 219, 129), min, max, id, style, scale));
}

// Guards the mapping between value and knob: both ends of the range meet
// both ends of the track exactly, in both orientations.
TEST(KitSlider, ValuesAndKnobPlaces) {
    SliderKit kit;
    KitSlider* s = MakeSlider(kit, 0, 100);
    KitSlideButton* k = s->knob;
    EXPECT_EQ(s->type, 23);
    EXPECT_EQ(s->signalMask, 0x0200);
    EXPECT_EQ(k->fullRect, KitRect(20, 100, 43, 129));
    EXPECT_EQ(k->Travel(), 176);
    struct Case {
        short value;
        short left;
    };
    for (const Case& c : std::vector<Case>{{0, 20}, {50, 108}, {100, 196}, {25, 64}}) {
        k->SetCurrentValue(c.value, 1);
        EXPECT_EQ(k->fullRect.left, c.left) << c.value;
    }
    k->SetCurrentValue(100, 0);
    EXPECT_EQ(k->fullRect.right, k->dragHigh);
    s->Reset(5, 5, 5);
    EXPECT_EQ(k->fullRect.left, 20);

    KitSlider* v = kit.Put(new KitSlider(KitRect(250, 100, 279, 259), 0, 10, 0, KitThing::BorderNone, -1));
    KitSlideButton* vk = v->knob;
    EXPECT_FALSE(v->IsHorizontal());
    EXPECT_EQ(vk->dragLow, 100 + 160 / 16 - 3);
    EXPECT_EQ(vk->dragHigh, 259 - 160 / 16 + 3);
    EXPECT_EQ(vk->fullRect, KitRect(250 + 30 / 6 + 3, 107, 277, 114));
    vk->SetCurrentValue(10, 0);
    EXPECT_EQ(vk->fullRect.bottom, vk->dragHigh);
}

// Guards dragging: the knob follows the pen along the track only, the far
// end gives exactly the maximum, 36 reports every change and 69 (649) the
// end; the slider signals its parent and puts its id in the data word.
TEST(KitSlider, DraggingReportsValues) {
    SliderKit kit;
    KitSlider* s = MakeSlider(kit, 0, 100, KitThing::BorderNone, -1, 7);
    KitSlideButton* k = s->knob;
    kit.Drag(KitPoint(30, 115), KitPoint(30, 300));
    EXPECT_EQ(k->current, 0);
    EXPECT_EQ(k->fullRect.left, 20);
    EXPECT_TRUE(kit.notes->Of(MsgSliderMoved).empty());

    kit.notes->notes.clear();
    kit.Drag(KitPoint(30, 115), KitPoint(260, 115));
    EXPECT_EQ(k->current, 100);
    EXPECT_EQ(k->fullRect.right, 219);
    const std::vector<Note> moved = kit.notes->Of(MsgSliderMoved);
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved.back().number, 100);
    for (size_t i = 1; i < moved.size(); ++i) EXPECT_GT(moved[i].number, moved[i - 1].number);
    const std::vector<Note> set = kit.notes->Of(MsgSliderSet);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].data, 7);
    EXPECT_EQ(set[0].number, 100);
    EXPECT_EQ(s->notifyTag, 7);
    const std::vector<Note> signals = kit.notes->Of(SignalType(7, 9));
    ASSERT_EQ(signals.size(), moved.size() + 1);
    EXPECT_EQ(signals.back().data, 7);
    EXPECT_EQ(signals.back().number, 100);

    // A pen down on the track jumps the knob's edge to the pen.
    kit.notes->notes.clear();
    kit.Press(120, 110);
    EXPECT_EQ(k->fullRect.left, 120);
    EXPECT_EQ(k->current, 100 * 100 / 176);
    kit.Release(120, 110);
    ASSERT_EQ(kit.notes->Of(MsgSliderSet).size(), 1u);
}

// Guards snapping: over the track a 1..10 slider with scale 2 takes only
// the even values, never 1, and snapping reports no 36.
TEST(KitSlider, SnappingTakesWholeSteps) {
    SliderKit kit;
    KitSlider* s = MakeSlider(kit, 1, 10, KitThing::BorderNone | KitSlider::StyleSnap, 2);
    KitSlideButton* k = s->knob;
    std::set<int> seen;
    kit.Press(30, 115);
    for (int x = 20; x <= 219; ++x) {
        kit.Move(x, 115);
        seen.insert(k->current);
    }
    kit.Release(219, 115);
    EXPECT_EQ(seen, (std::set<int>{2, 4, 6, 8, 10}));
    EXPECT_TRUE(kit.notes->Of(MsgSliderMoved).empty());
    EXPECT_EQ(kit.notes->Of(MsgSliderSet).size(), 1u);
}

// Guards the divisions by the scale, the range and the travel: each gives a
// defined value instead of a crash.
TEST(KitSlider, DegenerateSlidersStayDefined) {
    struct Case {
        const char* name;
        KitRect rect;
        short min, max, scale;
        unsigned short style;
        short atFarEnd;
    };
    const unsigned short snap = KitThing::BorderNone | KitSlider::StyleSnap;
    const std::vector<Case> cases = {
        {"snap with scale 0 steps by 1", KitRect(20, 100, 219, 129), 0, 10, 0, snap, 10},
        {"snap over an empty range", KitRect(20, 100, 219, 129), 5, 5, 1, snap, 5},
        {"drag over an empty range", KitRect(20, 100, 219, 129), 5, 5, 1, KitThing::BorderNone, 5},
        {"track narrower than the knob", KitRect(20, 100, 39, 115), 0, 10, 1, KitThing::BorderNone, 0},
        {"snap on a track without travel", KitRect(20, 100, 43, 115), 0, 10, 1, snap, 0},
        {"vertical track of two rows", KitRect(20, 100, 20, 101), 0, 10, 1, KitThing::BorderNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderKit kit;
        auto* s = kit.Put(new KitSlider(c.rect, c.min, c.max, 0, c.style, c.scale));
        kit.Drag(s->fullRect.Center(), KitPoint(300, 300));
        EXPECT_EQ(s->knob->current, c.atFarEnd);
        kit.Paint(s);
    }
    SliderKit kit;
    auto* flat = kit.Put(new KitSlider(KitRect(20, 100, 219, 129), Num(2), Num(2), 0, snap, Num(0)));
    kit.Drag(flat->knob->fullRect.Center(), KitPoint(300, 115));
    EXPECT_TRUE(flat->knob->currentObcd == Num(2));
}

// Guards values outside the range and ranges as wide as the whole numbers
// allow: the value is held at the nearer end and the knob placed there,
// with no overflow in the arithmetic between value and pixel.
TEST(KitSlider, ValuesStayInTheirRange) {
    SliderKit kit;
    KitSlider* s = kit.Put(new KitSlider(KitRect(0, 100, 319, 129), 0, 1, 0, KitThing::BorderNone, -1));
    KitSlideButton* k = s->knob;
    struct Case {
        short value, current;
        bool atRight;
    };
    for (const Case& c : std::vector<Case>{{32000, 1, true}, {-32768, 0, false}, {32767, 1, true}, {1, 1, true}}) {
        k->SetCurrentValue(c.value, 1);
        EXPECT_EQ(k->current, c.current) << c.value;
        EXPECT_EQ(c.atRight ? k->fullRect.right : k->fullRect.left, c.atRight ? k->dragHigh : k->dragLow) << c.value;
    }
    s->Reset(0, 1, 32000);
    EXPECT_EQ(k->current, 1);
    EXPECT_EQ(k->fullRect.right, k->dragHigh);
    s->Reset(10, -10, -300);  // a falling range
    EXPECT_EQ(k->current, -10);
    EXPECT_EQ(k->fullRect.right, k->dragHigh);
    s->SetMaxValue(-5);
    EXPECT_EQ(k->current, -5);

    // The widest range: both ends and the middle of the track.
    KitSlider* wide = kit.Put(new KitSlider(KitRect(0, 200, 319, 229), -32768, 32767, 0, KitThing::BorderNone, -1));
    KitSlideButton* w = wide->knob;
    w->SetCurrentValue(32767, 1);
    EXPECT_EQ(w->fullRect.right, w->dragHigh);
    w->SetCurrentValue(-32768, 1);
    EXPECT_EQ(w->fullRect.left, w->dragLow);
    kit.Drag(KitPoint(10, 215), KitPoint(319, 215));
    EXPECT_EQ(w->current, 32767);
    kit.Drag(KitPoint(310, 215), KitPoint(0, 215));
    EXPECT_EQ(w->current, -32768);
    KitSlider* snap = kit.Put(new KitSlider(KitRect(0, 300, 319, 329), -32768, 32767, 0,
                                            KitThing::BorderNone | KitSlider::StyleSnap, 1));
    kit.Drag(KitPoint(10, 315), KitPoint(319, 315));
    EXPECT_EQ(snap->knob->current, 32767);

    // Decimal values are held at the ends the same way.
    auto* d = kit.Put(new KitSlider(KitRect(0, 400, 319, 429), Num(-1), Num(2, 5), 0, KitThing::BorderNone, Num(0, 5)));
    d->knob->SetCurrentValue_Obcd(Num(1000), 1);
    EXPECT_TRUE(d->knob->currentObcd == Num(2, 5));
    EXPECT_EQ(d->knob->fullRect.right, d->knob->dragHigh);
    d->Reset(Num(0), Num(1), Num(-7));
    EXPECT_TRUE(d->knob->currentObcd == Num(0));
    EXPECT_EQ(d->knob->fullRect.left, d->knob->dragLow);
}

// Guards the decimal form: the ends of the track give exactly the ends of
// the range, snapping keeps multiples of the step, and no 36 is sent.
TEST(KitSlider, DecimalForm) {
    SliderKit kit;
    auto* s = kit.Put(new KitSlider(KitRect(20, 100, 219, 129), Num(-1), Num(2, 5), 0, KitThing::BorderNone, Num(0, 5)));
    KitSlideButton* k = s->knob;
    EXPECT_EQ(k->obcdMode, 1);
    EXPECT_TRUE(k->currentObcd == Num(-1));
    kit.Drag(KitPoint(30, 115), KitPoint(300, 115));
    EXPECT_TRUE(k->currentObcd == Num(2, 5));
    EXPECT_EQ(k->fullRect.right, 219);
    EXPECT_TRUE(kit.notes->Of(MsgSliderMoved).empty());
    const std::vector<Note> set = kit.notes->Of(MsgSliderSet);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].number, 0);
    k->SetCurrentValue_Obcd(Num(-1), 1);
    EXPECT_EQ(k->fullRect.left, 20);

    auto* snapping = kit.Put(new KitSlider(KitRect(20, 200, 219, 229), Num(0), Num(2), 0,
                                           KitThing::BorderNone | KitSlider::StyleSnap, Num(0, 5)));
    std::set<int> tenths;
    kit.Press(30, 215);
    for (int x = 0; x < 320; x += 2) {
        kit.Move(x, 215);
        tenths.insert(slidernum::ToInt(snapping->knob->currentObcd * 10));
    }
    kit.Release(319, 215);
    EXPECT_EQ(tenths, (std::set<int>{0, 5, 10, 15, 20}));
}

// Guards the drawn scale: ticks every step in the scale colour and the
// three-line groove; -1 draws neither, 0 the groove only.
TEST(KitSlider, ScaleDrawing) {
    struct Case {
        short scale;
        bool ticks, groove;
    };
    for (const Case& c : std::vector<Case>{{5, true, true}, {0, false, true}, {-1, false, false}}) {
        SCOPED_TRACE(c.scale);
        SliderKit kit;
        KitSlider* s = MakeSlider(kit, 0, 10, KitThing::BorderNone, c.scale);
        kit.Paint(s);
        // Ticks at 32, 119 and 207 from row 124 down; the knob covers 20-43.
        EXPECT_EQ(kit.At(119, 126) == 0x5ACB, c.ticks);
        EXPECT_EQ(kit.At(207, 129) == 0x5ACB, c.ticks);
        EXPECT_EQ(kit.Count(KitRect(44, 100, 219, 129), 0x5ACB), c.ticks ? 2 * 6 : 0);
        EXPECT_EQ(kit.At(150, 111) == 0x8410 && kit.At(150, 112) == 0x8410, c.groove);
        EXPECT_EQ(kit.At(150, 113), 0xFFFF);
        EXPECT_EQ(kit.At(31, 100), 0x8410);
    }
}

// Guards the product track: the ramp runs from black to near white.
TEST(KitSlider, ProductTrackRamp) {
    SliderKit kit;
    auto* s = kit.Put(new QDSlider(KitRect(20, 100, 219, 129), 0, 10, 0, KitThing::BorderNone, 1, true));
    s->knob->SetCurrentValue(5, 0);
    kit.Paint(s);
    EXPECT_EQ(kit.At(20, 100), 0x0000);
    EXPECT_EQ(kit.At(219, 129), 0xFFDF);
    EXPECT_EQ(kit.At(60, 110), (unsigned short)((6 << 11) | (12 << 5) | 6));
}

// Guards the slider window: the prompt shows the value, arrows step by the
// scale and report 69 up the tree, and no step passes the range's ends.
TEST(QDSliderWindow, StepsAndShowsTheValue) {
    SliderKit kit;
    auto* w = kit.Put(new QDSliderWindow(0, 100, 9, 40, 0, 100, 5));
    EXPECT_EQ(w->fullRect, KitRect(0, 100, 295, 135));
    EXPECT_STREQ(w->valuePrompt->GetText(), "40 %");
    QDSliderScroll* bar = w->scrollBar;
    EXPECT_EQ(bar->fullRect, KitRect(52, 102, 243, 133));
    EXPECT_EQ(bar->leftArrow->fullRect, KitRect(54, 104, 77, 131));
    EXPECT_EQ(bar->slider->fullRect, KitRect(78, 104, 217, 131));
    EXPECT_EQ(bar->rightArrow->fullRect, KitRect(218, 104, 241, 131));
    EXPECT_EQ(w->okButton->fullRect, KitRect(246, 102, 293, 133));
    KitSlideButton* k = bar->slider->knob;
    EXPECT_EQ(k->fullRect.left, 78 + 116 * (40 * 256 / 100) / 256);

    kit.ClickAt(bar->rightArrow);
    EXPECT_EQ(k->current, 45);
    EXPECT_STREQ(w->valuePrompt->GetText(), "45 %");
    std::vector<Note> set = kit.notes->Of(MsgSliderSet);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].number, 45);
    EXPECT_EQ(kit.notes->Of(SignalType(9, 9)).size(), 1u);

    struct Case {
        short from;
        bool up;
        short to;
    };
    for (const Case& c : std::vector<Case>{{98, true, 100}, {100, true, 100}, {3, false, 0}, {0, false, 0}}) {
        w->SetCurrentValue(c.from, 1);
        kit.notes->notes.clear();
        kit.ClickAt(c.up ? bar->rightArrow : bar->leftArrow);
        EXPECT_EQ(k->current, c.to) << c.from;
        set = kit.notes->Of(MsgSliderSet);
        ASSERT_EQ(set.size(), 1u);
        EXPECT_EQ(set[0].number, c.to);
        EXPECT_EQ(w->valuePrompt->GetText(), std::to_string(c.to) + " %");
    }
    w->SetCurrentValue(100, 1);
    EXPECT_EQ(k->fullRect.right, 217);
    kit.notes->notes.clear();
    kit.Run({[&] {
        KitMessage m = KeyMessage(608);
        m.target = bar;
        return m;
    }()});
    EXPECT_EQ(k->current, 95);
    w->SetCurrentValue(300, 0);
    EXPECT_STREQ(w->valuePrompt->GetText(), "100 %");

    kit.notes->notes.clear();
    kit.ClickAt(w->okButton);
    EXPECT_EQ(kit.notes->Of(12568).size(), 1u);
}

// Guards the drawn window: the prompt's sunken white field and the ramp.
TEST(QDSliderWindow, Drawing) {
    SliderKit kit;
    auto* w = kit.Put(new QDSliderWindow(0, 100, 9, 0, 0, 100, 5));
    kit.Paint(w);
    EXPECT_EQ(kit.At(2, 104), 0x8410);
    EXPECT_EQ(kit.At(10, 105), 0xEF3D);
    EXPECT_EQ(kit.At(10, 107), 0xF7BE);
    EXPECT_EQ(kit.At(3, 120), 0xDEFB);
    EXPECT_EQ(kit.At(52, 102), 0x8410);
    EXPECT_EQ(kit.At(150, 110), kit.At(150, 125));
    EXPECT_NE(kit.At(120, 110), kit.At(200, 110));
    EXPECT_EQ(kit.At(246, 102), 0x8410);
    EXPECT_GT(kit.Count(w->okButton->clientRect, 0x5ACB), 0);
}

// Guards the decimal slider bar: arrows step and clamp, keys only ask the
// owner (606/607) or keep the step pending (608/609), with the data words
// the owner reads.
TEST(QDSliderScroll, DecimalSteps) {
    SliderKit kit;
    auto* bar = kit.Put(
        new QDSliderScroll(KitRect(10, 300, 209, 331), Num(0), Num(1), 2, 24, 28, 3, KitThing::BorderNone, Num(0, 4), false));
    KitSlideButton* k = bar->slider->knob;
    EXPECT_EQ(bar->leftArrow->id, 3 * 256 + 2);
    EXPECT_EQ(bar->rightArrow->id, 3 * 256 + 1);
    auto key = [&](unsigned short code) {
        KitMessage m = KeyMessage(code);
        m.target = bar;
        kit.Run({m});
    };

    kit.ClickAt(bar->leftArrow);
    EXPECT_TRUE(k->currentObcd == Num(0));
    std::vector<Note> set = kit.notes->Of(MsgSliderSet);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].data, 3);
    EXPECT_EQ(set[0].number, 0);

    const std::vector<int> tenths = {4, 8, 10, 10};
    for (int expected : tenths) {
        kit.ClickAt(bar->rightArrow);
        EXPECT_EQ(slidernum::ToInt(k->currentObcd * 10), expected);
    }
    EXPECT_EQ(k->fullRect.right, bar->slider->clientRect.right);

    struct Case {
        unsigned short code;
        unsigned short data;
        int tenthsPending;
    };
    for (const Case& c : std::vector<Case>{{606, 606, 10}, {607, 607, 10}, {608, 3, 6}, {609, 3, 10}}) {
        kit.notes->notes.clear();
        k->pendingObcd = Num(-9);
        const KitRect before = k->fullRect;
        key(c.code);
        set = kit.notes->Of(MsgSliderSet);
        ASSERT_EQ(set.size(), 1u) << c.code;
        EXPECT_EQ(set[0].data, c.data);
        EXPECT_EQ(set[0].number, 1);
        EXPECT_TRUE(k->currentObcd == Num(1));
        EXPECT_EQ(slidernum::ToInt(k->pendingObcd * 10), c.tenthsPending);
        EXPECT_EQ(k->fullRect, before);
    }
}

// Guards the variable-slider window's keys: a bar inside it hands the four
// arrow keys over untouched.
TEST(QDSliderScroll, ArrowKeysGoToTheVariableSliderWindow) {
    SliderKit kit;
    auto* owner = kit.Put(new kittest::Recorder(KitRect(0, 300, 319, 340)));
    owner->type = QDSliderScroll::TypeVariableSliderWindow;
    auto* bar = new QDSliderScroll(KitRect(10, 302, 209, 333), 0, 10, 5, KitThing::BorderNone, 1, false);
    owner->Add(bar, 1);
    for (unsigned short code : {606, 607, 608, 609}) {
        KitMessage m = KeyMessage(code);
        m.target = bar;
        kit.Run({m});
    }
    EXPECT_EQ(owner->keys, (std::vector<unsigned short>{606, 607, 608, 609}));
    EXPECT_EQ(bar->slider->knob->current, 0);
    EXPECT_TRUE(kit.notes->Of(MsgSliderSet).empty());
}

} // namespace slider_tests
