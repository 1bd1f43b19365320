// The worksheet's menus, toolbar and status bar: the commands reach their
// operations, the indicators follow the focused row, and the status bar
// shows the lock mark and keeps its mode fields in place, and the strip
// drop-down shows the picture of the strip last picked.
#include "EZettelWindowFixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/eZetStatusBar.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "cas/kernel/Modes.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDMultiButton.h"

namespace ezettel_menus_tests {

using Menus = ezwin::EZettelWindowTest;

// The entries of a description level in screen order: id, or 0 for a
// separator, or the message number (as a negative) of a submenu.
std::vector<int> Level(const KitMenuDescriptionML* level) {
    std::vector<int> out;
    for (const KitMenuDescriptionML* e = level; e && !KitMenuIsEndRecord(e->idStyle); ++e) {
        if (e->subMenu) out.insert(out.begin(), -static_cast<int>(e->textNumber));
        else if (KitMenuRecordStyle(e->idStyle) == 0x0100) out.insert(out.begin(), 0);
        else out.insert(out.begin(), KitMenuRecordId(e->idStyle));
    }
    return out;
}

const KitMenuDescriptionML* Menu(const KitMenuDescriptionML* bar, uint32_t message) {
    for (const KitMenuDescriptionML* e = bar; e && !KitMenuIsEndRecord(e->idStyle); ++e)
        if (e->textNumber == message) return e->subMenu;
    return nullptr;
}

KitMenuButton* FindItem(KitThing* t, unsigned short id) {
    for (KitThing* c = t ? t->first : nullptr; c; c = c->next) {
        auto* b = dynamic_cast<KitMenuButton*>(c);
        if (b && !b->subMenu && b->id == id) return b;
        if (KitMenuButton* found = FindItem(c, id)) return found;
        if (b && b->subMenu)
            if (KitMenuButton* found = FindItem(reinterpret_cast<KitThing*>(b->subMenu), id)) return found;
    }
    return nullptr;
}

// Guards the menu bar's layout: the menus in order, each command with its
// id, and the strip submenus under Insert.
TEST_F(Menus, MenuBarHoldsFileEditInsertAndAction) {
    const KitMenuDescriptionML* bar = window->GetMenuDescriptionML();
    ASSERT_NE(bar, nullptr);
    std::vector<uint32_t> order;
    for (const KitMenuDescriptionML* e = bar; !KitMenuIsEndRecord(e->idStyle); ++e) order.insert(order.begin(), e->textNumber);
    EXPECT_EQ(order, std::vector<uint32_t>({53, 41, 754, 1243}));
    EXPECT_EQ(Level(Menu(bar, 53)), std::vector<int>({1039, 1040, 1041, 2510}));
    EXPECT_EQ(Level(Menu(bar, 41)), std::vector<int>({3846, 0, 1026, 1027, 1028, 1030, 1029, 0, 2401, 1031}));
    EXPECT_EQ(Level(Menu(bar, 754)), std::vector<int>({2304, 2308, 2309, 0, -2709, -2710, 0, 2511}));
    EXPECT_EQ(Level(Menu(Menu(bar, 754), 2710)).back(), 1956) << "Picture Plot ends Strip(2)";
}

// Guards that each strip signal names its strip type, including the two
// sent without a menu item, and that other signals are not strips.
TEST_F(Menus, StripSignalsNameTheirStripTypes) {
    const std::map<unsigned short, unsigned short> cases = {
        {31000, 204}, {31048, 208}, {31016, 207}, {31064, 209}, {30920, 206}, {31240, 229}, {31192, 221},
        {31112, 212}, {31224, 237}, {30792, 203}, {31208, 222}, {30872, 211}, {31304, 239}, {31400, 235},
        {31320, 236}, {31272, 231}, {30888, 217}, {31080, 210}, {31256, 230}, {31432, 244}, {31352, 237},
        {31288, 232}, {37000, 0},   {31433, 0},
    };
    for (auto [signal, strip] : cases) EXPECT_EQ(EZettelModuleWindow::StripTypeOfSignal(signal), strip) << signal;
}

// Guards the Insert menu's row commands: each adds its kind of row after
// the focused one as one undo step, and Text Row inside a text row splits
// it (sends Enter) instead of adding a row.
TEST_F(Menus, InsertCommandsAddTheirRows) {
    Type(window->GetFirst(), "note");
    // As after typing: the cursor at the end, so the row is not split.
    EZettelModuleWindow::GetMathWindow(window->GetFirst())->SetCursorLocationToTextIndex(4, true);
    Command(EZettelModuleWindow::MsgInsertMathRow);
    EXPECT_EQ(Kinds(), "[R");
    EXPECT_EQ(FocusedRow(), Rows()[1]);
    Command(EZettelModuleWindow::MsgInsertGeometryLink);
    EXPECT_EQ(Kinds(), "[R]");
    Command(EZettelModuleWindow::MsgInsertTextRow);
    EXPECT_EQ(Kinds(), "[R][");

    frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
    Flush();
    EXPECT_EQ(Kinds(), "[R]") << "one Undo takes back one insertion";
}

// Guards the indicators: the text/math button follows the row kind, and
// Add Strip Help is disabled and keeps its label off a strip.
TEST_F(Menus, IndicatorsFollowTheFocusedRow) {
    ASSERT_NE(window->textMathButton, nullptr) << "the toolbar is built when the window is shown";
    Command(EZettelModuleWindow::MsgInsertMathRow);
    EXPECT_EQ(window->textMathButton->id, EZettelDocument::KindMath);
    window->SetFocus(window->GetFirst(), false);
    Flush();
    window->UpdateModeIndicators();
    EXPECT_EQ(window->textMathButton->id, EZettelDocument::KindText);

    KitMenuButton* help = FindItem(window->menuBar, EZettelModuleWindow::IdStripHelpItem);
    ASSERT_NE(help, nullptr) << "Insert is a plain menu: its items exist";
    EXPECT_FALSE(help->IsEnabled());
    EXPECT_STREQ(help->GetText(), GetLang(1583));
}

// Guards the decimal button's default: it shows the CAS calculation mode
// on a row that follows it, and a row's own mode otherwise.
TEST_F(Menus, DecimalButtonShowsTheRowsEvaluationMode) {
    ASSERT_NE(window->decimalButton, nullptr);
    const int saved = alg_get_calc_mode();
    Command(EZettelModuleWindow::MsgInsertMathRow);
    auto* row = static_cast<EZettelMathWindowQD*>(FocusedRow());
    ASSERT_NE(row, nullptr);
    alg_set_calc_mode(1);
    window->UpdateModeIndicators();
    EXPECT_EQ(window->decimalButton->id, EZettelModuleWindow::IdDecimalOn);
    alg_set_calc_mode(0);
    window->UpdateModeIndicators();
    EXPECT_EQ(window->decimalButton->id, EZettelModuleWindow::IdDecimalOff);
    row->evalMode = 2;
    window->UpdateModeIndicators();
    EXPECT_EQ(window->decimalButton->id, EZettelModuleWindow::IdDecimalOn);
    alg_set_calc_mode(saved);
}

// Guards the status bar's fields and their place in both CAS modes, the
// lock mark, and that a tap on the mark changes nothing.
TEST_F(Menus, StatusBarFieldsLockMarkAndAssistantWidth) {
    {
        // As built, before a frame stretches the last field to its end.
        eZetStatusBar fresh;
        std::vector<std::pair<int, int>> fields; // id, width, left to right
        std::map<short, std::pair<int, int>> byLeft;
        for (KitThing* c = fresh.first; c; c = c->next)
            byLeft[c->fullRect.left] = {c->id, c->fullRect.right - c->fullRect.left + 1};
        for (auto& [left, f] : byLeft) fields.push_back(f);
        EXPECT_EQ(fields, (std::vector<std::pair<int, int>>{{10, 10}, {2, 53}, {3, 96}, {4, 48}, {5, 44}}));
        EXPECT_EQ(fresh.first, fresh.GetPrompt(2)) << "field 2 lies in front of field 3";
    }
    auto* bar = dynamic_cast<eZetStatusBar*>(window->statusBar);
    ASSERT_NE(bar, nullptr);

    const int savedAssistant = GetGSETUP_FLAG(GSETUP_ASSISTANT);
    KitPrompt* algebra = bar->GetPrompt(2);
    KitPrompt* calculation = bar->GetPrompt(3);
    const short left = algebra->fullRect.left;
    SetGSETUP_FLAG(GSETUP_ASSISTANT, 1);
    bar->UpdateStatus();
    EXPECT_EQ(algebra->fullRect.right - left + 1, 66);
    EXPECT_EQ(calculation->fullRect.left, left + 69);
    EXPECT_EQ(calculation->fullRect.right, left + 152);
    SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
    bar->UpdateStatus();
    EXPECT_EQ(algebra->fullRect.right - left + 1, 53);
    EXPECT_EQ(calculation->fullRect.left, left + 56);
    EXPECT_EQ(calculation->fullRect.right, left + 152);
    SetGSETUP_FLAG(GSETUP_ASSISTANT, savedAssistant);

    bar->UpdateeZetStatus(true);
    EXPECT_STREQ(bar->GetPrompt(10)->GetText(), "\xEE\x7B");
    EXPECT_EQ(bar->Message(KitMessage(296, bar, bar->GetPrompt(10))), 0);
    EXPECT_TRUE(bar->locked) << "a tap on the lock mark changes nothing";
    bar->UpdateeZetStatus(false);
    EXPECT_STREQ(bar->GetPrompt(10)->GetText(), " ");
}

// Guards the lock mark through the path a user takes: a worksheet opened
// from a locked file shows it, one from an unlocked file does not.
TEST_F(Menus, OpeningALockedFileShowsTheLockMark) {
    auto* bar = dynamic_cast<eZetStatusBar*>(window->statusBar);
    ASSERT_NE(bar, nullptr);
    Type(window->GetFirst(), "kept");
    ASSERT_EQ(cFile_MkFolder("work.ZET"), 0);
    // File > Save, then File > Open, through the dialog.
    ChooseMenu(53, 1041, {ezwin::TapLine("work"), ezwin::TypeName("locked"), ezwin::TapButton(StorageManager::IdSave)});
    ASSERT_NE(FlashBytes("work.ZET\\locked.EZE"), "<missing>");
    EXPECT_STREQ(bar->GetPrompt(10)->GetText(), " ");
    ASSERT_EQ(flash.ChangeFile("work.ZET\\locked.EZE", 1), 0);
    ezwin::IdleSteps().push_back(Press(1002));
    Command(EZettelModuleWindow::MsgFileNew);
    ChooseMenu(53, 1040, {ezwin::TapLine("work"), ezwin::TapLine("locked"), ezwin::TapButton(StorageManager::IdOpen)});
    EXPECT_STREQ(bar->GetPrompt(10)->GetText(), "\xEE\x7B");
    EXPECT_EQ(Texts(), std::vector<std::string>({"kept"}));
}

// Guards the status bar's mode commands: the CAS mode and its set-up flag
// change together.
TEST_F(Menus, ModeCommandsSetTheCASAndItsFlag) {
    const int savedCalc = alg_get_calc_mode(), savedFlag = GetGSETUP_FLAG(GSETUP_DECIMAL);
    Command(38616);
    EXPECT_EQ(alg_get_calc_mode(), 1);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_DECIMAL), 1);
    Command(38632);
    EXPECT_EQ(alg_get_calc_mode(), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_DECIMAL), 0);
    alg_set_calc_mode(savedCalc);
    SetGSETUP_FLAG(GSETUP_DECIMAL, savedFlag);
}

// Guards the strip drop-down's Main picture as the user meets it: Main
// picked from the palette inserts a Main strip, and once the strip is closed
// the button shows its picture, which reads "CAS" in full.
TEST_F(Menus, TheStripButtonShowsMainAsCAS) {
    QDDropDownButton* button = window->stripButton;
    ASSERT_NE(button, nullptr);
    kittest::QueueTap(button->arrowButton);
    Flush();
    ASSERT_NE(button->grid, nullptr) << "the palette is open";
    KitRect cell;
    ASSERT_TRUE(button->grid->GetButtonRect(button->GetIndex(203), cell));
    kittest::QueueTap(cell.Center());
    Flush();
    EZettelContainer* strip = window->OpenStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->ModuleType(), 203);
    Command(EZettelModuleWindow::MsgFullScreen);
    Flush();
    button = window->stripButton;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ButtonId(), 203);
    { KitDrawBracket bracket(button); button->Draw(); }

    // The picture's ink, in the face's tint, cut to its bounding box.
    const KitRect face = button->iconButton->fullRect;
    int left = face.right, top = face.bottom, right = face.left, bottom = face.top;
    for (int y = face.top; y <= face.bottom; ++y)
        for (int x = face.left; x <= face.right; ++x)
            if (kit->At(x, y) == 0x5ACB) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    std::vector<std::string> ink;
    for (int y = top; y <= bottom; ++y) {
        std::string line;
        for (int x = left; x <= right; ++x) line += kit->At(x, y) == 0x5ACB ? '#' : '.';
        ink.push_back(line);
    }
    EXPECT_EQ(ink, std::vector<std::string>({
                       ".###...###...####",
                       "#...#.#...#.#....",
                       "#.....#...#.#....",
                       "#.....#####..###.",
                       "#.....#...#.....#",
                       "#...#.#...#.....#",
                       ".###..#...#.####.",
                   }));
}

} // namespace ezettel_menus_tests
