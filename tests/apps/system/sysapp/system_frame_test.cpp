#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SysAppTestSupport.h"
#include "support/ScreenText.h"
#include "support/TextFit.h"
#include "apps/system/EZettelMemoryList.h"
#include "apps/system/sysapp/MemoryPages.h"
#include "apps/system/sysapp/ShiftKeyAssignDialog.h"
#include "mathedit/keyboard/ShiftTranslator.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDTabbedWindow.h"

namespace system_frame_tests {

using sysapptest::Click;
using sysapptest::Fixture;
using sysapptest::Step;

std::string Text(const KitPrompt* p) { return p && p->GetText() ? p->GetText() : ""; }

// Guards the start and the page switches: Storage first with Select and
// no free-space line, then Main Memory with Delete, the notebook's bottom
// down from B-94 to B-66 and the free bytes, then eZettel with the free
// KBytes; the right key on the last page and the left key on the first
// change nothing.
TEST_F(Fixture, PagesSwitchWithTheArrowKeys) {
    PutFile("main.ZET\\abc.EZE", 700);
    kittest::Toolkit kit;
    SystemAppFrame* w = Start(kit);
    ASSERT_NE(w, nullptr);
    const short B = w->fullRect.bottom;
    EXPECT_EQ(w->CurrentPage(), 0);
    EXPECT_NE(w->selectButton, nullptr);
    EXPECT_EQ(w->deleteButton, nullptr);
    EXPECT_EQ(w->notebook->fullRect.bottom, B - 94);
    EXPECT_EQ(w->labelPrompt->parent, nullptr);
    EXPECT_EQ(w->numberPrompt->parent, nullptr);
    Key(kit, w, 608);
    EXPECT_EQ(w->CurrentPage(), 0);

    Key(kit, w, 609);
    ASSERT_EQ(w->CurrentPage(), 1);
    ASSERT_NE(w->mainPage, nullptr);
    EXPECT_EQ(w->selectButton, nullptr);
    ASSERT_NE(w->deleteButton, nullptr);
    EXPECT_EQ(w->notebook->fullRect.bottom, B - 66);
    EXPECT_EQ(w->labelPrompt->parent, w);
    EXPECT_EQ(Text(w->labelPrompt), "Bytes FREE");
    EXPECT_EQ(Text(w->numberPrompt), std::to_string(w->mainPage->list->FreeBytes()));
    EXPECT_GT(w->mainPage->list->FreeBytes(), 0);

    Key(kit, w, 609);
    ASSERT_EQ(w->CurrentPage(), 2);
    ASSERT_NE(w->ezetPage, nullptr);
    EXPECT_EQ(w->ezetPage->LineCount(), 1);
    EXPECT_EQ(Text(w->labelPrompt), "KBytes FREE");
    EXPECT_EQ(Text(w->numberPrompt), std::to_string(cFile_GetFreeSize() / 1024));
    Key(kit, w, 609);
    EXPECT_EQ(w->CurrentPage(), 2);

    // Back to Storage: Select again and the line taken away.
    Key(kit, w, 608);
    Key(kit, w, 608);
    EXPECT_EQ(w->CurrentPage(), 0);
    EXPECT_NE(w->selectButton, nullptr);
    EXPECT_EQ(w->deleteButton, nullptr);
    EXPECT_EQ(w->labelPrompt->parent, nullptr);
}

// Guards the menu and the toolbar: one "System" menu of twelve items and
// twelve toolbar buttons in their order.
TEST_F(Fixture, MenuAndToolbar) {
    kittest::Toolkit kit;
    SystemAppFrame* w = Start(kit);
    ASSERT_NE(w, nullptr);
    const KitMenuDescriptionML* bar = w->GetMenuDescriptionML();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar[0].textNumber, 12u);
    EXPECT_EQ(bar[1].textNumber, 0u);
    std::vector<unsigned> items;
    for (const KitMenuDescriptionML* e = bar[0].subMenu; e && (e->textNumber || e->subMenu); ++e)
        items.push_back(e->textNumber);
    // Bottom up.
    EXPECT_EQ(items, (std::vector<unsigned>{497, 499, 2597, 982, 983, 2131, 984, 2124, 985, 986, 987, 2660}));
    std::vector<unsigned short> ids;
    for (KitThing* b : w->toolbarButtons) {
        ids.push_back(b->id);
        EXPECT_NE(b->parent, nullptr) << b->id;
    }
    EXPECT_EQ(ids, (std::vector<unsigned short>{1102, 1107, 1109, 1103, 1105, 1106, 1110, 1104, 1108, 1101, 1111, 1100}));

    // The USA model: eleven of each, no keyboard, Battery before the touch
    // panel.
    std::vector<unsigned> usaItems;
    for (const KitMenuDescriptionML* e = SystemMenuDescription(true)[0].subMenu; e && (e->textNumber || e->subMenu); ++e)
        usaItems.push_back(e->textNumber);
    EXPECT_EQ(usaItems, (std::vector<unsigned>{497, 499, 2597, 982, 983, 2131, 2124, 985, 986, 987, 2660}));
    EXPECT_EQ(SystemToolbarIds(true),
              (std::vector<unsigned short>{1102, 1107, 1109, 1103, 1105, 1110, 1104, 1108, 1111, 1101, 1100}));
}

// Guards the shift-key command: the dialog stores at once (Cut on "x" is
// 01 20 58 in element 1), Cancel puts the whole list back, OK keeps it,
// and the backup "@_shiftK" never remains.
TEST_F(Fixture, ShiftKeysCancelRestoresTheList) {
    kittest::Toolkit kit;
    SystemAppFrame* w = Start(kit);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(VerifyOrCreateKeyList(), 1);
    const std::vector<unsigned char> before = Variable("system", "shiftK");
    ASSERT_FALSE(before.empty());
    // Chooses the key (item 230 + slot), presses the button, checks the
    // element and the status line, and ends with the end button.
    auto assign = [](unsigned short item, unsigned short button, const char* code, const char* status,
                     unsigned short end) {
        return std::vector<Step>{
            [item] {
                KitWindow* top = sysapptest::TopModal();
                sysapptest::Push(KitMessage(ShiftKeyAssignDialog::MsgKeyChosen, top, nullptr, item));
            },
            Click(button),
            [=] {
                char element[17] = {};
                GetKeyAssignment(item - 230, element);
                EXPECT_EQ(std::string(element), std::string(code));
                auto* d = dynamic_cast<ShiftKeyAssignDialog*>(sysapptest::TopModal());
                ASSERT_NE(d, nullptr);
                EXPECT_STREQ(d->StatusText(), status);
                EXPECT_STREQ(d->edit->GetText() ? d->edit->GetText() : "", "");
                Click(end)();
            },
        };
    };
    // "=" to Cut, then Cancel: the list is as it was.
    Command(kit, w, 1110, assign(230, ShiftKeyAssignDialog::CutId, "\x01 X", "Assigned to: Cut", 1003));
    EXPECT_EQ(Variable("system", "shiftK"), before);
    EXPECT_TRUE(Variable("system", "@_shiftK").empty());

    // "x" cleared and OK, then Cut and OK: the three bytes in element 1.
    Command(kit, w, 1022, assign(231, ShiftKeyAssignDialog::ClearId, "", "Assign key to:", 1002));
    EXPECT_NE(Variable("system", "shiftK"), before);
    Command(kit, w, 1022, assign(231, ShiftKeyAssignDialog::CutId, "\x01 X", "Assigned to: Cut", 1002));
    char element[17] = {};
    GetKeyAssignment(1, element);
    EXPECT_EQ(std::string(element), std::string("\x01\x20\x58"));
    EXPECT_TRUE(Variable("system", "@_shiftK").empty());
}

// Guards Delete: with no ticked line nothing is asked; a ticked document
// is removed from storage after the confirmation and the list is rebuilt.
TEST_F(Fixture, DeleteTickedDocuments) {
    PutFile("main.ZET\\abc.EZE", 700);
    PutFile("main.ZET\\def.EZE", 10);
    kittest::Toolkit kit;
    SystemAppFrame* w = Start(kit);
    ASSERT_NE(w, nullptr);
    Key(kit, w, 609);
    Key(kit, w, 609);
    ASSERT_NE(w->ezetPage, nullptr);
    ASSERT_EQ(w->ezetPage->LineCount(), 2);
    Command(kit, w, SystemAppFrame::DeleteId, {});
    EXPECT_EQ(w->ezetPage->LineCount(), 2);

    w->ezetPage->lines[0]->SetSelected(1);
    Command(kit, w, SystemAppFrame::DeleteId, {Click(1002)});
    EXPECT_EQ(w->ezetPage->LineCount(), 1);
    EXPECT_EQ(cFile_isExistEntry("main.ZET\\abc.EZE") || cFile_isExistEntry("main.ZET\\def.EZE"), 1);
    eZet list(false);
    EXPECT_EQ(list.GetFileNum(), 1);
}

// Guards an empty storage: the eZettel page shows its heading and no
// lines, and Delete asks nothing.
TEST_F(Fixture, EmptyDocumentList) {
    kittest::Toolkit kit;
    SystemAppFrame* w = Start(kit);
    ASSERT_NE(w, nullptr);
    Key(kit, w, 609);
    Key(kit, w, 609);
    ASSERT_NE(w->ezetPage, nullptr);
    EXPECT_EQ(w->ezetPage->LineCount(), 0);
    EXPECT_EQ(Text(w->ezetPage->heading), "Memory Usage");
    Command(kit, w, SystemAppFrame::DeleteId, {});
}

// Guards the status bar: the current language's display name.
TEST_F(Fixture, StatusShowsTheLanguage) {
    kittest::Toolkit kit;
    ASSERT_EQ(Qd_SetLangNo(1), 0);
    SystemAppFrame* w = Start(kit);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->statusBar, nullptr);
    KitPrompt* field = w->statusBar->GetPrompt(0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Text(field), "English");
}

// A pen tap at p, delivered.
void Tap(kittest::Toolkit& kit, KitPoint p) {
    kittest::QueueTap(p);
    kit.queue->Flush();
}

KitPoint Centre(const KitRect& r) {
    return KitPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
}

// Guards the texts a user reads on the pages: the tabs show their names
// whole (the English "eZettel" was cut behind the tab arrows), and the Main Memory line of the user's variables reads "User
// Defined" on the screen (it had no name, though ticking it deletes every
// user variable) in each language, once the list is scrolled to it.
TEST_F(Fixture, TabsAndTheUserBoxShowTheirNames) {
    for (int language : {1, 0, 2, 3, 4}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        kittest::Toolkit kit;
        SystemAppFrame* w = Start(kit);
        ASSERT_NE(w, nullptr);
        KitNotebook* nb = w->notebook;
        ASSERT_GT(nb->tabWidth, 0);
        const char* tabs[3] = {GetLangText(2298), GetLangText(988), GetLangText(0)};
        // The English names fit side by side; longer ones take the tab
        // arrows, and then only the tabs wholly before the arrows count.
        if (language == 1) { EXPECT_EQ(nb->tabScroller, nullptr); }
        const int whole = nb->tabScroller ? nb->visibleTabs : 3;
        for (int i = 0; i < whole; ++i) {
            const KitRect tab(static_cast<short>(nb->fullRect.left + i * nb->tabWidth), nb->fullRect.top,
                              static_cast<short>(nb->fullRect.left + (i + 1) * nb->tabWidth - 1),
                              static_cast<short>(nb->pageRect.top - 1));
            EXPECT_TRUE(screentext::Shows(*kit.screen, tab, tabs[i], nb->tabFont)) << tabs[i] << " is not whole";
        }

        // The Main Memory tab, then the list's bar tapped below its thumb
        // until the user box's line is in view.
        Tap(kit, KitPoint(static_cast<short>(nb->fullRect.left + nb->tabWidth + nb->tabWidth / 2),
                          static_cast<short>(nb->fullRect.top + 8)));
        ASSERT_EQ(w->CurrentPage(), 1);
        ASSERT_NE(w->mainPage, nullptr);
        KitCheckBoxLine* line = w->mainPage->lines[17];
        ASSERT_NE(line, nullptr);
        KitWindow* scroller = w->mainPage->scroller;
        for (int i = 0; i < 20 && line->fullRect.bottom > scroller->clientRect.bottom; ++i) {
            ASSERT_NE(scroller->vScroll, nullptr);
            const KitRect& bar = scroller->vScroll->fullRect;
            Tap(kit, KitPoint(static_cast<short>((bar.left + bar.right) / 2), static_cast<short>(bar.bottom - 20)));
        }
        ASSERT_LE(line->fullRect.bottom, scroller->clientRect.bottom);
        ASSERT_GE(line->fullRect.top, scroller->clientRect.top);
        const char* name = line->nameBox->GetText();
        ASSERT_NE(name, nullptr);
        EXPECT_GT(std::strlen(name), 0u);
        if (language == 1) { EXPECT_STREQ(name, "User Defined"); }
        EXPECT_TRUE(screentext::Shows(*kit.screen, line->nameBox->fullRect, name, line->nameBox->GetFont()))
            << name << " is not on the screen";
    }
    Qd_SetLangNo(1);
}

// The texts of the pages and of the windows the System menu opens fit their
// places in each language, by the toolkit's text widths.
TEST_F(Fixture, PagesAndPopupsTextsFitInEachLanguage) {
    std::vector<std::string> faults;
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        kittest::Toolkit kit;
        SystemAppFrame* w = Start(kit);
        ASSERT_NE(w, nullptr);
        for (int page = 0; page < 3; ++page) {
            ASSERT_EQ(w->CurrentPage(), page);
            textfit::CutTexts(w, std::to_string(language) + " page " + std::to_string(page), faults);
            Key(kit, w, 609);
        }
        for (unsigned short command : {1011, 1012, 1013, 1014, 1016, 1019, 1020, 1022, 1023, 1024, 1025}) {
            const std::string where = std::to_string(language) + " command " + std::to_string(command);
            bool shown = false;
            Command(kit, w, command, {[&] {
                        KitWindow* top = sysapptest::TopModal();
                        ASSERT_NE(top, nullptr);
                        shown = true;
                        textfit::CutTexts(top, where, faults);
                        const unsigned short close = top->Find(1003, 1) ? 1003 : 1002;
                        sysapptest::Push(KitMessage(SignalType(close), top, top->Find(close, 1), close));
                    }});
            EXPECT_TRUE(shown) << where;
        }
    }
    Qd_SetLangNo(1);
    for (size_t i = 0; i < faults.size() && i < 400; ++i) ADD_FAILURE() << faults[i];
}

} // namespace system_frame_tests
