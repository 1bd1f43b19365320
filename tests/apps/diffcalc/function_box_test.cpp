// The f(x) box: EXE stores the content and moves on to the next box; only
// a changed (or emptied) f drops D, E and the derivative table; a text that
// does not parse is reported, stays stored and keeps the focus; the
// relation reads ":" while the box is empty and "=" once it holds f.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/diffcalc/IADiffCalc2DEditBox.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "tests/apps/diffcalc/ShownErrors.h"
#include "tests/toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using diffcalctest::RecordError;
using diffcalctest::Shown;

// Parent window of the box under test. Key messages (type 31) are recorded and answered with 0
// without reaching QDWindow, so a key in the list is one the box handed on. Other messages take
// the normal path.
class BoxOwner : public QDWindow {
public:
    explicit BoxOwner(const KitRect& r) : QDWindow(r, 0) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == 31)
            keys.push_back(m.data);
        return m.type == 31 ? 0 : QDWindow::Message(m);
    }
    std::vector<unsigned short> keys;
};

using diffcalctest::Exists;

// Variables computed from f. A count of five from DependentsLeft() means that nothing was dropped.
const char* const kDependents[] = {"iadccddx", "iadccdex", "iadctblx", "iadctbly", "iadctble"};

class DiffCalcFunctionBox : public castest::NumericTest {
protected:
    // The error presenter is replaced before the box exists, so an error raised at any later point
    // lands in Shown(). The final Drain() empties the queue of what building the windows left
    // there.
    void SetUp() override {
        NumericTest::SetUp();
        Qd_SetLangNo(1);
        Shown().clear();
        previous = SetErrorWindowPresenter(RecordError);
        kit = std::make_unique<kittest::Toolkit>();
        owner = new BoxOwner(KitRect(0, 60, 319, 300));
        TS_IADC_2DEDITBOX_INFO info{1,      1,      4,      4,      "Function", 0x633F, 0xFFFF, 14,   29,
                                    "y",    0x633F, 0xFFFF, 28,     29,         ":",    0x633F, 0xFFFF, 3317,
                                    42,     24,     0,      0x633F, 0xFFFF,     0xFFFF};
        box = new IADiffCalc2DEditBox(KitRect(3, 70, 316, 130), 1, info);
        // Ties the box to the variable that Stored() reads back.
        box->SetVariable("system", "iadcfunc");
        owner->Add(box, 0);
        kit->pm->Add(owner, 0);
        kit->screen->EndDraw();
        kit->Drain();
    }
    // The owner leaves the window list before it is deleted, and both steps need the toolkit, so
    // the kit goes after them.
    void TearDown() override {
        kit->pm->Remove(owner, 0);
        delete owner;
        kit.reset();
        SetErrorWindowPresenter(previous);
        NumericTest::TearDown();
    }
    void Dependents() {
        for (const char* key : kDependents)
            ASSERT_EQ(IADiffCalcMcs::SaveString("system", key, "1"), 0);
    }
    int DependentsLeft() {
        int n = 0;
        for (const char* key : kDependents)
            n += Exists(key);
        return n;
    }
    // Hands the signal straight to the box instead of queueing it, so its effects can be checked
    // as soon as this returns.
    void Exe() {
        KitMessage m(SignalType(IADiffCalc2DEditBox::kFunctionId), box,
                     box->GetTabArrowWindow());
        box->Message(m);
    }
    // A missing variable also reads as empty, so this alone cannot tell "stored empty" from "not
    // stored".
    std::string Stored() {
        std::string s;
        IADiffCalcMcs::LoadString("system", "iadcfunc", s);
        return s;
    }
    // The null check matters because a std::string must not be built from a null pointer.
    std::string Relation() { return box->relation->GetText() ? box->relation->GetText() : ""; }

    std::unique_ptr<kittest::Toolkit> kit;
    BoxOwner* owner = nullptr;
    IADiffCalc2DEditBox* box = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(DiffCalcFunctionBox, OnlyAChangedFunctionDropsWhatWasComputedFromIt) {
    const struct {
        const char* stored;
        const char* typed;
        int left;
    } cases[] = {
        {"x^2", "x^2", 5},  // unchanged: D, E and the table stay
        {"x^2", "x^3", 0},
        {"x^2", "", 0},  // emptied
    };
    for (const auto& c : cases) {
        ASSERT_EQ(IADiffCalcMcs::SaveString("system", "iadcfunc", c.stored), 0);
        // Set up again in each round, because a round that changes f deletes them.
        Dependents();
        box->SetText(c.typed);
        owner->keys.clear();
        Exe();
        EXPECT_EQ(Stored(), c.typed);
        EXPECT_EQ(DependentsLeft(), c.left) << c.typed;
        // Comparing the whole list also rules out a second key.
        EXPECT_EQ(owner->keys, std::vector<unsigned short>{607}) << "focus moves on";
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(DiffCalcFunctionBox, AnUnparsableFunctionIsReportedAndStaysStored) {
    Dependents();
    box->SetText("x+*)");
    Exe();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Stored(), "x+*)");
    EXPECT_TRUE(owner->keys.empty()) << "the focus stays in the box";
    // The stored text did change here, yet a function that fails to parse leaves the computed
    // values alone.
    EXPECT_EQ(DependentsLeft(), 5);
}

TEST_F(DiffCalcFunctionBox, AFullMemoryPutsTheOldFunctionBack) {
    ASSERT_EQ(IADiffCalcMcs::SaveString("system", "iadcfunc", "x^2"), 0);
    uint32_t total = 0, used = 0, freeBytes = 0;
    BMCSGetCapacity(&total, &used, &freeBytes);
    // Made after "x^2" is stored, so the old f is in place and already counted. The new text has
    // 31 characters and takes 32 bytes with its zero byte, while "x^2" holds only 4, so a new
    // variable is needed. The filler leaves at most 40 bytes for it and all bookkeeping.
    ASSERT_EQ(BMCSCreateVariable("@APLWORK", "filler", MCS_TYPE_EXPRESSION, freeBytes - 40, nullptr), 0);
    box->SetText("x^2+x^3+x^4+x^5+x^6+x^7+x^8+x^9");
    Exe();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "Insufficient Memory");
    // The box itself goes back to the old text, not only the variable.
    EXPECT_EQ(std::string(box->GetText().Text()), "x^2");
    EXPECT_TRUE(owner->keys.empty());
}

// Goes from empty to filled and back, so both changes of the sign are seen.
TEST_F(DiffCalcFunctionBox, TheRelationFollowsTheContent) {
    box->ClearText();
    EXPECT_EQ(Relation(), ":");
    box->SetText("x^2");
    EXPECT_EQ(Relation(), "=");
    EXPECT_EQ(std::string(box->GetText().Text()), "x^2");
    box->ClearText();
    EXPECT_EQ(Relation(), ":");
}

} // namespace
