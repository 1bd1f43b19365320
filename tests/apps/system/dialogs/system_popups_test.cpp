#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <string>
#include <vector>

#include "DialogRun.h"
#include "apps/system/HeapErrorPopup.h"
#include "apps/shared/PersonalSettings.h"
#include "apps/system/UserFunctionList.h"
#include "apps/shared/ClearAllVariables.h"
#include "apps/system/dialogs/ImaginaryCharPopup.h"
#include "mathedit/windows/QDStrings.h"
#include "apps/system/dialogs/StartupPopups.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextThing.h"

namespace system_popups_tests {

using dialogtest::Click;
using dialogtest::RunModal;

struct Memory : ::testing::Test {
    void SetUp() override { ASSERT_EQ(BMCSInitial(), 0); }
    void TearDown() override { BMCSFreeBlock(); }
    static void Make(const char* folder, const char* name, int type) {
        const unsigned char bytes[12] = {1};
        ASSERT_EQ(BMCSCreateVariable(folder, name, type, 12, bytes), 0) << name;
    }
    static bool Exists(const char* folder, const char* name) {
        return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
    }
};

// Guards the shortening: a text that fits exactly comes back whole, a cut
// never splits a two-byte character and ends with the ellipsis, a width
// below the ellipsis gives nothing, and a new text replaces the old.
TEST(ShortenedText, FitsCutsAndEllipsis) {
    kittest::Toolkit kit;
    KitFont* font = KitTextThing::GetBasicFont();
    auto width = [font](const std::string& s) { return KitTextThing::TextWidth(s.c_str(), font); };
    const std::string ellipsis = "\xEE\x8F";
    const std::string text = "ab\xEE\x01" "cdef";
    QDStrings s(reinterpret_cast<const unsigned char*>(text.c_str()), font);
    EXPECT_EQ(std::string(s.StringLengthConv(width(text))), text);
    // Room for "ab" and the ellipsis but not for the two-byte character.
    const short tight = static_cast<short>(width("ab\xEE\x01" + ellipsis) - 1);
    EXPECT_EQ(std::string(s.StringLengthConv(tight)), "ab" + ellipsis);
    EXPECT_EQ(std::string(s.StringLengthConv(static_cast<short>(width("ab\xEE\x01" + ellipsis)))),
              "ab\xEE\x01" + ellipsis);
    EXPECT_EQ(std::string(s.StringLengthConv(static_cast<short>(width(ellipsis) - 1))), "");
    s.SetData(reinterpret_cast<const unsigned char*>("xyz"));
    EXPECT_EQ(std::string(s.StringLengthConv(width("xyz"))), "xyz");
}

// Guards the imaginary-unit popup over the four ways through it.
TEST(ImaginaryUnit, SetAndCancel) {
    const struct {
        int before;
        bool chooseSecond;
        unsigned short end;
        int after;
    } cases[] = {{1, false, 1003, 1}, {1, false, 1002, 1}, {0, true, 1002, 1}, {0, true, 1003, 0}, {1, true, 1002, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before * 100 + c.chooseSecond * 10 + c.end);
        kittest::Toolkit kit;
        ASSERT_EQ(BMCSInitial(), 0);
        ResetModeFlags();
        ASSERT_EQ(SetImaginaryCharInfo(c.before), 0);
        auto* popup = new ImaginaryCharPopup();
        kit.pm->Add(popup, 0);
        EXPECT_EQ(popup->radios[1]->IsSelected() != 0, c.before == 1);
        // While open it shows i.
        EXPECT_EQ(GetImaginaryCharInfo(), 0);
        const bool second = c.before == 1 ? !c.chooseSecond : c.chooseSecond;
        if (second) popup->radios[1]->SetSelected(1);
        else popup->radios[0]->SetSelected(1);
        EXPECT_EQ(RunModal(popup, {Click(popup, c.end)}), c.end);
        EXPECT_EQ(GetImaginaryCharInfo(), c.after);
        if (popup->parent) kit.pm->Remove(popup, 0);
        delete popup;
        BMCSFreeBlock();
        ResetModeFlags();
    }
}

// Guards the start-up notification: in the start sequence Cancel of the
// keyboard popup tells nothing, Cancel of the language popup does; OK of
// the keyboard popup stores the layout.
TEST(StartupPopups, StartSequenceNotification) {
    kittest::Toolkit kit;
    ASSERT_EQ(BMCSInitial(), 0);
    // The notice each run leaves queued for the start-up screen: from the
    // popup, data 2000.
    int notices = 0;
    auto notified = [&notices] {
        const int n = notices;
        notices = 0;
        return n == 1;
    };
    auto run = [&kit, &notices](KitWindow* popup, unsigned short end) {
        kit.pm->Add(popup, 0);
        const unsigned short answer = RunModal(popup, {Click(popup, end)});
        for (const KitMessage& m : kit.Drain())
            if (m.type == kStartStepDone && m.data == kStartStepData && m.source == popup) ++notices;
        kit.pm->Remove(popup, 0);
        delete popup;
        return answer;
    };
    EXPECT_EQ(run(new SoftKeyPopup(true), 1003), 1003);
    EXPECT_FALSE(notified());
    auto* language = new LanguageSelectPopup(true);
    EXPECT_EQ(language->count, 5);
    EXPECT_EQ(run(language, 1003), 1003);
    EXPECT_TRUE(notified());
    auto* keyboard = new SoftKeyPopup(true);
    keyboard->radios[2]->SetSelected(1);
    EXPECT_EQ(run(keyboard, 1002), 1002);
    EXPECT_TRUE(notified());
    EXPECT_EQ(GetSoftkeyType(), 3);
    BMCSFreeBlock();
}

// Guards the first start: language, keyboard and battery in that order
// (the battery asked again until confirmed, with the same choice), then the
// heap-error popup when memory is short; the choices are stored.
TEST(StartupPopups, FirstStartSequence) {
    kittest::Toolkit kit;
    ASSERT_EQ(BMCSInitial(), 0);
    const int language = Qd_GetLangNo();
    std::vector<std::string> seen;
    auto top = [] {
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (c->type == KitThing::TypeDialog || c->type == KitThing::TypeMessageWindow) return static_cast<KitWindow*>(c);
        return static_cast<KitWindow*>(nullptr);
    };
    auto answer = [&seen, top](unsigned short id, std::function<void(KitWindow*)> before = nullptr) {
        return [&seen, top, id, before] {
            KitWindow* w = top();
            if (!w) kittest::failOnIdle();
            seen.push_back(typeid(*w).name());
            if (before) before(w);
            dialogtest::Push(KitMessage(SignalType(id), w, nullptr, id));
        };
    };
    int preselected = -1;
    dialogtest::Current() = dialogtest::Script{
        {answer(1002, [](KitWindow* w) { static_cast<LanguageSelectPopup*>(w)->radios[0]->SetSelected(1); }),
         answer(1002, [](KitWindow* w) { static_cast<SoftKeyPopup*>(w)->radios[3]->SetSelected(1); }),
         answer(1002, [](KitWindow* w) { static_cast<BatterySetPopup*>(w)->radios[1]->SetSelected(1); }),
         answer(1003),
         answer(1002, [&preselected](KitWindow* w) { preselected = static_cast<BatterySetPopup*>(w)->Choice(); }),
         answer(1002), answer(1002)},
        0};
    SetKitIdleHandler([] {
        dialogtest::Script& s = dialogtest::Current();
        if (s.next >= s.steps.size()) kittest::failOnIdle();
        s.steps[s.next++]();
    });
    RunStartupSequence([] { return false; });
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(dialogtest::Current().next, dialogtest::Current().steps.size());
    dialogtest::Current() = dialogtest::Script{};
    const std::vector<std::string> expected = {
        typeid(LanguageSelectPopup).name(), typeid(SoftKeyPopup).name(),        typeid(BatterySetPopup).name(),
        typeid(BatteryWarningPopup).name(), typeid(BatterySetPopup).name(),     typeid(BatteryWarningPopup).name(),
        typeid(HeapErrorPopup).name()};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(preselected, 1);
    EXPECT_EQ(Qd_GetLangNo(), 0);
    EXPECT_EQ(GetSoftkeyType(), 4);
    EXPECT_EQ(Qd_GetBatteryNo(), 1);
    Qd_SetLangNo(language < 0 ? 1 : language);
    Qd_SetBatteryNo(0);
    kit.Drain();
    BMCSFreeBlock();
}

// Guards the one-pass battery choice: the type is stored only when the
// warning confirms it; a declined warning or a closed popup answers with
// its own result and leaves the stored type alone (nothing asks again).
TEST(StartupPopups, BatteryChoiceInOnePass) {
    const struct {
        const char* name;
        unsigned short setEnd;      // what ends the battery popup
        unsigned short warningEnd;  // what ends the warning (0: none shown)
        unsigned short result;
        int stored;
    } cases[] = {
        {"confirmed", 1002, 1002, 1002, 1},
        {"warning declined", 1002, 1003, 1003, 0},
        {"popup closed", MsgClose, 0, 1000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kittest::Toolkit kit;
        Qd_SetBatteryNo(0);
        auto* popup = new BatterySetPopup(false, 0);
        kit.pm->Add(popup, 0);
        EXPECT_TRUE(popup->radios[0]->IsSelected()) << "the stored type is preselected";
        std::vector<std::string> seen;
        auto top = [] {
            KitWindow* found = nullptr;
            for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
                if (t->type == KitThing::TypeDialog) found = static_cast<KitWindow*>(t);
            return found;
        };
        std::vector<dialogtest::Step> steps = {[&] {
            popup->radios[1]->SetSelected(1);
            KitWindow* w = top();
            seen.push_back(typeid(*w).name());
            if (c.setEnd == MsgClose) dialogtest::Push(KitMessage(MsgClose, popup, nullptr));
            else dialogtest::Push(KitMessage(SignalType(c.setEnd), popup, nullptr, c.setEnd));
        }};
        if (c.warningEnd)
            steps.push_back([&] {
                KitWindow* w = top();
                seen.push_back(typeid(*w).name());
                dialogtest::Push(KitMessage(SignalType(c.warningEnd), w, nullptr, c.warningEnd));
            });
        dialogtest::Current() = dialogtest::Script{steps, 0};
        SetKitIdleHandler([] {
            dialogtest::Script& s = dialogtest::Current();
            if (s.next >= s.steps.size()) kittest::failOnIdle();
            s.steps[s.next++]();
        });
        EXPECT_EQ(popup->DoModal(), c.result);
        SetKitIdleHandler(kittest::failOnIdle);
        EXPECT_EQ(dialogtest::Current().next, steps.size());
        dialogtest::Current() = dialogtest::Script{};
        EXPECT_EQ(seen.size(), c.warningEnd ? 2u : 1u);
        if (c.warningEnd) { EXPECT_EQ(seen[1], typeid(BatteryWarningPopup).name()); }
        EXPECT_EQ(Qd_GetBatteryNo(), c.stored);
        kit.Drain();
        if (popup->parent) kit.pm->Remove(popup, 0);
        delete popup;
        Qd_SetBatteryNo(0);
    }
}

// Guards the program's end during the first start: once the queue stops
// (a quit or a restart), every modal run ends at once, so the battery
// question, which cannot be left without a choice, must stop asking; the
// sequence reports that it was cut short and stores no battery type.
TEST(StartupPopups, AStoppedRunEndsTheQuestions) {
    kittest::Toolkit kit;
    ASSERT_EQ(BMCSInitial(), 0);
    const int language = Qd_GetLangNo();
    Qd_SetBatteryNo(0);
    std::vector<std::string> seen;
    auto top = [] {
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (c->type == KitThing::TypeDialog) return static_cast<KitWindow*>(c);
        return static_cast<KitWindow*>(nullptr);
    };
    auto answer = [&seen, top](unsigned short id) {
        return [&seen, top, id] {
            KitWindow* w = top();
            if (!w) kittest::failOnIdle();
            seen.push_back(typeid(*w).name());
            if (id) dialogtest::Push(KitMessage(SignalType(id), w, nullptr, id));
            else KitThing::MessageQueue()->SetStopped(1);
        };
    };
    dialogtest::Current() = dialogtest::Script{{answer(1002), answer(1002), answer(0)}, 0};
    SetKitIdleHandler([] {
        dialogtest::Script& s = dialogtest::Current();
        if (s.next >= s.steps.size()) kittest::failOnIdle();
        s.steps[s.next++]();
    });
    EXPECT_FALSE(RunStartupSequence([] { return true; }));
    SetKitIdleHandler(kittest::failOnIdle);
    dialogtest::Current() = dialogtest::Script{};
    KitThing::MessageQueue()->SetStopped(0);
    const std::vector<std::string> expected = {typeid(LanguageSelectPopup).name(), typeid(SoftKeyPopup).name(),
                                               typeid(BatterySetPopup).name()};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Qd_GetBatteryNo(), 0);
    Qd_SetLangNo(language < 0 ? 1 : language);
    kit.Drain();
    BMCSFreeBlock();
}

// Guards the two-way choice: a press and release on the second text
// selects its button; a release outside selects nothing; OK writes the
// kind's codes.
TEST(StartupPopups, ChoiceByItsTexts) {
    kittest::Toolkit kit;
    int result = -1;
    auto* popup = new SelectTypePopup(&result, "Import", 1);
    kit.pm->Add(popup, 0);
    ChoiceText* second = popup->texts[1];
    const KitPoint inside = second->fullRect.Center();
    auto pen = [second](unsigned short type, KitPoint p) {
        KitMessage m(type, second);
        m.point = p;
        second->Message(m);
    };
    pen(MsgPointerDown, inside);
    pen(MsgPointerUp, KitPoint(2, 2));
    EXPECT_TRUE(popup->radios[0]->IsSelected());
    pen(MsgPointerDown, inside);
    pen(MsgPointerUp, inside);
    EXPECT_TRUE(popup->radios[1]->IsSelected());
    EXPECT_EQ(RunModal(popup, {Click(popup, 1002)}), 1002);
    EXPECT_EQ(result, 200);
    kit.pm->Remove(popup, 0);
    delete popup;
}

// Guards clearing: value variables go from every folder, two neighbours
// both; programs, functions, "FilNumbr" and the folder "Presystm" stay.
TEST_F(Memory, ClearAllVariablesKeepsWhatItMust) {
    ASSERT_EQ(BMCSCreateFolder("Presystm", nullptr), 0);
    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    Make("main", "a", MCS_TYPE_REAL);
    Make("main", "b", MCS_TYPE_REAL);
    Make("main", "prog", 72);
    Make("main", "FilNumbr", 10);
    Make("work", "m", 12);
    Make("Presystm", "keep", MCS_TYPE_REAL);
    ClearAllVariables();
    EXPECT_FALSE(Exists("main", "a"));
    EXPECT_FALSE(Exists("main", "b"));
    EXPECT_FALSE(Exists("work", "m"));
    EXPECT_TRUE(Exists("main", "prog"));
    EXPECT_TRUE(Exists("main", "FilNumbr"));
    EXPECT_TRUE(Exists("Presystm", "keep"));
}

// Guards the list of user functions: one in the current folder by its
// name, one elsewhere as folder\name, and the ending entry of zeros.
TEST_F(Memory, UserFunctionList) {
    auto entries = [] {
        std::vector<std::string> names;
        char* list = CatalogueUserFuncProcess();
        if (!list) return names;
        for (const char* e = list; *e; e += kUserFunctionEntrySize) names.emplace_back(e);
        std::free(list);
        return names;
    };
    EXPECT_TRUE(entries().empty());
    ASSERT_EQ(BMCSCreateFolder("lib", nullptr), 0);
    ASSERT_EQ(BMCSCreateFolder("averyLng", nullptr), 0);
    Make("main", "f", 72);
    Make("lib", "f", 72);
    Make("averyLng", "function", 72);
    Make("main", "notfunc", MCS_TYPE_REAL);
    std::vector<std::string> names = entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"averyLng\\function", "f", "lib\\f"}));
}

} // namespace system_popups_tests
