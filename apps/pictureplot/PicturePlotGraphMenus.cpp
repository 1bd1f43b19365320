// The picture-plot graph window's menus and toolbar: the menu description,
// the buttons of each mode of the application, the menu items each mode
// enables, and which tool button stays pressed.
#include <cstdint>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/graph-app/StatToolbarArt.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/PicturePlotToolbarArt.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"

namespace {

// Describes the menus as static tables and builds, removes and presses the toolbar's buttons, with
// application->mode choosing the set. AddUI puts up the buttons of mode 0; to change modes,
// RemoveUI has to run before MenuRedraw, which overwrites the button fields. Menus and buttons
// share command ids, so one id serves for enabling an item and for finding it in a drop-down.
// SetLockedButton records the active tool in lockedTool and calls DispEnableMenu, since EnabledIn
// depends on that field.
constexpr unsigned short kItem = 0x8000, kCheck = 0x8200, kSeparator = 0x0100;
// Fills the message field of a separator; the end entry has 0 there, so the two stay distinct.
constexpr uint32_t kTextOnly = 0xFFFFFFFF;

constexpr KitMenuDescriptionML PPMenuItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kItem), nullptr};
}
// Same as a plain item but with the extra 0x0200 bit of kCheck, for an item that UpdateMenu can
// tick.
constexpr KitMenuDescriptionML PPMenuCheck(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kCheck), nullptr};
}
// The entry keeps only a pointer to its submenu, so the table has to be defined above the one that
// uses it.
constexpr KitMenuDescriptionML PPMenuSub(uint32_t message, unsigned short id, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(id, kItem), sub};
}
constexpr KitMenuDescriptionML PPMenuSeparator() { return {nullptr, kTextOnly, KitMenuIdStyle(0, kSeparator), nullptr}; }
// Tables are handed on as bare pointers without a length, so each has to close with this entry.
constexpr KitMenuDescriptionML PPMenuEnd() { return {nullptr, 0, 0, nullptr}; }

// The menu builder puts each item in front of the ones before it: every
// table lists its items bottom first, the bar its menus right first.
KitMenuDescriptionML gPlay[] = {PPMenuItem(134, 3004), PPMenuItem(114, 3003), PPMenuEnd()};
// Since the order is bottom first, 1039 at the end of the table is the top item and the play
// submenu is the lowest.
KitMenuDescriptionML gFile[] = {
    PPMenuSub(3188, 1, gPlay), PPMenuSeparator(), PPMenuItem(2694, 3002), PPMenuSeparator(), PPMenuItem(1194, 3001), PPMenuItem(143, 3000),
    PPMenuItem(137, 1039), PPMenuEnd(),
};
KitMenuDescriptionML gEdit[] = {
    PPMenuItem(48, 1914), PPMenuSeparator(), PPMenuItem(123, 1029), PPMenuItem(46, 1028), PPMenuItem(45, 1027), PPMenuSeparator(), PPMenuItem(2784, 3008),
    PPMenuSeparator(), PPMenuItem(2645, 2653), PPMenuSeparator(), PPMenuItem(52, 3846), PPMenuEnd(),
};
KitMenuDescriptionML gView[] = {
    PPMenuItem(1379, 3014), PPMenuSeparator(), PPMenuItem(684, 3013), PPMenuItem(683, 3012), PPMenuSeparator(), PPMenuItem(1180, 3011),
    PPMenuItem(1204, 3010), PPMenuItem(1493, 3009), PPMenuEnd(),
};
// Reads on screen as 3060, 3062, 3061, 3063. These four ids form one unbroken range, which
// EnabledIn relies on.
KitMenuDescriptionML gSolve[] = {PPMenuItem(714, 3063), PPMenuItem(708, 3061), PPMenuItem(710, 3062), PPMenuItem(711, 3060), PPMenuEnd()};
// The same eleven ids appear in kRegressionItems and in the message handler's table of kinds; a
// new regression has to be added to each, and to kModeItems.
KitMenuDescriptionML gRegression[] = {
    PPMenuItem(555, 2306), PPMenuItem(554, 2305), PPMenuItem(553, 2287), PPMenuItem(552, 2304), PPMenuItem(551, 2286), PPMenuItem(550, 2288),
    PPMenuItem(549, 2284), PPMenuItem(548, 2283), PPMenuItem(547, 2282), PPMenuItem(546, 2303), PPMenuItem(545, 2281), PPMenuEnd(),
};
KitMenuDescriptionML gTransform[] = {PPMenuItem(2779, 3017), PPMenuItem(2780, 3016), PPMenuEnd()};
// 2302 is the one check item in these tables.
KitMenuDescriptionML gGraph[] = {
    PPMenuItem(2783, 3018), PPMenuSub(2786, 0, gTransform), PPMenuSeparator(), PPMenuCheck(569, 2302), PPMenuSub(2240, 1, gRegression),
    PPMenuSub(706, 0, gSolve), PPMenuItem(674, 3019), PPMenuItem(22, 3015), PPMenuEnd(),
};
// On the bar gFile comes first and gGraph last.
KitMenuDescriptionML gMenus[] = {PPMenuSub(1490, 0, gGraph), PPMenuSub(1022, 0, gView), PPMenuSub(41, 0, gEdit), PPMenuSub(53, 0, gFile), PPMenuEnd()};

// The id is what GetIndex looks up when a command wants its item shown in the drop-down. The entry
// with a null picture ends the list.
const QDMultiButtonDescription kViewItems[] = {
    {&gbPPSelect, 3009, "SelectDrag"},        {&gbGraphViewWindow, 1905, "VWindow"},
    {&gbGraphWindowZoomBox, 3010, "ZoomBox"}, {&gbStatPan, 3011, "Pan"},
    {&gbGraphWindowZoomIn, 3012, "ZoomIn"},   {&gbGraphWindowZoomOut, 3013, "ZoomOut"},
    {nullptr, 0, nullptr},
};
// The items share one picture, so only the text and the id tell them apart.
const QDMultiButtonDescription kRegressionItems[] = {
    {&gbPPRegression, 2281, "RegLinear"},        {&gbPPRegression, 2303, "RegMedMed"},
    {&gbPPRegression, 2282, "RegQuad"},          {&gbPPRegression, 2283, "RegCubic"},
    {&gbPPRegression, 2284, "RegQuartic"},       {&gbPPRegression, 2286, "RegExponential"},
    {&gbPPRegression, 2288, "RegLogarithmic"},   {&gbPPRegression, 2304, "RegAbExponential"},
    {&gbPPRegression, 2287, "RegPow"},           {&gbPPRegression, 2305, "RegSinusoidal"},
    {&gbPPRegression, 2306, "RegLogistic"},      {nullptr, 0, nullptr},
};

// The ids whose enabling follows the application's mode.
constexpr unsigned short kModeItems[] = {
    1039, 3000, 3001, 3002, 3003, 3004, 3846, 2653, 1027, 1028, 1029, 1914, 3008, 3009, 3010, 3011,
    3012, 3013, 3014, 3015, 3016, 3017, 3018, 2302, 3019, 3060, 3062, 3061, 3063, 2281, 2303, 2282,
    2283, 2284, 2288, 2286, 2304, 2287, 2305, 2306,
};

// In mode 0 items are on unless a rule below takes them out, in mode 1 they are all off, and in
// other modes only the listed few are on: in mode 3, for instance, 3010 is enabled and 2281 is
// not.
bool EnabledIn(int mode, unsigned short id, int lockedTool, bool movie) {
    switch (mode) {
    case 0:
        // While the plot tool is pressed (lockedTool 1), the solve commands and 1027 to 1029 are
        // off.
        if (lockedTool == 1 && ((id >= 3060 && id <= 3063) || (id >= 1027 && id <= 1029))) return false;
        // The two play commands and 3008 need a movie.
        if (!movie && (id == 3003 || id == 3004 || id == 3008)) return false;
        return true;
    case 1: return false;
    default: return id == 3002 || id == 3846 || id == 2653 || (id >= 3009 && id <= 3014);
    }
}

// Gives null for a window that is not tabbed, and MenuRedraw then leaves the toolbar alone.
QDTabbedWindow* Toolbar(KitThing* ui) { return dynamic_cast<QDTabbedWindow*>(ui); }

// Null is accepted because a mode's button set leaves the fields of absent buttons null.
void Unlock(KitBitmapButton* b) {
    if (b) b->SetLocked(0);
}

void Lock(KitBitmapButton* b) {
    if (b) b->SetLocked(1);
}

// The pressed look belongs to the icon button inside the drop-down, which is checked separately.
void LockDropDown(QDDropDownButton* b, int lock) {
    if (b && b->iconButton) b->iconButton->SetLocked(lock);
}

} // namespace

KitMenuDescriptionML* PicturePlotGraphModuleWindow::GetMenuDescriptionML() { return gMenus; }

// ---- toolbar -----------------------------------------------------------------------------

void PicturePlotGraphModuleWindow::AddUI() {
    // A missing toolbar leaves the button fields untouched.
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    // A fresh rectangle is fetched for each drop-down. Here the last argument of AddToolbarButton
    // is 0, while MenuRedraw's version passes 1.
    auto dropDown = [&](const QDMultiButtonDescription* items) {
        KitRect r = GetToolbarButtonRect();
        auto* b = new QDDropDownButton(r, items, 2, 1, 1, 0x8000);
        toolbar->AddToolbarButton(b, 0);
        return b;
    };
    // These nine buttons have to match the mode 0 branch of MenuRedraw, which puts the same set
    // back after a play or a fade.
    viewButton = dropDown(kViewItems);
    plotButton = ::AddToolbarButton(toolbar, {2655, &gbPPTypePoint, "TypePoint"}, 0);
    sheetButton = ::AddToolbarButton(toolbar, {2656, &gbPPSheet, "ModSpread"}, 0);
    editorButton = ::AddToolbarButton(toolbar, {3015, &gbGraphWindowEditor, "ModYEditor"}, 0);
    regressionButton = dropDown(kRegressionItems);
    traceButton = ::AddToolbarButton(toolbar, {3019, &gbGraphWindowTrace, "VFieldPoint"}, 0);
    axesButton = ::AddToolbarButton(toolbar, {3014, &gbPPAxes, "GraphStyle"}, 0);
    tyButton = ::AddToolbarButton(toolbar, {3016, &gbPPToY, "=>t-y"}, 0);
    txButton = ::AddToolbarButton(toolbar, {3017, &gbPPToX, "=>t-x"}, 0);
}

void PicturePlotGraphModuleWindow::OnRemoveFromFrame() {
    // The fields are only cleared, not deleted as in RemoveUI, and this is done before the base
    // class handles the removal.
    viewButton = regressionButton = nullptr;
    for (KitBitmapButton** b : {&plotButton, &sheetButton, &editorButton, &traceButton, &axesButton, &tyButton,
                                &txButton, &backButton, &stopButton, &nextButton})
        *b = nullptr;
    QDModuleWindow::OnRemoveFromFrame();
}

void PicturePlotGraphModuleWindow::RemoveUI() {
    if (!application) return;
    // Takes the field by reference so that it can be cleared. The button leaves its parent before
    // it is deleted, or the parent would keep a dangling pointer; a null field is skipped, so a
    // repeated call does no harm.
    auto take = [](auto*& b) {
        if (!b) return;
        if (auto* holder = dynamic_cast<KitWindow*>(b->parent)) holder->Remove(b, 0);
        delete b;
        b = nullptr;
    };
    // Automatic play has no buttons; every other mode's set is taken off
    // whole (a field is null when its button is not on the toolbar).
    take(viewButton);
    take(regressionButton);
    // Back, stop and next are in the list as well, so the caller need not know which mode's set is
    // showing.
    for (KitBitmapButton** b : {&plotButton, &sheetButton, &editorButton, &traceButton, &axesButton, &tyButton,
                                &txButton, &backButton, &stopButton, &nextButton})
        take(*b);
}

void PicturePlotGraphModuleWindow::MenuRedraw() {
    // The old set has to be gone by now: the assignments below replace the pointers without
    // deleting anything.
    QDTabbedWindow* toolbar = Toolbar(uiWindow);
    if (!toolbar || !application) return;
    auto dropDown = [&](const QDMultiButtonDescription* items) {
        KitRect r = GetToolbarButtonRect();
        auto* b = new QDDropDownButton(r, items, 2, 1, 1, 0x8000);
        toolbar->AddToolbarButton(b, 1);
        return b;
    };
    auto button = [&](unsigned short id, KitBitmap* picture, const char* text, int redraw) {
        return ::AddToolbarButton(toolbar, {id, picture, text}, redraw);
    };
    const int mode = application->mode;
    if (mode == 0) {
        viewButton = dropDown(kViewItems);
        plotButton = button(2655, &gbPPTypePoint, "TypePoint", 1);
        sheetButton = button(2656, &gbPPSheet, "ModSpread", 1);
        editorButton = button(3015, &gbGraphWindowEditor, "ModYEditor", 1);
        regressionButton = dropDown(kRegressionItems);
        traceButton = button(3019, &gbGraphWindowTrace, "VFieldPoint", 1);
        axesButton = button(3014, &gbPPAxes, "GraphStyle", 1);
        tyButton = button(3016, &gbPPToY, "=>t-y", 0);
        txButton = button(3017, &gbPPToX, "=>t-x", 0);
    } else if (mode == 1) {
        // Automatic play falls through with no buttons added.
        if (manualPlay) {
            backButton = button(3020, &gbPPBack, "Back", 1);
            stopButton = button(3021, &gbPPStop, "Stop", 1);
            nextButton = button(3022, &gbPPNext, "Next", 1);
        }
    } else {
        // Modes other than 0 and 1 keep viewing and plotting and gain the two frame buttons, but
        // have no stop, sheet, regression or trace button.
        viewButton = dropDown(kViewItems);
        plotButton = button(2655, &gbPPTypePoint, "TypePoint", 1);
        axesButton = button(3014, &gbPPAxes, "GraphStyle", 1);
        backButton = button(3020, &gbPPBack, "Back", 1);
        nextButton = button(3022, &gbPPNext, "Next", 1);
    }
    toolbar->ActivateFirstPane();
    toolbar->DisableTabButton(mode == 0 ? 0 : 1);
}

// ---- menus -------------------------------------------------------------------------------

void PicturePlotGraphModuleWindow::DispEnableMenu() {
    if (!application) return;
    const int mode = application->mode;
    // Ids outside kModeItems, such as 1905 or 2655, keep the state they had.
    for (unsigned short id : kModeItems)
        EnableMenu(static_cast<short>(id), EnabledIn(mode, id, lockedTool, application->isMovie != 0));
}

void PicturePlotGraphModuleWindow::UpdateMenu() {
    // Only the tick of the statistics item is set here; enabling is left to DispEnableMenu.
    if (!mainFrame || !menuBar) return;
    CheckMenu(static_cast<short>(2302), showStats != 0);
}

// ---- locked buttons ----------------------------------------------------------------------

void PicturePlotGraphModuleWindow::LockButton(unsigned short id) {
    // The view drop-down is searched first. An id found in neither list changes nothing, which
    // lets Message call this for commands of any kind.
    if (id == 0) return;
    if (LookupButtonIndex(viewButton, id)) return;
    LookupButtonIndex(regressionButton, id);
}

bool PicturePlotGraphModuleWindow::LookupButtonIndex(QDDropDownButton* button, unsigned short id) {
    // A missing drop-down counts as not found, the same as an id it does not hold.
    const int index = button ? button->GetIndex(static_cast<short>(id)) : -1;
    if (index < 0) return false;
    LockButton(button, static_cast<unsigned short>(index));
    return true;
}

void PicturePlotGraphModuleWindow::LockButton(QDDropDownButton* button, unsigned short index) {
    if (!button) return;
    // Only the view tools stay pressed; a regression is a one-off command.
    if (button == viewButton) LockDropDown(button, 1);
    // Done for both drop-downs, so a regression becomes the item shown even though its button is
    // not pressed.
    button->SetIndex(index);
}

void PicturePlotGraphModuleWindow::SetLockedButton(int which) {
    // While the fade slider is shown, neither the buttons nor lockedTool change.
    if (FadeSliderShown()) return;
    // One tool is pressed at a time: 0 is the view drop-down, 1 plotting and any other value
    // trace.
    if (which == 0) {
        LockDropDown(viewButton, 1);
        Unlock(plotButton);
        Unlock(traceButton);
    } else if (which == 1) {
        LockDropDown(viewButton, 0);
        Lock(plotButton);
        Unlock(traceButton);
    } else {
        LockDropDown(viewButton, 0);
        Unlock(plotButton);
        Lock(traceButton);
    }
    // Other values are stored as 2, so a call with 5 also leaves 2 here.
    lockedTool = which == 0 || which == 1 ? which : 2;
    // The enabled items depend on lockedTool, so they are worked out again after it changes.
    if (mainFrame && menuBar) DispEnableMenu();
}

void PicturePlotGraphModuleWindow::SetSelectModeButtons(bool lockSelect) {
    if (FadeSliderShown()) return;
    const int mode = application ? application->mode : 0;
    // Modes 1 and 2 keep their buttons as they are.
    if (mode == 1 || mode == 2) return;
    Unlock(plotButton);
    // Only the mode 0 set has a trace button.
    if (mode == 0) Unlock(traceButton);
    // Unless asked to, this presses the select item only if the drop-down already shows it; a view
    // tool such as 3011 stays as it is. lockedTool is not changed here.
    if (lockSelect || (viewButton && viewButton->ButtonId() == 3009)) LockButton(3009);
}
