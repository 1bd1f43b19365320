/*
 * Adds the sequence menu, toolbar and table selector to the general graph window. Menu entries and
 * buttons arrive as command messages in Message, which passes some codes to ReplaceModuleWindow
 * and leaves the others to GraphWindow. The table selector is brought in line with Table() when it
 * is built, on focus and on command 1914.
 */
#include "apps/graph-app/SequenceGraphWindow.h"

#include <cstdint>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphWindowMenu.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/shared/SequenceToolbarArt.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"

namespace {

constexpr uint32_t kSqTextOnly = 0xFFFFFFFF;
constexpr unsigned short kSqItem = 0x8000;
constexpr unsigned short kSqSeparator = 0x0100;
const char kSqIconTitle[] = "\xEE\x83";

constexpr KitMenuDescriptionML SqItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kSqItem), nullptr};
}
constexpr KitMenuDescriptionML SqSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kSqItem), sub};
}
constexpr KitMenuDescriptionML SqSeparator() { return {nullptr, kSqTextOnly, KitMenuIdStyle(0, kSqSeparator), nullptr}; }
constexpr KitMenuDescriptionML SqEnd() { return {nullptr, 0, 0, nullptr}; }

KitMenuDescriptionML gSqOther[] = {
    SqItem(670, 3014),  SqSeparator(),      SqItem(2694, 3222), SqSeparator(),
    SqItem(2587, 3219), SqItem(2586, 3087), SqItem(2585, 3088), SqEnd(),
};
KitMenuDescriptionML gSqSketch[] = {
    SqItem(695, 3028), SqItem(703, 3027), SqItem(704, 3025), SqItem(150, 3021),
    SqItem(698, 3019), SqItem(700, 3015), SqItem(694, 3013), SqEnd(),
};
KitMenuDescriptionML gSqAnalysis[] = {SqSub(701, gSqSketch), SqItem(674, 3008), SqEnd()};

// The table is built on the first call because the zoom and edit submenus come from functions;
// later calls return the same array.
KitMenuDescriptionML* SqMainMenu() {
    static KitMenuDescriptionML menu[] = {
        {kSqIconTitle, kSqTextOnly, KitMenuIdStyle(0, kSqItem), gSqOther},
        SqSub(759, gSqAnalysis),
        SqSub(682, GW_ZoomMenu()),
        SqSub(41, GE_EditMenu()),
        SqEnd(),
    };
    return menu;
}

// The rows follow the codes 3104 to 3108 in order, and FollowTable selects among them by index, so
// reordering them would show the wrong table.
const QDMultiButtonDescription kSqTables[] = {
    {&gbSequenceModes[0], 3104, "ModTableCalc"},        {&gbSequenceModes[1], 3105, "SequenceSubtraction"},
    {&gbSequenceModes[2], 3106, "SequenceDivision"},    {&gbSequenceModes[3], 3107, "SequenceDifferences"},
    {&gbSequenceModes[4], 3108, "c=a+b"},               {nullptr, 0, nullptr},
};

// A command's type is 136 plus 16 times its code: 49800 gives 3104. The data must repeat the code,
// otherwise the result is 0, meaning no command.
unsigned short SqCommandOf(const KitMessage& m) {
    if (m.type < 136 || (m.type - 136) % 16 != 0)
        return 0;
    const unsigned code = (m.type - 136) / 16;
    return m.data == code ? static_cast<unsigned short>(code) : 0;
}

} // namespace

// ReplaceModuleWindow compares this kind to decide whether an open graph window can be reused.
SequenceGraphWindow::SequenceGraphWindow(KitRect rect, QDMainFrame* frame) : GraphWindow(rect, frame, false) {
    windowKind = kWindowKind;
}

KitMenuDescriptionML* SequenceGraphWindow::GetMenuDescriptionML() { return SqMainMenu(); }

// Does nothing until AddUI has created the button.
void SequenceGraphWindow::FollowTable() {
    if (tableButton)
        tableButton->SetIndex(Table());
}

void SequenceGraphWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    KitRect r = GetToolbarButtonRect();
    tableButton = new QDDropDownButton(r, kSqTables, 3, 1, 1, 0x8000);
    toolbar->AddToolbarButton(tableButton, 1);
    FollowTable();
    AddToolbarButtons(toolbar, {
        {210, &gbSequenceEditor, "ModSeqEditor"},    {1905, &gbGraphViewWindow, "VWindow"},
        {3006, &gbGraphTableRange, "TableRange"},    {216, &gbb_0014Bitmap, "ModRecursionCal"},
        {3035, &gbGraphWindowZoomBox, "ZoomBox"},    {3037, &gbGraphWindowZoomIn, "ZoomIn"},
        {3038, &gbGraphWindowZoomOut, "ZoomOut"},
    }, 1);
}

// Catches a table change made while another window had the focus.
void SequenceGraphWindow::OnGetFocus() {
    GraphWindow::OnGetFocus();
    FollowTable();
}

unsigned short SequenceGraphWindow::Message(const KitMessage& m) {
    const unsigned short code = SqCommandOf(m);
    // Codes 3104 to 3108 lead to the recursion table window and are then posted to it, while 3006
    // runs a dialog. None of these reach GraphWindow.
    if (code == 210 || code == 216 || code == 3006 || (code >= 3104 && code <= 3108)) {
        ReplaceModuleWindow(static_cast<short>(code), nullptr, 1, false);
        return 0;
    }
    // The command is not used up here: GraphWindow still receives it below.
    if (code == 1914)
        FollowTable();
    return GraphWindow::Message(m);
}
