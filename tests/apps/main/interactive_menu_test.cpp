#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "MainTestSupport.h"
#include "apps/main/InteractiveCommand.h"
#include "apps/main/InteractiveMenu.h"
#include "apps/main/RUNCASIntractivePopups.h"
#include "apps/main/VerifyInputPopup.h"
#include "cas/kernel/Modes.h"
#include "kernel/distributions/GetInteractiveArg.h"
#include "system/Messages.h"
#include "tests/support/TextFit.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using maintest::MainTest;
using maintest::shownWindows;

// Items of a menu level and its submenus, in screen order.
void collect(KitMenuDescriptionML* level, std::vector<unsigned short>* ids) {
    std::vector<KitMenuDescriptionML*> records;
    for (KitMenuDescriptionML* r = level; !KitMenuIsEndRecord(r->idStyle); ++r) records.push_back(r);
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if ((*it)->subMenu)
            collect((*it)->subMenu, ids);
        else if (KitMenuRecordId((*it)->idStyle))
            ids->push_back(KitMenuRecordId((*it)->idStyle));
    }
}

TEST(InteractiveMenu, HoldsTheItemsInTheirOrder) {
    std::vector<unsigned short> ids;
    collect(RUNCASIntractiveMenu(), &ids);
    EXPECT_EQ(ids.size(), 185u);
    EXPECT_EQ(std::set<unsigned short>(ids.begin(), ids.end()).size(), 181u);
    // Transformation comes first, Define last.
    EXPECT_EQ(std::vector<unsigned short>(ids.begin(), ids.begin() + 6),
              (std::vector<unsigned short>{588, 587, 504, 586, 585, 503}));
    EXPECT_EQ(ids.back(), 574);
    unsigned short id = 0;
    EXPECT_STREQ(GetMenuString(RUNCASIntractiveMenu(), SignalType(586), &id), "factor");
    EXPECT_EQ(id, 586);
    EXPECT_STREQ(GetMenuString(RUNCASIntractiveMenu(), SignalType(526), &id), "\xEE\x53");
    EXPECT_EQ(GetMenuString(RUNCASIntractiveMenu(), SignalType(500), &id), nullptr);
    EXPECT_EQ(GetMenuString(nullptr, SignalType(586), &id), nullptr);
}

// The user of the real argument dialogs: when one waits for input, the
// case fills its fields and answers with a button, which is pressed with
// the pen.
std::function<int(RUNCASIntractive*)>& dialogAnswer() {
    static std::function<int(RUNCASIntractive*)> f;
    return f;
}
// Presses answered since the item was picked: each pick opens one dialog
// (a new one may stand at the address of the one before).
int& dialogPresses() {
    static int n = 0;
    return n;
}
void answerDialog() {
    RUNCASIntractive* d = nullptr;
    for (KitThing* t = KitThing::Presentation()->first; t && !d; t = t->next) d = dynamic_cast<RUNCASIntractive*>(t);
    if (!d) kittest::failOnIdle();
    // A press that does not end the dialog would wait for ever.
    if (++dialogPresses() > 3) kittest::failOnIdle();
    kittest::QueueTap(d->Find(static_cast<unsigned short>(dialogAnswer()(d)), 1));
}
std::function<int(VerifyInputPopup*)>& verifyAnswer() {
    static std::function<int(VerifyInputPopup*)> f;
    return f;
}
int runVerify(VerifyInputPopup* p) { return verifyAnswer()(p); }

void Fill(RUNCASIntractive* d, size_t field, const char* text) { d->Fields().at(field)->DataSet(text); }

class InteractiveCommands : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        SetKitIdleHandler(answerDialog);
        previousVerify = SetVerifyInputRunner(runVerify);
        dialogAnswer() = [](RUNCASIntractive*) { return 1002; };
        verifyAnswer() = [](VerifyInputPopup*) { return 1002; };
        OpenWindow();
    }
    void TearDown() override {
        SetKitIdleHandler(kittest::failOnIdle);
        SetVerifyInputRunner(previousVerify);
        MainTest::TearDown();
    }
    MathWindowQD* Entry() { return window->lines[0]->GetMathWindow(); }
    // The entry line holds text, all of it selected when select is set.
    void Line(const char* text, bool select = true) {
        Entry()->SetMathObject(QDString(text), true);
        window->MoveFocusTree(Entry());
        if (select) Entry()->SelectAll();
    }
    // Picks an item; the entry line's text afterwards (a line that was
    // evaluated shows its object's text, x^(2) for a typed x^2).
    std::string Pick(unsigned short id) {
        dialogPresses() = 0;
        window->Message(KitMessage(SignalType(id), window));
        Deliver();
        return Texts().at(0);
    }

private:
    VerifyInputRunner previousVerify = nullptr;
};

// A wrapped item wraps the selection and the line is evaluated again.
TEST_F(InteractiveCommands, WrappedItemWrapsTheSelectionAndEvaluates) {
    Line("x^2-1");
    EXPECT_EQ(Pick(586), "factor(x^2-1)");
    ASSERT_EQ(Texts().size(), 3u);
    EXPECT_EQ(Texts()[1], "(-1+x)\xEE\x92(1+x)");
}

// Without a selection the item asks for its argument; left empty it is ans.
// apply has nothing to work on and says so.
TEST_F(InteractiveCommands, WrappedItemWithoutASelection) {
    Line("", false);
    std::string asked;
    verifyAnswer() = [&](VerifyInputPopup* p) {
        asked = p->GetString().Text() ? p->GetString().Text() : "";
        return 1002;
    };
    EXPECT_EQ(Pick(586), "factor(ans)");
    Line("", false);
    verifyAnswer() = [](VerifyInputPopup*) { return 1003; };
    EXPECT_EQ(Pick(586), "");
    Line("", false);
    shownWindows().clear();
    EXPECT_EQ(Pick(632), "");
    ASSERT_EQ(shownWindows().size(), 1u);
    EXPECT_EQ(shownWindows()[0].title, "ERROR!");
    EXPECT_EQ(shownWindows()[0].text, "No Selection");
}

// The dialog items join their fields: defaults kept, typed values in
// their places, an empty first field as ans.
TEST_F(InteractiveCommands, DialogItemsBuildTheirCommand) {
    const struct {
        unsigned short id;
        std::function<void(RUNCASIntractive*)> fill;
        const char* line;
    } cases[] = {
        {502, nullptr, "collect(x^(2)-1,x)"},
        {511, [](RUNCASIntractive* d) { Fill(d, 2, "3"); }, "taylor(x^(2)-1,x,3,0)"},
        {522, nullptr, "rangeAppoint(x^2-1)"},
        {570, [](RUNCASIntractive* d) { Fill(d, 1, "y"); }, "x^(2)-1 and y"},
        {574, nullptr, "Define f(x)=x^(2)-1"},
        {517, nullptr, "fMin(x^(2)-1,x,-\xEE\x05,\xEE\x05)"},
        {508, [](RUNCASIntractive* d) {
             Fill(d, 1, "t");
             Fill(d, 2, "w");
             static_cast<RUNCASIntractiveFourierPopup*>(d)->SetSetting(3);
         },
         "fourier(x^2-1,t,w,3)"},
        {506, [](RUNCASIntractive* d) { static_cast<RUNCASIntractiveFourierPopup*>(d)->SetSetting(0); }, "FFT(x^(2)-1,0)"},
    };
    for (const auto& c : cases) {
        Line("x^2-1");
        dialogAnswer() = [&](RUNCASIntractive* d) {
            if (c.fill) c.fill(d);
            return 1002;
        };
        EXPECT_EQ(Pick(c.id), c.line) << c.id;
        window->DeleteAllMathWindow();
    }
    // No selection: the first field stands for ans.
    Line("", false);
    dialogAnswer() = [](RUNCASIntractive*) { return 1002; };
    EXPECT_EQ(Pick(502), "collect(ans,x)");
}

// Cancel leaves the line as it was; a selection of 1365 bytes opens no
// dialog and shows Insufficient Memory, one of 1364 opens it.
TEST_F(InteractiveCommands, CancelAndTheSelectionLimit) {
    Line("x^2-1");
    dialogAnswer() = [](RUNCASIntractive*) { return 1003; };
    EXPECT_EQ(Pick(502), "x^2-1");
    EXPECT_EQ(Texts().size(), 1u);
    int opened = 0;
    dialogAnswer() = [&](RUNCASIntractive*) {
        ++opened;
        return 1003;
    };
    for (size_t n : {1364u, 1365u}) {
        // Two-byte characters count twice.
        std::string text;
        while (text.size() + 2 <= n) text += "\xEE\x04";
        if (text.size() < n) text += "1";
        Line(text.c_str());
        ASSERT_EQ(Entry()->GetRawText(true).Text(), text);
        shownWindows().clear();
        Pick(502);
        EXPECT_EQ(opened, 1) << n;
        const bool memory = !shownWindows().empty() && shownWindows()[0].text.find("Memory") != std::string::npos;
        EXPECT_EQ(memory, n == 1365) << n;
    }
}

// An empty field above a filled one keeps the dialog open there, so that
// no value moves into its place.
TEST_F(InteractiveCommands, AGapKeepsTheDialogOpen) {
    auto* d = MakeInteractiveDialog(550, "subMat", "M");
    Fill(d, 3, "3");
    EXPECT_TRUE(d->AcceptOk());
    EXPECT_STREQ(d->ChangeTheMathItem(nullptr, nullptr).Text(), "M,1,1,3)");
    Fill(d, 1, "");
    EXPECT_EQ(d->GapBeforeFilledField(), d->Fields()[1]);
    EXPECT_FALSE(d->AcceptOk());
    delete d;
    auto* n = MakeInteractiveDialog(638, "normCDf", "a");
    Fill(n, 1, "");
    EXPECT_FALSE(n->AcceptOk());
    delete n;
}

// The list popups move through the fields they show and wrap around; the
// plain dialog wraps up from the first field to the last.
TEST_F(InteractiveCommands, FieldNavigation) {
    auto send = [](RUNCASIntractive* d, KitThing* field, unsigned short signal) {
        d->Message(KitMessage(SignalType(field->id, signal), d, field));
    };
    auto* list = static_cast<RUNCASIntractiveVariantPopup*>(MakeInteractiveDialog(541, "sum", "{1}"));
    toolkit->pm->Add(list, 0);
    send(list, list->Fields()[0], 11);
    EXPECT_EQ(toolkit->pm->inputThing, list) << "one field: the keys go to the dialog";
    list->SelectVariant(3001);
    ASSERT_EQ(list->Fields().size(), 2u);
    send(list, list->Fields()[0], 12);
    EXPECT_EQ(toolkit->pm->inputThing, list->Fields()[1]);
    send(list, list->Fields()[1], 12);
    EXPECT_EQ(toolkit->pm->inputThing, list->Fields()[0]);
    send(list, list->Fields()[0], 11);
    EXPECT_EQ(toolkit->pm->inputThing, list->Fields()[1]);
    toolkit->pm->Remove(list, 0);
    delete list;
    auto* sub = MakeInteractiveDialog(550, "subMat", "M");
    toolkit->pm->Add(sub, 0);
    send(sub, sub->Fields()[0], 11);
    EXPECT_EQ(toolkit->pm->inputThing, sub->Fields()[4]);
    send(sub, sub->Fields()[4], 12);
    EXPECT_EQ(toolkit->pm->inputThing, sub->Fields()[0]);
    send(sub, sub->Fields()[4], 13);
    EXPECT_EQ(toolkit->pm->inputThing, sub);
    toolkit->pm->Remove(sub, 0);
    delete sub;
}

// invNormCDf's tail list starts at Left and goes in front as a string.
TEST_F(InteractiveCommands, DistributionPopups) {
    auto* d = static_cast<RUNCASInteractiveDistributionPopup*>(MakeInteractiveDialog(639, "invNormCDf", "0.3"));
    EXPECT_EQ(d->Tail(), 0);
    EXPECT_STREQ(d->get_setup(d->ChangeTheMathItem(nullptr, nullptr)).Text(), "\"L\",0.3,1,0)");
    d->SetTail(2);
    EXPECT_STREQ(d->get_setup(QDString("0.3)")).Text(), "\"R\",0.3)");
    delete d;
    auto* h = static_cast<RUNCASInteractiveDistributionPopup*>(MakeInteractiveDialog(674, "hypergeoCDf", "1"));
    EXPECT_EQ(h->Fields().size(), 5u);
    h->ShowHelpOf(h->Fields()[2]);
    EXPECT_EQ(h->HelpText(), GetInteractiveArg(674, 2, 1));
    delete h;
    EXPECT_EQ(GetInteractiveArg(637, 3, 0), nullptr);
    EXPECT_EQ(GetInteractiveArg(600, 0, 0), nullptr);
    EXPECT_STREQ(GetInteractiveArg(639, 0, 0), "Tail setting");
}

// Every argument dialog of the menu, in each language: its labels and
// choices are the message tables' texts (none English where the language
// has its own), each fits its place with the toolkit's text widths, and no
// part runs past the dialog's frame or into another.
TEST_F(InteractiveCommands, DialogTextsFitInEachLanguage) {
    std::vector<unsigned short> ids;
    collect(RUNCASIntractiveMenu(), &ids);
    std::set<unsigned short> dialogs;
    for (unsigned short id : ids)
        if ((id >= 500 && id <= 575) || (id >= 636 && id <= 704)) dialogs.insert(id);
    ASSERT_GT(dialogs.size(), 60u);
    const auto rect = textfit::RectText;
    std::vector<std::string> faults;
    std::string shownDiff = "|";
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        for (unsigned short id : dialogs) {
            Line("x");
            bool opened = false;
            dialogAnswer() = [&](RUNCASIntractive* d) {
                opened = true;
                std::vector<KitThing*> parts;
                // The title sits in the frame itself.
                for (KitThing* t = d->first; t; t = t->next)
                    if (t->IsVisible() && !dynamic_cast<KitTitle*>(t)) parts.push_back(t);
                for (size_t i = 0; i < parts.size(); ++i) {
                    KitThing* t = parts[i];
                    auto* text = dynamic_cast<KitTextThing*>(t);
                    const std::string shown = text && text->GetText() ? text->GetText() : "";
                    const std::string where = std::to_string(language) + " " + std::to_string(id) + " \"" + shown +
                                              "\" " + rect(t->fullRect);
                    if (id == 528 && language == 0 && dynamic_cast<KitRadioButton*>(t)) shownDiff += shown + "|";
                    if (!d->clientRect.Contains(t->fullRect)) faults.push_back(where + " runs past the frame");
                    for (size_t k = i + 1; k < parts.size(); ++k)
                        if (t->fullRect.Overlap(parts[k]->fullRect))
                            faults.push_back(where + " overlaps " + rect(parts[k]->fullRect));
                }
                textfit::CutTexts(d, std::to_string(language) + " " + std::to_string(id), faults);
                return 1003;
            };
            Pick(id);
            EXPECT_TRUE(opened) << id;
            window->DeleteAllMathWindow();
        }
    }
    Qd_SetLangNo(1);
    EXPECT_NE(shownDiff.find("|Ableitung|"), std::string::npos) << shownDiff;
    EXPECT_NE(shownDiff.find("Ableitung an Stelle|"), std::string::npos) << shownDiff;
    for (size_t i = 0; i < faults.size() && i < 400; ++i) ADD_FAILURE() << faults[i];
    EXPECT_EQ(faults.size(), 0u);
}

// The numeric variants switch the decimal calculation on for their command
// only: it comes back when the popup closes, on OK and on Cancel.
TEST_F(InteractiveCommands, NumericVariantsRestoreTheDecimalSwitch) {
    set_decimal_calc_ok(0);
    for (unsigned short id : {513, 516, 517}) {
        auto* d = static_cast<RUNCASIntractiveVariantPopup*>(MakeInteractiveDialog(id, "x", "x^2"));
        d->SelectVariant(3001);
        EXPECT_EQ(get_decimal_calc_ok(), 1);
        if (id == 517) {
            EXPECT_STREQ(d->ChangeTheMathItem(nullptr, nullptr).Text(), "x^2,x,-\xEE\x05,\xEE\x05,4)");
        }
        delete d;
        EXPECT_EQ(get_decimal_calc_ok(), 0) << id;
    }
    // Switching back from Numeric drops the further fields.
    auto* i = static_cast<RUNCASIntractiveVariantPopup*>(MakeInteractiveDialog(526, "int", "f"));
    i->SelectVariant(3001);
    Fill(i, 2, "0");
    Fill(i, 3, "1");
    EXPECT_STREQ(i->ChangeTheMathItem(nullptr, nullptr).Text(), "f,x,0,1)");
    i->SelectVariant(3000);
    EXPECT_STREQ(i->ChangeTheMathItem(nullptr, nullptr).Text(), "f,x)");
    delete i;
}

} // namespace

namespace {

// With the status bar on Assistant, lines are evaluated as written and
// relations are carried through with their sign rules.
TEST_F(MainTest, AssistantModeKeepsLinesAsWritten) {
    OpenWindow();
    SetGSETUP_FLAG(GSETUP_ASSISTANT, 1);
    Exe(0, "1+2");
    Exe(2, "4/6");
    Exe(4, "(x<2)*(-3)");
    SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
    const std::vector<std::string> t = Texts();
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[1], "1+2");
    EXPECT_EQ(t[3], "((4)/(6))");
    EXPECT_EQ(t[5], "x\xEE\x92(-3)>2\xEE\x92(-3)");
}

} // namespace
