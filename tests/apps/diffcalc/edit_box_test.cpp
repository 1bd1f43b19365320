// The number fields of the tangent window: left and right at a field's end
// reach the window around it (so focus can move on), in the middle they
// only move the cursor; a read-only field turns EXE, up and down into its
// signals and is drawn on its own background; message 49 accepted by the
// window makes the next pen down on the field it names a no-op.
#include <gtest/gtest.h>

#include <vector>

#include "apps/diffcalc/IADiffCalcEditBox.h"
#include "tests/toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// The tangent window's place: records what its boxes hand on.
class Owner : public QDWindow {
public:
    explicit Owner(const KitRect& r) : QDWindow(r, 0) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == 31 || m.type == 49) {
            seen.push_back(m);
            return answer;
        }
        return QDWindow::Message(m);
    }
    std::vector<KitMessage> seen;
    unsigned short answer = 0;
};

struct DiffCalcEditBox : ::testing::Test {
    void SetUp() override {
        owner = new Owner(KitRect(0, 100, 319, 200));
        TS_IADC_EDITBOX_INFO info{5, 4, 4, "x:", 0x0000, 0xFFFF, 3320, 30, 2, 0xFFFF, 0x0000, 0};
        box = new IADiffCalcEditBox(KitRect(10, 110, 150, 140), info);
        owner->Add(box, 0);
        kit.pm->Add(owner, 0);
        kit.screen->EndDraw();
        kit.Drain();
        box->SetText("12.5");
    }
    void TearDown() override {
        kit.pm->Remove(owner, 0);
        delete owner;
    }
    void Key(unsigned short key) {
        KitMessage m(31, box->field);
        m.data = key;
        box->field->Message(m);
    }

    kittest::Toolkit kit;
    Owner* owner = nullptr;
    IADiffCalcEditBox* box = nullptr;
};

TEST_F(DiffCalcEditBox, ArrowsLeaveTheFieldOnlyAtItsEnds) {
    IADiffCalcString* field = box->field;
    const struct {
        short cursor;
        unsigned short key;
        bool handedOn;
    } cases[] = {
        {4, 609, true}, {2, 609, false}, {3, 609, false}, {0, 608, true}, {1, 608, false}, {4, 608, false},
    };
    for (const auto& c : cases) {
        owner->seen.clear();
        field->SetCursorPosByIndex(c.cursor);
        field->SetMark(-1, -1);
        Key(c.key);
        ASSERT_EQ(owner->seen.size(), c.handedOn ? 1u : 0u) << c.cursor << " " << c.key;
        if (c.handedOn) {
            EXPECT_EQ(owner->seen[0].data, c.key);
            EXPECT_EQ(owner->seen[0].source, box);
        }
    }
    // With the text selected, right at the end clears the selection first.
    field->SelectAll();
    owner->seen.clear();
    Key(609);
    EXPECT_TRUE(owner->seen.empty());
}

TEST_F(DiffCalcEditBox, AReadOnlyFieldSignalsItsKeys) {
    box->ReadOnly(true);
    EXPECT_FALSE(box->field->IsEditable());
    const struct {
        unsigned short key;
        unsigned char signal;
    } cases[] = {{13, 13}, {606, 11}, {607, 12}};
    for (const auto& c : cases) {
        kit.Drain();
        Key(c.key);
        const auto queued = kit.Drain();
        ASSERT_EQ(queued.size(), 1u) << c.key;
        EXPECT_EQ(queued[0].type, SignalType(3320, c.signal));
        EXPECT_EQ(queued[0].source, box->field);
    }
    EXPECT_EQ(std::string(box->GetText()), "12.5");
    owner->seen.clear();
    Key(609);
    EXPECT_EQ(owner->seen.size(), 1u);

    // Drawn on the read-only background, and editable again once let go.
    const KitRect& r = box->field->clientRect;
    kit.screen->Invalidate(r);
    box->field->Draw();
    EXPECT_EQ(kit.At(r.right - 3, (r.top + r.bottom) / 2), IADiffCalcEditBox::kReadOnlyBackground);
    box->ReadOnly(false);
    EXPECT_TRUE(box->field->IsEditable());
    EXPECT_EQ(kit.At(r.right - 3, (r.top + r.bottom) / 2), 0xFFFF);
}

TEST_F(DiffCalcEditBox, AnAcceptedHandOnSwallowsTheNextPenDown) {
    TS_IADC_EDITBOX_INFO info{6, 4, 4, "y:", 0x0000, 0xFFFF, 3321, 30, 2, 0xFFFF, 0x0000, 0};
    auto* second = new IADiffCalcEditBox(KitRect(10, 150, 150, 180), info);
    owner->Add(second, 0);
    const std::string before = second->GetText();
    for (unsigned short answer : {1, 0}) {
        owner->answer = answer;
        KitMessage hand(49, box->field);
        hand.pointer = second->field;
        box->field->Message(hand);
        EXPECT_EQ(second->field->swallowPenDown, answer == 1);
    }
    owner->answer = 1;
    KitMessage hand(49, box->field);
    hand.pointer = second->field;
    box->field->Message(hand);
    KitMessage pen(10, second->field);
    pen.point = KitPoint(second->field->clientRect.left + 3, second->field->clientRect.top + 3);
    EXPECT_EQ(second->field->Message(pen), 0);
    EXPECT_FALSE(second->field->swallowPenDown);
}

} // namespace
