/*
 * Runs the System application's window: a notebook of three pages (eZettel documents, main memory,
 * storage), the controls below it, and the menu and toolbar commands. A notebook signal leads to
 * PageSwitch, which builds or refreshes the chosen page, exchanges the Delete and Select buttons
 * and ends in ReDraw. Commands arrive as signals in Message and go through Command to a popup or
 * to one of the Run methods. Those that change data call ReFreeSize and then ReDraw, since the
 * first only recounts and the second only shows. Pages outlive a tab change, so a page without a
 * parent belongs to the frame and is deleted by it.
 */
#include "apps/system/sysapp/SystemAppFrame.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/shared/registry/RegistryGroups.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/StorageFreeSize.h"
#include "apps/storage/VariableManager.h"
#include "apps/system/EZettelMemoryList.h"
#include "apps/system/LanguageInfo.h"
#include "apps/system/OSVersionDetailPopup.h"
#include "apps/system/dialogs/ImaginaryCharPopup.h"
#include "apps/system/dialogs/PopupParts.h"
#include "apps/system/dialogs/StartupPopups.h"
#include "apps/system/sysapp/EndingScreenPopup.h"
#include "apps/system/sysapp/MemoryPages.h"
#include "apps/system/sysapp/ResetPopups.h"
#include "apps/system/sysapp/ShiftKeyAssignDialog.h"
#include "apps/system/sysapp/SystemToolbarArt.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/cFile.h"
#include "mathedit/keyboard/ShiftTranslator.h"
#include "runtime/AppTable.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/OsHooks.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"
#include "toolkit/kit/KitSignal.h"

// Set while ReDraw keeps the free-size line out of the window for the storage page. It is static
// and so shared by all frames, which is why the constructor and the destructor both reset it.
unsigned char SystemAppFrame::removed_free = 0;

namespace system_app_frame {

constexpr unsigned short kFrameOk = 1002;
// With the key after it, moves one tab to the left or right in Message.
constexpr unsigned short kKeyLeft = 608;
constexpr unsigned short kKeyRight = 609;
constexpr unsigned short kNotebookChanged = SignalType(SystemAppFrame::NotebookId);
constexpr unsigned short kMenuStyle = 0xA000;

// The room beside each tab's text: 8 pixels, less where that keeps the
// three tabs (each as wide as the widest text) in view side by side rather
// than cutting the last one behind the tab arrows.
// What a tab of the notebook r can give beyond its widest text in font.
int TabRoom(const KitRect& r, const char* const* texts, int count, KitFont* font) {
    // A tab is counted as at least 24 pixels wide, however short its text.
    short widest = 24;
    for (int i = 0; i < count; ++i) widest = std::max(widest, KitTextThing::TextWidth(texts[i], font));
    // For a width of 320, three tabs and a widest text of 90, this gives 105 - 90 = 15. It is
    // negative when a text is wider than its share. The count must not be 0.
    return (r.Width() - 4) / count - widest;
}

// The tabs' font: the notebook's own, or the compact font where a text
// would leave less than three pixels beside it on either side and so touch
// its tab's edge ("Main Memory" did).
KitFont* TabFont(const KitRect& r, const char* const* texts, int count) {
    KitFont* font = KitTextThing::GetDefaultFont(13);
    // Six pixels are the three on either side. The compact font is not measured here; if it does
    // not fit either, TabExtraWidth deals with it.
    return TabRoom(r, texts, count, font) < 6 ? KitTextThing::GetDefaultFont(7) : font;
}

unsigned char TabExtraWidth(const KitRect& r, const char* const* texts, int count, KitFont* font) {
    const int room = TabRoom(r, texts, count, font);
    // A room of 15 gives 8 and a room of 5 gives 5. A negative room gives the full 8, because the
    // tabs cannot stand side by side anyway; cast as it is, it would wrap to a large width.
    return static_cast<unsigned char>(room < 0 ? 8 : std::min(room, 8));
}

// ---- menu

struct Item {
    unsigned short message;
    unsigned short id;
    KitMenuDescriptionML* sub;
};

// Keeps the tables alive for the rest of the program, since menus hold bare pointers into them.
// Adding to the end of a deque leaves its elements where they are, so earlier pointers stay good.
std::deque<std::vector<KitMenuDescriptionML>>& menuTables() {
    static std::deque<std::vector<KitMenuDescriptionML>> all;
    return all;
}

// Items in screen order, kept bottom up as the menus read them.
KitMenuDescriptionML* table(const std::vector<Item>& items) {
    std::vector<KitMenuDescriptionML> t;
    // The items of the about menu, 2112 and 496, are stored as 496, 2112. An entry of zeros
    // follows and closes the table.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        t.push_back({nullptr, it->message, KitMenuIdStyle(it->id, kMenuStyle), it->sub});
    t.push_back({nullptr, 0, 0, nullptr});
    menuTables().push_back(std::move(t));
    // The pointer is taken only once the table is in its lasting place, not from the local vector.
    return menuTables().back().data();
}

KitMenuDescriptionML* systemMenu(bool usa) {
    // The submenus come first because the entries of the main list carry pointers to them.
    KitMenuDescriptionML* about = table({{2112, 1023, nullptr}, {496, 1020, nullptr}});
    KitMenuDescriptionML* power = table({{2718, 1025, nullptr}, {2717, 1016, nullptr}});
    std::vector<Item> items = {{2660, 0, about},       {987, 1011, nullptr},  {986, 1012, nullptr},
                               {985, 1013, nullptr},   {2124, 1022, nullptr}, {984, 1014, nullptr},
                               {2131, 1024, nullptr},  {983, 1015, nullptr},  {982, 0, power},
                               {2597, 1017, nullptr},  {499, 1018, nullptr},  {497, 1019, nullptr}};
    // Position 5 is the entry with id 1014, the soft keyboard. Inserting an entry before it means
    // changing this number too.
    if (usa) items.erase(items.begin() + 5);
    return table({{12, 1, table(items)}});
}

// ---- toolbar

struct ToolbarEntry {
    KitBitmap* picture;
    unsigned short id;
    const char* tag;
};

// These ids run from 1100 to 1111, apart from the menu's; Command pairs the two sets, so that 1102
// here and 1019 in the menu both start a reset.
std::vector<ToolbarEntry> toolbarEntries(bool usa) {
    std::vector<ToolbarEntry> e = {
        {&gbb_0151Bitmap, 1102, "SysReset"},    {&gbb_0152Bitmap, 1107, "SysInit"},
        {&gbb_0153Bitmap, 1109, "SysContrast"}, {&gbb_0154Bitmap, 1103, "SysPower"},
        {&gbb_0155Bitmap, 1105, "SysLang"},     {&gbb_0156Bitmap, 1106, "SysKeyboard"},
        {&gbb_0207Bitmap, 1110, "Shift"},       {&gbb_0160Bitmap, 1104, "SysMemManagement"},
        {&gbb_0158Bitmap, 1108, "SysEndScreen"}, {&gbb_0159Bitmap, 1101, "SysTouchPanel"},
        {&gbb_0208Bitmap, 1111, "Battery"},     {&gbb_0161Bitmap, 1100, "SysVersion"},
    };
    if (usa) {
        // Takes out the keyboard button, id 1106, as the menu does with 1014. The swap below
        // counts in the shortened list, where the touch panel is at 8 and the battery at 9, so it
        // has to come second.
        e.erase(e.begin() + 5);
        // Battery stands before the touch panel on that model.
        std::swap(e[8], e[9]);
    }
    return e;
}

unsigned short runFrameModal(KitWindow* w) {
    SmartKitWindow handle(w);
    return handle.DoModal();
}

KitTextButton* makeButton(const KitRect& r, int message, unsigned short id) {
    return new KitTextButton(r, GetLangText(message), id, 0x8080, 0xFFFF);
}

} // namespace system_app_frame

using namespace system_app_frame;

// ------------------------------------------------------------------ status bar

SystemApplicationStatusBar::SystemApplicationStatusBar() {
    // The field must exist before UpdateStatus puts a text into it.
    AddTextField(160, 0, "");
    UpdateStatus();
}

void SystemApplicationStatusBar::UpdateStatus() {
    QdLangInfo info{};
    const int count = Qd_GetLangInfo(&info);
    const int n = Qd_GetLangNo();
    const char* name = "";
    // The language number is a place in the sorted order, not an index of the names: with n = 2
    // and sortedOrder[2] = 5, displayName[5] is shown. A number or index out of range leaves the
    // field empty.
    if (n >= 0 && n < count && n < kLangInfoSlots) {
        const int at = info.sortedOrder[n];
        if (at >= 0 && at < kLangInfoSlots) name = info.displayName[at];
    }
    SetTextField(0, name);
}

// ---------------------------------------------------------------------- frame

SystemAppFrame::SystemAppFrame(const KitRect& rect, QDMainFrame* frame) : QDModuleWindow(rect, nullptr, nullptr, frame) {
    // The notebook and its tab font are measured from these rectangles, so they come first.
    ComputeNotebookRects();
    const char* const tabs[3] = {GetLangText(2298), GetLangText(988), GetLangText(0)};
    KitFont* tabFont = TabFont(otherNotebookRect, tabs, 3);
    notebook = new KitResizableNotebook(otherNotebookRect, KitNotebook::StyleTextTabs | BorderNone, 3,
                                        TabExtraWidth(otherNotebookRect, tabs, 3, tabFont));
    // The extra tab width was worked out for this font, so the notebook has to draw with the same
    // one.
    notebook->tabFont = tabFont;
    notebook->id = NotebookId;
    for (unsigned char i = 0; i < 3; ++i) notebook->SetTabString(i, tabs[i]);
    Add(notebook, 0);
    SetDefaultFocus(notebook);
    // The frame starts with the Delete button and the notebook height that goes with it.
    // PageSwitch exchanges both if the first page turns out to be storage.
    MakeDeleteButton();
    const KitRect& c = clientRect;
    numberPrompt = new KitPrompt(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.bottom - 24),
                                         static_cast<short>(c.left + 100), static_cast<short>(c.bottom - 4)),
                                 "0", 0, 32 | KitPrompt::StyleCopyText);
    labelPrompt = new KitPrompt(KitRect(static_cast<short>(c.left + 110), static_cast<short>(c.bottom - 24),
                                        static_cast<short>(c.right - 4), static_cast<short>(c.bottom - 4)),
                                GetLangText(965), 0, 16449);
    Add(numberPrompt, 0);
    Add(labelPrompt, 0);
    removed_free = 0;
}

SystemAppFrame::~SystemAppFrame() {
    // The page the notebook shows goes with the notebook; the others are
    // linked nowhere and are ours.
    if (mainPage && !mainPage->parent) delete mainPage;
    if (ezetPage && !ezetPage->parent) delete ezetPage;
    if (storagePage && !storagePage->parent) delete storagePage;
    // ReDraw takes these two out of the window for the storage page; without a parent, nothing
    // else would delete them.
    for (KitPrompt* p : {numberPrompt, labelPrompt})
        if (p && !p->parent) delete p;
    removed_free = 0;
    // A button that still hangs in the toolbar is left to it.
    for (KitThing* b : toolbarButtons)
        if (b && !b->parent) delete b;
}

// The storage page gives up 28 pixels more, because its Select button starts 88 above the lower
// edge; a notebook ending at 66 would cover part of it.
void SystemAppFrame::ComputeNotebookRects() {
    const KitRect& f = fullRect;
    storageNotebookRect = KitRect(f.left, f.top, f.right, static_cast<short>(f.bottom - 94));
    otherNotebookRect = KitRect(f.left, f.top, f.right, static_cast<short>(f.bottom - 66));
}

// The page ends 60 pixels above the client's lower edge, which is where the Delete button begins.
KitRect SystemAppFrame::PageRect() const {
    const KitRect& c = clientRect;
    return KitRect(c.left, c.top, static_cast<short>(c.right - 2), static_cast<short>(c.bottom - 60));
}

// Overwrites the pointer, so it may be called only while there is no Delete button. LayOut repeats
// the same corner offsets and must change along with them.
void SystemAppFrame::MakeDeleteButton() {
    const KitRect& c = clientRect;
    deleteButton = makeButton(KitRect(static_cast<short>(c.left + 10), static_cast<short>(c.bottom - 60),
                                      static_cast<short>(c.left + 107), static_cast<short>(c.bottom - 26)),
                              123, DeleteId);
    Add(deleteButton, 0);
}

// Placed from the full rectangle's lower edge, as the notebook's height is, while the Delete
// button goes by the client rectangle. Here too the old pointer must be null.
void SystemAppFrame::MakeSelectButton() {
    const KitRect& c = clientRect;
    const KitRect& f = fullRect;
    selectButton = makeButton(KitRect(static_cast<short>(c.left + 10), static_cast<short>(f.bottom - 88),
                                      static_cast<short>(c.left + 113), static_cast<short>(f.bottom - 54)),
                              2302, SelectId);
    Add(selectButton, 0);
}

KitThing* SystemAppFrame::CreateUIWindow() {
    // Without a main frame a fixed strip is used, so the toolbar window can still be made.
    const KitRect r = mainFrame ? mainFrame->AppUIRectangle() : KitRect(0, 28, 320, 63);
    return new QDResizableTabbedWindow(r);
}

KitStatusBar* SystemAppFrame::CreateStatusBar() { return new SystemApplicationStatusBar(); }

void SystemAppFrame::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    // The buttons are made once and kept. The parent test below lets this method run again and add
    // only those that are not in the toolbar at the moment.
    if (toolbarButtons.empty())
        for (const ToolbarEntry& e : toolbarEntries(ModelTypeUSA() != 0)) {
            KitRect r(0, 0, 42, 30);
            auto* b = new KitBitmapButton(r, e.picture, e.id, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
            b->SetAnalyticsMessage(e.tag);
            toolbarButtons.push_back(b);
        }
    for (KitThing* b : toolbarButtons)
        if (!b->parent) toolbar->AddToolbarButton(b, 0);
}

void SystemAppFrame::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    UpdateSetup();
}

KitMenuDescriptionML* SystemMenuDescription(bool usaModel) {
    // Both menus are built at the first call and then reused, so later calls add no further
    // tables.
    static KitMenuDescriptionML* menus[2] = {systemMenu(false), systemMenu(true)};
    return menus[usaModel ? 1 : 0];
}

std::vector<unsigned short> SystemToolbarIds(bool usaModel) {
    std::vector<unsigned short> ids;
    for (const ToolbarEntry& e : toolbarEntries(usaModel)) ids.push_back(e.id);
    return ids;
}

KitMenuDescriptionML* SystemAppFrame::GetMenuDescriptionML() { return SystemMenuDescription(ModelTypeUSA() != 0); }

void SystemAppFrame::UpdateSetup() {
    // A bar of another kind, or none, is left alone.
    if (auto* bar = dynamic_cast<SystemApplicationStatusBar*>(statusBar)) bar->UpdateStatus();
}

// -------------------------------------------------------------- page switch

void SystemAppFrame::PageSwitch() {
    // The old page is taken out under its old number, before currentPage changes. It is not
    // deleted, so its state is there when the user returns.
    notebook->RemovePageClient(static_cast<unsigned char>(currentPage));
    currentPage = notebook->currentPage;
    const KitRect pr = PageRect();
    KitThing* client = nullptr;
    if (currentPage == PageEZettel) {
        // A page is built when first shown. Later its items are made anew, since the data may have
        // changed while another page was in front.
        if (ezetPage) {
            ezetPage->Resize(pr);
            ezetPage->ReMakeItemS(false);
        } else {
            ezetPage = new eZetTabWindow(pr);
        }
        client = ezetPage;
    } else if (currentPage == PageMainMemory) {
        if (mainPage) mainPage->ReMakeItemS(false);
        else mainPage = new MainMemoryTabWindow(pr);
        client = mainPage;
    } else {
        if (!storagePage) storagePage = new StorageTabWindow(pr);
        if (!selectButton) MakeSelectButton();
        // The pointer is cleared along with the button: LayOut tests it, and the way back from
        // storage goes by it to tell that a new button is needed.
        if (deleteButton) {
            Delete(deleteButton, 0);
            deleteButton = nullptr;
        }
        notebook->Resize(storageNotebookRect);
        client = storagePage;
    }
    notebook->SetPageClient(static_cast<unsigned char>(currentPage), client);
    // At the first focus the button from the constructor is still in place and needs no exchange.
    // Message clears firstFocus only after this call.
    if (firstFocus) {
        ReDraw();
        return;
    }
    if (currentPage != PageStorage) {
        if (selectButton) {
            Delete(selectButton, 0);
            selectButton = nullptr;
        }
        // A missing Delete button means that the storage page was shown before. Only then does the
        // notebook need its other height back.
        if (!deleteButton) {
            MakeDeleteButton();
            notebook->Resize(otherNotebookRect);
        }
    }
    ReDraw();
}

// --------------------------------------------------------------------- drawing

void SystemAppFrame::ReDraw() {
    // Without a screen the numbers and prompts are still brought up to date; only the drawing
    // steps fall away. BeginDraw and the EndDraw at the end must stay paired.
    KitScreen* scr = Screen();
    if (scr) {
        scr->Invalidate(fullRect);
        scr->BeginDraw(this);
    }
    // The unit changes with the page: documents give their free space in KB, main memory in bytes.
    // The label is therefore chosen together with the number.
    int number = 0;
    int label = 965;
    if (currentPage == PageEZettel) {
        label = 1390;
        if (ezetPage) {
            ezetPage->ReDraw();
            number = ezetPage->list ? ezetPage->list->freeKB : 0;
        }
    } else if (currentPage == PageMainMemory && mainPage) {
        mainPage->ReDraw();
        number = mainPage->list->FreeBytes();
    }
    if (currentPage != PageStorage) {
        // True only after the storage page, or when the prompts are not in the window. Otherwise
        // the prompts stay and just get new texts.
        if (removed_free || !labelPrompt->parent) {
            if (!labelPrompt->parent) Add(labelPrompt, 0);
            if (!numberPrompt->parent) Add(numberPrompt, 0);
            removed_free = 0;
        }
        labelPrompt->DataSet(GetLangText(label));
        std::snprintf(numberText, sizeof numberText, "%d", number);
        numberPrompt->DataSet(numberText);
    } else {
        if (storagePage) storagePage->ReDraw();
        // The prompts are unlinked, not deleted, so they can be added again for the other pages.
        removed_free = 1;
        if (labelPrompt->parent) Remove(labelPrompt, 0);
        if (numberPrompt->parent) Remove(numberPrompt, 0);
    }
    if (IsVisible()) Draw();
    if (scr) scr->EndDraw();
}

// Covers the pages that exist, shown or not, since deleting on one can change what another
// reports. It draws nothing.
void SystemAppFrame::ReFreeSize() {
    if (ezetPage && ezetPage->list) ezetPage->list->Reset();
    if (storagePage) storagePage->Reset();
    if (mainPage) mainPage->list->Reset();
}

// -------------------------------------------------------------------- commands

void SystemAppFrame::RunDelete() {
    if (currentPage == PageEZettel && ezetPage) {
        // With nothing ticked, no question is asked.
        if (!ezetPage->AnyTicked()) return;
        if (runFrameModal(new DeleteYesNoPopup()) != kFrameOk) return;
        // Checked after the question and right before the deletion, which on this page is followed
        // by a save to flash. The main-memory branch below has neither step.
        if (LowBatCheckWin() != 0) return;
        // If nothing was deleted, the save and the recount are skipped.
        if (!ezetPage->DeleteItem()) return;
        SaveSystemDataToFlash(1);
        ReFreeSize();
        ReDraw();
    } else if (currentPage == PageMainMemory && mainPage) {
        if (!mainPage->AnyTicked()) return;
        if (runFrameModal(new DeleteYesNoPopup()) != kFrameOk) return;
        mainPage->DeleteItem(false);
        ReFreeSize();
        ReDraw();
    }
}

void SystemAppFrame::RunReset() {
    // Counted before the dialog runs, because the reset may delete the documents; ResetItem needs
    // the number of lines from before.
    const int noted = ezetPage ? ezetPage->LineCount() : 0;
    bool cleared = false;
    // A cancelled dialog ends here, with no save and no redraw.
    if (runFrameModal(new ResetPopup(0, 0, &cleared)) != kFrameOk) return;
    if (cleared) {
        // The memory behind these items is already cleared by now; the true sets this call apart
        // from the deletion of ticked items in RunDelete.
        if (mainPage) mainPage->DeleteItem(true);
        ReDraw();
        ReFreeSize();
    }
    if (ezetPage) ezetPage->ResetItem(noted);
    SaveSystemDataToFlash(1);
    ReFreeSize();
    ReDraw();
}

void SystemAppFrame::RunShiftKeys() {
    // A missing list is made with the defaults first, so there is always
    // something to back up.
    VerifyOrCreateKeyList();
    // Drops a backup that an earlier run may have left, before the new one is written under the
    // same name.
    BMCSDeleteVariable("system", "@_shiftK");
    // Without a backup the dialog is not opened, because its changes are stored at once and Cancel
    // could not take them back.
    if (BMCSCopyVariable("system", "shiftK", "system", "@_shiftK") != 0) {
        ErrWin(4, 0);
        return;
    }
    const unsigned short result = runFrameModal(new ShiftKeyAssignDialog());
    // Any result but OK puts the old list back. The backup may be deleted only after this.
    if (result != kFrameOk) BMCSCopyVariable("system", "@_shiftK", "system", "shiftK");
    BMCSDeleteVariable("system", "@_shiftK");
    // Runs after OK and Cancel alike, once the list has its final contents.
    ShiftTranslatorInit();
}

void SystemAppFrame::RunSelect() {
    // Action 3 serves the View choice and also the case where nothing is chosen; the two exports
    // replace it.
    int action = 3;
    const unsigned short chosen = storagePage ? storagePage->Chosen() : 0;
    if (chosen == StorageTabWindow::ExportVariablesId) action = 4;
    if (chosen == StorageTabWindow::ExportEZettelsId) action = 5;
    bool changed = false;
    const unsigned short result = ExecuteFileDialog(action, &changed);
    // Deleting the pages is possible here because Select exists only on the storage page, so
    // neither of the two is in the notebook at that time. PageSwitch builds a page again when its
    // pointer is null.
    if (storagePage && storagePage->Chosen() == StorageTabWindow::ViewId && result == 1042) {
        // Imported data: both lists are built anew when next shown.
        delete mainPage;
        mainPage = nullptr;
        delete ezetPage;
        ezetPage = nullptr;
    }
    ReFreeSize();
    ReDraw();
}

unsigned short SystemAppFrame::ExecuteFileDialog(int action, bool* changed) {
    if (changed) *changed = false;
    // With too little memory no dialog opens, and the 0 is not the 1042 that RunSelect looks for.
    if (!QDWindow::MemoryCheck(17408, true, false)) return 0;
    // The dialog gets pointers to these two strings. They live until the modal run has returned,
    // which is long enough.
    QDString name, folder;
    switch (action) {
    case 5:
        return runFrameModal(new FlashFileDialog(&name, &folder, static_cast<ActionStates>(5), 2301, 0, Presentation()));
    case 4:
        return static_cast<unsigned short>(RunVariableManager(1, 2300));
    case 3:
        return runFrameModal(new FlashFileDialog(&name, &folder, static_cast<ActionStates>(3), 2298, 1, Presentation()));
    default:
        return 0;
    }
}

void SystemAppFrame::SystemApplicationInitialize(int mode) {
    // Mode 1 becomes working mode 6 and any other becomes 0. The closing popup gets the mode as it
    // came in, since it has its own texts for 1.
    RunInitializingPopup(mode == 1 ? 6 : 0);
    runFrameModal(new FinishInitializePopup(mode));
    LaunchIconMenu();
}

void SystemAppFrame::Command(unsigned short id) {
    switch (id) {
    // These commands answer only with the notice that the feature needs the calculator.
    case 1011: case 1013: case 1016: case 1017: case 1018: case 1023: case 1025:
    case 1101: case 1103: case 1104: case 1107: case 1109: case 1111:
        ShowFeatureIsQDOnlyDialog();
        return;
    case 1012: case 1108:
        runFrameModal(new EndingScreenPopup());
        return;
    case 1014: case 1106:
        runFrameModal(new SoftKeyPopup(false));
        return;
    case 1015: case 1105:
        // The new language is saved before the launcher is called, so the choice is stored before
        // this application is left. Cancel does neither.
        if (runFrameModal(new LanguageSelectPopup(false)) == kFrameOk) {
            SaveSystemDataToFlash(2);
            LaunchIconMenu();
        }
        return;
    case 1019: case 1102:
        RunReset();
        return;
    case 1020: case 1100:
        runFrameModal(new OSVersionDetailPopup());
        return;
    case 1022: case 1110:
        RunShiftKeys();
        return;
    case 1024:
        if (runFrameModal(new ImaginaryCharPopup()) == kFrameOk) LaunchIconMenu();
        return;
    case DeleteId:
        RunDelete();
        return;
    case SelectId:
        RunSelect();
        return;
    default:
        return;
    }
}

// --------------------------------------------------------------------- layout

void SystemAppFrame::LayOut() {
    // The frame takes its new size first, because all the rectangles below are worked out from its
    // own.
    if (mainFrame) Resize(QDMainFrame::FullAppRectangle());
    const KitRect pr = PageRect();
    if (mainPage) mainPage->Resize(pr);
    if (ezetPage) ezetPage->Resize(pr);
    if (storagePage) storagePage->Resize(pr);
    ComputeNotebookRects();
    const bool storage = currentPage == PageStorage;
    // The page on show decides the height, as in PageSwitch; with the wrong one the notebook would
    // overlap the Select button.
    notebook->Resize(storage ? storageNotebookRect : otherNotebookRect);
    const KitRect& c = clientRect;
    const KitRect& f = fullRect;
    // Moves a control and keeps its size. Null is accepted because, after a page switch, only one
    // of the two buttons exists.
    auto moveTo = [](KitThing* t, short x, short y) {
        if (!t) return;
        KitRect r = t->fullRect;
        r.MoveTo(x, y);
        t->Resize(r);
    };
    moveTo(deleteButton, static_cast<short>(c.left + 10), static_cast<short>(c.bottom - 60));
    moveTo(selectButton, static_cast<short>(c.left + 10), static_cast<short>(f.bottom - 88));
    numberPrompt->Resize(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.bottom - 24),
                                 static_cast<short>(c.left + 120), static_cast<short>(c.bottom - 4)));
    labelPrompt->Resize(KitRect(static_cast<short>(c.left + 130), static_cast<short>(c.bottom - 24),
                                static_cast<short>(c.right - 4), static_cast<short>(c.bottom - 4)));
    currentPage = notebook->currentPage;
    // Only the page on show makes its items anew for the new size; the other does so when
    // PageSwitch next brings it up.
    if (currentPage == PageEZettel && ezetPage) ezetPage->ReMakeItemS(false);
    if (currentPage == PageMainMemory && mainPage) mainPage->ReMakeItemS(false);
    ReDraw();
}

unsigned short SystemAppFrame::Message(const KitMessage& m) {
    if (m.type == kNotebookChanged) {
        PageSwitch();
        return 0;
    }
    if (m.type == MsgGainFocus) {
        // The first focus fills the notebook and hands the focus on to it. Later ones refresh only
        // the status bar, as the language may have changed in the meantime.
        if (firstFocus) {
            PageSwitch();
            firstFocus = false;
            if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(notebook);
        } else {
            UpdateSetup();
        }
        return QDModuleWindow::Message(m);
    }
    if (m.type == MsgKeyDown && (m.data == kKeyRight || m.data == kKeyLeft)) {
        // At either end the key is used up without effect: left on page 0 gives -1, which is no
        // tab. The page itself changes through the notebook's signal, not here.
        const int to = currentPage + (m.data == kKeyRight ? 1 : -1);
        if (to >= 0 && to < 3) notebook->SelectTab(static_cast<unsigned char>(to));
        return 0;
    }
    if (m.type == MsgParentResized) {
        // The layout is done before the base class handles the message.
        LayOut();
        return QDModuleWindow::Message(m);
    }
    unsigned short id = 0, n = 0;
    // Only signals whose second part is 8 count as commands; others go to the base class.
    if (SeparateSignal(static_cast<short>(m.type), id, n) && n == 8) {
        switch (id) {
        // The id itself is handed on to name the window that takes this one's place.
        case 203: case 204: case 208: case 212:
            ReplaceModuleWindow(static_cast<short>(id), nullptr, 1, false);
            return 0;
        default:
            break;
        }
        // The two ranges span the menu and toolbar ids. An id inside them that Command does not
        // know, such as 1021, is used up without effect.
        if ((id >= 1011 && id <= 1025) || (id >= 1100 && id <= 1111) || id == DeleteId || id == SelectId) {
            Command(id);
            return 0;
        }
    }
    return QDModuleWindow::Message(m);
}
