// The worksheet window's menu bar, toolbar and the indicators that follow
// the focused row: the text/math and bold buttons, the decimal button, the
// strip-help menu item and the status bar's modes.
#include <deque>
#include <vector>

#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/ezettel/EZettelToolbarArt.h"
#include "apps/ezettel/eZetStatusBar.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/RUNCASMenus.h"
#include "apps/shared/ProgToolbarArt.h"
#include "apps/shared/RUNCASToolbarArt.h"
#include "apps/spreadsheet/SheetToolbarArt.h"
#include "cas/kernel/Modes.h"
#include "mathedit/windows/MathWindowQD.h"
#include "system/Messages.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// A separator carries this value as its message because message 0 marks the end of a table; with 0
// a separator would cut its menu short.
constexpr uint32_t kMenuText = 0xFFFFFFFF;
constexpr unsigned short kMenuEnabled = 0x8000;
constexpr unsigned short kMenuSeparator = 0x0100;

// One entry in screen order: an item (message number and id), a submenu
// (message number and entries) or a separator.
struct MenuEntry {
    // An entry left at its defaults is a separator. buildMenu looks at sub first and then at
    // message, so a submenu needs at least one entry to be built as one; with an empty list it
    // becomes a plain item with id 0.
    uint32_t message = 0;
    unsigned short id = 0;
    std::vector<MenuEntry> sub;
};

MenuEntry said(uint32_t message, unsigned short id) { return {message, id, {}}; }
MenuEntry sub(uint32_t message, std::vector<MenuEntry> entries) { return {message, 0, std::move(entries)}; }
MenuEntry sep() { return {}; }

// Owns every table for the rest of the run, since the menu records hold bare pointers to their
// submenus. Tables are only appended, and appending to a deque leaves the vectors already in it
// where they are, so pointers handed out earlier stay good.
std::deque<std::vector<KitMenuDescriptionML>>& menuTables() {
    static std::deque<std::vector<KitMenuDescriptionML>> all;
    return all;
}

// A level as the menus read it: last shown first, then the end record.
KitMenuDescriptionML* buildMenu(const std::vector<MenuEntry>& level) {
    std::vector<KitMenuDescriptionML> records;
    // Walks backwards to turn screen order into record order: the File entries 137, 143, 1194,
    // 1586 become records 1586, 1194, 143, 137 and the end record.
    for (auto it = level.rbegin(); it != level.rend(); ++it) {
        // Submenus are tested before the message, which they have as well. The recursive call
        // stores the finished submenu table in menuTables() before this level's own table, so its
        // pointer is ready for the record.
        if (!it->sub.empty())
            records.push_back({nullptr, it->message, KitMenuIdStyle(0, kMenuEnabled), buildMenu(it->sub)});
        else if (it->message)
            records.push_back({nullptr, it->message, KitMenuIdStyle(it->id, kMenuEnabled), nullptr});
        else
            records.push_back({nullptr, kMenuText, KitMenuIdStyle(0, kMenuSeparator), nullptr});
    }
    records.push_back({nullptr, 0, 0, nullptr});
    // The pointer is taken only after the move, from the vector that stays in the deque; records
    // itself ends with this call.
    menuTables().push_back(std::move(records));
    return menuTables().back().data();
}

// The strip menus: label, menu id and the strip type it inserts.
struct StripItem {
    // Message 0 marks a strip without a menu label, as in kUnlisted. Such entries are matched by
    // id only and must not go through stripEntries, where said(0, id) would come out as a
    // separator.
    uint32_t message;
    unsigned short id;
    unsigned short stripType;
};
// Both strip tables must keep exactly ten entries, because StripTypeOfSignal walks them with a
// fixed count. An eleventh would appear in the menu, whose length follows the array, yet its click
// would not be recognised.
constexpr StripItem kStrips1[] = {
    {19, 1929, 204},  {22, 1932, 208}, {5, 1930, 207},    {23, 1933, 209}, {9, 1924, 206},
    {1416, 1944, 229}, {31, 1941, 221}, {1582, 1936, 212}, {1362, 1943, 237}, {1, 1916, 203},
};
constexpr StripItem kStrips2[] = {
    {33, 1942, 222},   {25, 1921, 211},   {1524, 1948, 239}, {1697, 1954, 235}, {1567, 1949, 236},
    {1547, 1946, 231}, {7, 1922, 217},    {24, 1934, 210},   {1409, 1945, 230}, {3174, 1956, 244},
};
// Ids other parts of the system send without a menu item: a notes strip
// and a bitmap strip (a pasted picture).
constexpr StripItem kUnlisted[] = {{0, 1951, 237}, {0, 1947, 232}};

template <size_t N>
std::vector<MenuEntry> stripEntries(const StripItem (&items)[N]) {
    std::vector<MenuEntry> out;
    for (const StripItem& s : items) out.push_back(said(s.message, s.id));
    return out;
}

KitMenuDescriptionML* worksheetMenuBar() {
    // Built on the first call and shared afterwards: later calls return the same pointer and add
    // no tables.
    static KitMenuDescriptionML* bar = [] {
        const std::vector<MenuEntry> file = {said(137, 1039), said(143, 1040), said(1194, 1041), said(1586, 2510)};
        const std::vector<MenuEntry> edit = {said(52, 3846),   sep(),          said(44, 1026),   said(45, 1027),
                                             said(46, 1028),   said(47, 1030), said(1355, 1029), sep(),
                                             said(1572, 2401), said(48, 1031)};
        const std::vector<MenuEntry> insert = {said(1358, 2304),
                                               said(1359, 2308),
                                               said(1357, 2309),
                                               sep(),
                                               sub(2709, stripEntries(kStrips1)),
                                               sub(2710, stripEntries(kStrips2)),
                                               sep(),
                                               said(1583, EZettelModuleWindow::IdStripHelpItem)};
        // File, Edit and Action are thin menu buttons, Insert a plain one.
        std::vector<KitMenuDescriptionML> records;
        // Records run last shown first here too, so the bar reads File, Edit, Insert, Action from
        // the first entry to the last. A new menu has to be placed in this reversed order.
        records.push_back({nullptr, 1243, KitMenuIdStyle(kMenuThinId, kMenuEnabled), RUNCASCommandsMenu()});
        records.push_back({nullptr, 754, KitMenuIdStyle(0, kMenuEnabled), buildMenu(insert)});
        records.push_back({nullptr, 41, KitMenuIdStyle(kMenuThinId, kMenuEnabled), buildMenu(edit)});
        records.push_back({nullptr, 53, KitMenuIdStyle(kMenuThinId, kMenuEnabled), buildMenu(file)});
        records.push_back({nullptr, 0, 0, nullptr});
        menuTables().push_back(std::move(records));
        return menuTables().back().data();
    }();
    return bar;
}

const QDMultiButtonDescription kDecimalItems[] = {
    {&gbSheetDecimalOff, EZettelModuleWindow::IdDecimalOff, "DecimalOff"},
    {&gbSheetDecimalOn, EZettelModuleWindow::IdDecimalOn, "DecimalOn"},
    {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kBoldItems[] = {
    {&gbSheetBasic, EZettelModuleWindow::IdBasicFont, "BasicFont"},
    {&gbSheetBold, EZettelModuleWindow::IdBoldFont, "BoldFont"},
    {nullptr, 0, nullptr},
};
// The one-item set for the disabled state: without a bold item, the greyed button can show nothing
// but the basic font.
const QDMultiButtonDescription kBoldDisabledItems[] = {
    {&gbSheetBasic, EZettelModuleWindow::IdBasicFont, "FontNormal"},
    {nullptr, 0, nullptr},
};
// The button ids are the row kinds themselves, so ChangeObjectIndicator can pass a kind straight
// to ButtonId.
const QDMultiButtonDescription kTextMathItems[] = {
    {&gbEZetMathRow, EZettelDocument::KindMath, "Math"},
    {&gbEZetTextRow, EZettelDocument::KindText, "Text"},
    {nullptr, EZettelModuleWindow::IdTextMathButton, nullptr},
};
// Here the ids are strip types, not menu ids, which lets AddUI select a picture from lastStripType
// directly. A strip added to the Insert menus needs its type here as well to be shown on the
// button.
const QDMultiButtonDescription kStripItems[] = {
    {&gbRunCasModGraph, 204, "ModGraph"},
    {&gbRunCasModYEditor, 208, "ModYEditor"},
    {&gbRunCasMod3D, 207, "Mod3D"},
    {&gbRunCasMod3DEditor, 209, "Mod3DEditor"},
    {&gbRunCasModGeometry, 206, "ModGeometry"},
    {&gbRunCasModSpread, 229, "ModSpread"},
    {&gbEZetModStatGraph, 221, "ModStatGraph"},
    {&gbRunCasModList, 212, "ModList"},
    {&gbRunCasModConicsGraph, 222, "ModConcsGraph"},
    {&gbRunCasModConics, 211, "ModConics"},
    {&gbEZetModVfield, 239, "ModVfield"},
    {&gbRunCasModVFieldEditor, 235, "ModVfieldEditor"},
    {&gbRunCasModFinancial, 236, "ModFinancial"},
    {&gbRunCasModProbability, 231, "ModProbabilty"},
    {&gbRunCasModSolve, 217, "ModSolve"},
    {&gbRunCasModSequence, 210, "ModSequence"},
    {&gbEZetModNote, 237, "ModNote2D"},
    {&gbEZetModRunCas, 203, "ModRunCas"},
    {&gbRunCasModVerify, 230, "ModVerify"},
    {&gbEZetModPictPlot, 244, "ModPPList"},
    {nullptr, EZettelModuleWindow::IdStripButton, nullptr},
};

// Does nothing for a null or hidden button, so callers may change a button's state first and call
// this without checking visibility.
void redrawButton(KitThing* button) {
    if (!button || !button->IsVisible()) return;
    if (KitScreen* scr = KitThing::Screen()) {
        KitDrawBracket bracket(button);
        scr->Invalidate(button->fullRect);
        button->Draw();
    }
}

} // namespace

// ---- menu bar and toolbar ----------------------------------------------------------

KitMenuDescriptionML* EZettelModuleWindow::GetMenuDescriptionML() { return worksheetMenuBar(); }

KitStatusBar* EZettelModuleWindow::CreateStatusBar() { return new eZetStatusBar(); }

void EZettelModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    auto multi = [&](const QDMultiButtonDescription* items) {
        KitRect r = GetToolbarButtonRect();
        auto* b = new QDMultiButton(r, items, 0x8000, false);
        toolbar->AddToolbarButton(b, 0);
        return b;
    };
    AddToolbarButtons(toolbar, {{1038, &gbProgSave, "FileSave"}}, 0);
    decimalButton = multi(kDecimalItems);
    AddToolbarButtons(toolbar, {{2415, &gbRunCasRealComplex, "RealComplex"}}, 0);
    boldButton = multi(kBoldItems);
    textMathButton = multi(kTextMathItems);
    KitRect r = GetToolbarButtonRect();
    stripButton = new QDDropDownButton(r, kStripItems, 2, 1, 1, 0x8000);
    toolbar->AddToolbarButton(stripButton, 0);
    // A rebuilt toolbar gets new buttons, so the last inserted strip type, which the window keeps,
    // is put back on the new one. Zero means none was inserted yet, and the button keeps its
    // initial picture.
    if (lastStripType) stripButton->ButtonId(lastStripType, false);
}

void EZettelModuleWindow::OnRemoveFromFrame() {
    // The toolbar goes with its buttons.
    decimalButton = boldButton = textMathButton = nullptr;
    // The pointers are cleared before the base class runs, so an indicator update during or after
    // the removal finds null and skips the buttons.
    stripButton = nullptr;
    QDModuleWindow::OnRemoveFromFrame();
}

// ---- strip menus -------------------------------------------------------------------------

unsigned short EZettelModuleWindow::StripTypeOfSignal(unsigned short type) {
    // The menu ids are turned into signal types by SignalType before comparing; a raw id such as
    // 1929 is not what arrives here. A result of 0 means the signal belongs to no strip.
    for (const auto* list : {kStrips1, kStrips2})
        for (size_t i = 0; i < 10; ++i)
            if (SignalType(list[i].id, 8) == type) return list[i].stripType;
    for (const StripItem& s : kUnlisted)
        if (SignalType(s.id, 8) == type) return s.stripType;
    return 0;
}

// True means the signal was a strip's, even when the insertion failed; only a signal that is no
// strip's gives false. lastStripType changes on success alone, so a refused insertion keeps the
// earlier choice.
bool EZettelModuleWindow::InsertMenuClick(unsigned short type) {
    const unsigned short stripType = StripTypeOfSignal(type);
    if (!stripType) return false;
    // The memory and row checks come first: too little memory shows its
    // message and inserts nothing.
    if (UndoableInsertNewObject(stripType, true)) lastStripType = stripType;
    if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    redrawWindow();
    return true;
}

// ---- indicators -----------------------------------------------------------------------------

void EZettelModuleWindow::ChangeObjectIndicator(KitThing* mathWindow) {
    // Only the current window may set the shared indicators; otherwise a window in the background
    // would overwrite them with its own row's state.
    if (!(status & StatusCurrent)) return;
    KitThing* row = FindDocumentObject(mathWindow);
    if (!row) return;
    if (textMathButton) {
        // Whatever is not a math row shows as Text, strips and hot links included.
        textMathButton->ButtonId(IsMathControlWindow(row) ? EZettelDocument::KindMath : EZettelDocument::KindText);
        redrawButton(textMathButton);
    }
    ChangeFormatIndicator(mathWindow);

    // Add/Remove Strip Help follows the strip's help.
    // A strip has help while it shows its help button (id 2512).
    const bool help = IsContainerWindow(row) && row->Find(2512, 0);
    // The item is enabled for strips only, but its label is set for every row: on a row without
    // help it returns to 1583, the label the menu was built with.
    EnableMenu(IdStripHelpItem, IsContainerWindow(row));
    LabelMenu(IdStripHelpItem, const_cast<char*>(GetLang(help ? 1584 : 1583)));

    if (decimalButton) {
        // The worksheet-wide calculation mode decides unless the row has its own: with calculation
        // mode 1 and evalMode 1 the button shows off, with evalMode 0 it shows on.
        const unsigned short fallback = alg_get_calc_mode() == 1 ? IdDecimalOn : IdDecimalOff;
        unsigned short shown = fallback;
        // A result row is judged by the input row it belongs to, so both show the same decimal
        // state.
        KitThing* input = IsOutputMathWindow(row) ? GetMatchingMathWindow(row) : row;
        if (IsMathControlWindow(input)) {
            const int mode = static_cast<EZettelMathWindowQD*>(input)->evalMode;
            if (mode == 2)
                shown = IdDecimalOn;
            else if (mode == 1)
                shown = IdDecimalOff;
        }
        decimalButton->ButtonId(shown);
        redrawButton(decimalButton);
    }
}

void EZettelModuleWindow::ChangeFormatIndicator(KitThing* mathWindow) {
    if (!(status & StatusCurrent) || !boldButton) return;
    KitThing* row = FindDocumentObject(mathWindow);
    auto* w = dynamic_cast<MathWindowQD*>(mathWindow);
    // Bold applies to text outside math rows. A null row, a window that is no MathWindowQD and
    // type 'Y' all fall through to the disabled button below.
    if (row && w && !IsMathControlWindow(row) && mathWindow->type != 'Y') {
        if (w->CanFormatSelection()) {
            // The two-item set goes in before ButtonId, because the disabled set has no IdBoldFont
            // to select.
            boldButton->SetDescription(kBoldItems);
            boldButton->Enable();
            boldButton->ButtonId(w->HasBoldFont() ? IdBoldFont : IdBasicFont);
            redrawButton(boldButton);
            return;
        }
        // Neither a cursor nor a selection: the button stays as it is.
        if (!(w->status & StatusCurrent) && !w->hasSelection) return;
    }
    // Also reached when the window has a cursor or a selection that cannot be formatted.
    boldButton->SetDescription(kBoldDisabledItems);
    boldButton->Disable();
    redrawButton(boldButton);
}

void EZettelModuleWindow::UpdateModeIndicators() {
    // The lock state is shown whether or not the window is current; the button update that follows
    // returns early when it is not.
    if (auto* bar = dynamic_cast<eZetStatusBar*>(statusBar)) bar->UpdateeZetStatus((windowFlags & FlagLocked) != 0);
    ChangeObjectIndicator(GetMathWindow(GetSelected()));
}
