/*
 * Describes the graph window's menus as static tables, fills its toolbar, and decides which menu
 * items are enabled. An entry's message number gives both its label and the text by which
 * UpdateMenu finds its button again, so the tables and the numbers in UpdateMenu must change
 * together. UpdateMenu reads the window's state and the kind bits of the engine's items, sets each
 * state through the small helpers, then redraws the bar once. The dialog commands run separately
 * and call UpdateMenu again after a redraw that follows a confirmed View Window.
 */
#include "apps/graph-app/GraphWindowMenu.h"

#include <cstdint>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/graph-app/GraphWindowQueries.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "numbers/obcd.h"
#include "system/Messages.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDFrameMessages.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Message value of entries that have no message text: the separators and the icon title.
constexpr uint32_t kGwTextOnly = 0xFFFFFFFF;
constexpr unsigned short kGwItem = 0x8000;
constexpr unsigned short kGwSeparator = 0x0100;
constexpr unsigned short kGwViewWindow = 1905;
constexpr unsigned short kGwFactor = 3036;
constexpr unsigned short kGwReDraw = 3014;
// The icon menu's title: the two-byte icon character.
const char kGwIconTitle[] = "\xEE\x83";

// The null text leaves the label to the message number; id is the command the item sends.
// GwItem(114, 3039) shows message 114 and stands for command 3039.
constexpr KitMenuDescriptionML GwItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kGwItem), nullptr};
}
// For a label the table spells out itself. The message number is still carried, so a lookup may
// have to try both texts.
constexpr KitMenuDescriptionML GwItemT(const char* text, uint32_t message, unsigned short id) {
    return {text, message, KitMenuIdStyle(id, kGwItem), nullptr};
}
// Has id 0 because it opens the table sub instead of standing for a command.
constexpr KitMenuDescriptionML GwSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kGwItem), sub};
}
constexpr KitMenuDescriptionML GwSeparator() { return {nullptr, kGwTextOnly, KitMenuIdStyle(0, kGwSeparator), nullptr}; }
// Closes a table. Separators also have null text, but their message is kGwTextOnly, not 0.
constexpr KitMenuDescriptionML GwEnd() { return {nullptr, 0, 0, nullptr}; }

// Every table lists its entries last first.
KitMenuDescriptionML gGwEdit[] = {
    GwItem(48, 1914), GwSeparator(), GwItem(47, 1030), GwItem(46, 1028), GwItem(45, 1027), GwItem(44, 1026), GwEnd(),
};
// UpdateMenu switches these six items off together whenever either axis is logarithmic.
KitMenuDescriptionML GW_QuickZoomMenu[] = {
    GwItem(691, 3051), GwItem(690, 3050), GwItem(689, 3049), GwItem(688, 3048), GwItem(687, 3047), GwItem(686, 3046), GwEnd(),
};
KitMenuDescriptionML gGwZoom[] = {
    GwSub(1676, GW_QuickZoomMenu), GwItem(499, 3045), GwItem(679, 3044), GwItem(677, 3043), GwItem(680, 3042),
    GwItem(681, 3041),         GwItem(678, 3040), GwItem(114, 3039), GwItem(684, 3038), GwItem(683, 3037),
    GwItem(675, 3036),         GwItem(115, 3035), GwEnd(),
};
KitMenuDescriptionML GW_SketchMenu[] = {
    GwItem(695, 3028), GwItem(703, 3027), GwItem(704, 3025), GwItem(697, 3024), GwItem(699, 3023),
    GwItem(702, 3022), GwItem(150, 3021), GwItem(698, 3019), GwItem(700, 3015), GwItem(694, 3013), GwEnd(),
};
KitMenuDescriptionML GW_SolveXYCALMenu[] = {GwItem(713, 3066), GwItem(712, 3067), GwEnd()};
// The volume integral's message begins with the calculator's π.
KitMenuDescriptionML GW_SolveIntgMenu[] = {GwItem(2575, 3216), GwItem(2574, 3213), GwItem(667, 3069), GwEnd()};
// The GwItemT entry must stay first: UpdateMenu reads its text as GW_SolveMenu[0].text.
KitMenuDescriptionML GW_SolveMenu[] = {
    GwItemT("\xEE\x04\xEE\x53" "f(x)^2dx", 668, 3074),
    GwItem(705, 3073),
    GwItem(696, 3072),
    GwSub(2751, GW_SolveIntgMenu),
    GwItem(707, 3064),
    GwItem(714, 3063),
    GwItem(1320, 3205),
    GwItem(1318, 3206),
    GwItem(708, 3061),
    GwItem(710, 3062),
    GwItem(711, 3060),
    GwSub(2684, GW_SolveXYCALMenu),
    GwEnd(),
};
KitMenuDescriptionML GW_AnalysysMenu[] = {
    GwItem(751, 3007), GwSub(706, GW_SolveMenu), GwSub(701, GW_SketchMenu), GwItem(674, 3008), GwEnd(),
};
KitMenuDescriptionML GW_OtherMenu[] = {
    GwItem(670, 3014), GwSeparator(), GwItem(1534, 3197), GwItem(749, 3226), GwSeparator(),
    GwItem(2694, 3222), GwSeparator(), GwItem(2587, 3219), GwItem(2586, 3087), GwItem(2585, 3088), GwEnd(),
};
// Being last first, this puts Edit (41) at the start of the bar and the icon menu at its end.
KitMenuDescriptionML gGwMain[] = {
    {kGwIconTitle, kGwTextOnly, KitMenuIdStyle(0, kGwItem), GW_OtherMenu},
    GwSub(759, GW_AnalysysMenu),
    GwSub(682, gGwZoom),
    GwSub(41, gGwEdit),
    GwEnd(),
};

const char* GwText(int message) { return GetLangText(message); }

// Accepts a null menu, so the result of one lookup can be passed straight into the next.
KitMenuButton* GwFindIn(KitMenuButton* menu, const char* text) { return menu ? menu->FindButton(text) : nullptr; }

// Some drawn item of non-zero kind with none of the kind bits of b.
bool GwAnyItemWithout(const GraphWindow* w, unsigned b) {
    const GraphDraw* e = w ? w->drawEngine : nullptr;
    // A window without an engine or item array counts as having no graphs, which leaves the
    // dependent items disabled.
    if (!e || !e->items)
        return false;
    // With b = 0 the second test excludes nothing, so the question becomes whether there is an
    // item of non-zero kind at all.
    for (int i = 0; i < e->count; ++i)
        if (const GraphFunction* item = e->items[i])
            if (item->kindFlags != 0 && !(item->kindFlags & b))
                return true;
    return false;
}

// A failed read gives a value-initialised number, whatever the read may have left in v.
obcd GwZoomFactorOf(const char* name) {
    obcd v{};
    if (ReadSystemRealData(name, &v) != 0)
        v = obcd{};
    return v;
}

} // namespace

// These three hand out the static tables themselves, so a change made through one pointer is seen
// by every user of that table.
KitMenuDescriptionML* GW_MainMenu() { return gGwMain; }
KitMenuDescriptionML* GE_EditMenu() { return gGwEdit; }
KitMenuDescriptionML* GW_ZoomMenu() { return gGwZoom; }

// Turns the message number into its text and looks the button up by that. Any non-zero enabled
// becomes 1, so flags can be passed as they are.
void FindButtonSetEnabled(KitMenuButton* menu, int text, int enabled) {
    if (KitMenuButton* item = GwFindIn(menu, GwText(text)))
        item->SetEnabled(enabled ? 1 : 0);
}

bool GraphItemsMatch(const GraphWindow* w, unsigned a, unsigned b, int needed) {
    const GraphDraw* e = w ? w->drawEngine : nullptr;
    if (!e || !e->items)
        return false;
    // The count matters only when needed is above 1; the loop stops at the item that reaches it.
    int found = 0;
    for (int i = 0; i < e->count; ++i) {
        const GraphFunction* item = e->items[i];
        // The increment comes last in the chain, so only matching items are counted. With a =
        // 0x100 and b = 0x800, kind 0x100 counts, while 0x900 is rejected by b and 0x200 by a.
        if (item && (item->kindFlags & a) && !(item->kindFlags & b) && ++found >= needed)
            return true;
    }
    return false;
}

KitMenuDescriptionML* GraphWindow::GetMenuDescriptionML() { return GW_MainMenu(); }

void GraphWindow::AddUI() {
    // The toolbar is filled only if uiWindow really is a QDWindow; otherwise the window goes
    // without these buttons.
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    // Each row joins a command code, a picture and a name. Codes shared with the menu tables, such
    // as 3035 and 3008, make button and menu item send the same command.
    AddToolbarButtons(toolbar, {
        {208, &gbGraphWindowEditor, "ModYEditor"},  {3226, &gbGraphDynamic, "SliderWin"},
        {3102, &gbGraphTable, "ModTableCalc"},       {1905, &gbGraphViewWindow, "VWindow"},
        {3035, &gbGraphWindowZoomBox, "ZoomBox"},    {3039, &gbGraphWindowZoomFit, "ZoomFit"},
        {3008, &gbGraphWindowTrace, "TraceMode"},    {3060, &gbGraphWindowRoot, "SolveRoot"},
        {3061, &gbGraphWindowMax, "SolveMax"},       {3062, &gbGraphWindowMin, "SolveMin"},
        {3005, &gbGraphTableRange, "TableRange"},    {3103, &gbGraphSummaryTable, "SummaryTable"},
        {3037, &gbGraphWindowZoomIn, "ZoomIn"},      {3038, &gbGraphWindowZoomOut, "ZoomOut"},
    }, 1);
}

// Enables one item by the kinds of graph drawn: a lists the acceptable kind bits, b the excluding
// ones.
void GraphWindow::UpdateMenuSub(unsigned a, unsigned b, KitMenuButton* menu, int text) {
    KitMenuButton* item = GwFindIn(menu, GwText(text));
    if (!item)
        return;
    // Items 707 and 2575 work on a pair of graphs, so one matching graph is not enough for them.
    const int needed = text == 707 || text == 2575 ? 2 : 1;
    item->SetEnabled(GraphItemsMatch(this, a, b, needed) ? 1 : 0);
}

void GraphWindow::UpdateMenu() {
    // Counts every call, including those that find no menu bar.
    ++menuUpdates;
    KitMenuBar* bar = menuBar;
    if (!bar)
        return;
    const bool defined = IsUndefined() == 0;
    const bool xlog = IsXLog() != 0, ylog = IsYLog() != 0;
    const bool logAxis = xlog || ylog;
    // No bits are excluded here, so one item of non-zero kind is enough.
    const bool anyGraph = GwAnyItemWithout(this, 0);

    if (KitMenuButton* zoom = bar->FindButton(GwText(682))) {
        FindButtonSetEnabled(zoom, 114, anyGraph);
        // Stays enabled when both axes are linear or both logarithmic, and goes off when just one
        // is.
        FindButtonSetEnabled(zoom, 681, xlog == ylog);
        // The log-axis rule covers the menu's own Initialize item.
        for (int text : {680, 677, 499, 686, 687, 688, 689, 690, 691})
            FindButtonSetEnabled(zoom, text, !logAxis);
    }
    if (KitMenuButton* analysis = bar->FindButton(GwText(759))) {
        FindButtonSetEnabled(analysis, 674, defined && anyGraph);
        FindButtonSetEnabled(analysis, 701, defined);
        // While the window is undefined the submenu's parent is disabled, so the items inside keep
        // their former state until it is defined again.
        if (defined) {
            if (KitMenuButton* sketch = GwFindIn(analysis, GwText(701))) {
                FindButtonSetEnabled(sketch, 698, !logAxis);
                FindButtonSetEnabled(sketch, 704, !logAxis);
                UpdateMenuSub(0x300, 0x2880, sketch, 697);
                // Both tangent items need a graph with neither bit of 0x18000.
                const bool tangent = GwAnyItemWithout(this, 0x18000);
                FindButtonSetEnabled(sketch, 702, tangent);
                FindButtonSetEnabled(sketch, 699, tangent);
            }
        }
        FindButtonSetEnabled(analysis, 706, defined);
        if (defined) {
            if (KitMenuButton* solve = GwFindIn(analysis, GwText(706))) {
                // UpdateMenuSub supplies the count: one matching graph for these six, two for 707
                // below.
                for (int text : {711, 708, 710, 1320, 1318, 714})
                    UpdateMenuSub(0x100, 0x800, solve, text);
                UpdateMenuSub(0x100, 0x800, solve, 707);
                UpdateMenuSub(0x500, 0x800, solve, 713);
                // Also excludes bit 0x1, so a graph of kind 0x101 enables 713 but not 712.
                UpdateMenuSub(0x500, 0x801, solve, 712);
                UpdateMenuSub(0x100, 0x66800, solve, 696);
                if (!logAxis)
                    FindButtonSetEnabled(solve, 2751, 1);
                // Logarithmic axes rule these out whatever is drawn. On linear axes the graph
                // kinds decide, and 2575 still needs two graphs.
                for (int text : {667, 2574, 668, 2575}) {
                    if (logAxis)
                        FindButtonSetEnabled(solve, text, 0);
                    else
                        UpdateMenuSub(0x100, 0x22880, solve, text);
                }
                // The volume integral's text is the menu's own when the
                // message table has none.
                if (KitMenuButton* volume = GwFindIn(solve, GW_SolveMenu[0].text))
                    volume->SetEnabled(!logAxis && GraphItemsMatch(this, 0x100, 0x22880) ? 1 : 0);
            }
        }
        // Stands outside the defined blocks so that the item is also switched off while the window
        // is undefined.
        FindButtonSetEnabled(analysis, 751, defined && GraphItemsMatch(this, 0x100, 0x26880));
    }
    // The icon menu has no message number, so it is found by its title characters.
    if (KitMenuButton* other = bar->FindButton(kGwIconTitle)) {
        FindButtonSetEnabled(other, 2587, backgroundPresent);
        FindButtonSetEnabled(other, 2694, backgroundPresent);
    }
    // Menu 1711 is not in gGwMain; its item is set only if the bar has such a menu.
    if (KitMenuButton* window = bar->FindButton(GwText(1711)))
        FindButtonSetEnabled(window, 26, !IsSideway());
    // Comes after all the states are set, so the bar is drawn with the final ones.
    if (KitScreen* scr = Screen())
        scr->Invalidate(bar->fullRect);
    bar->Draw();
}

// A handled command sets *result and returns true even when the dialog was cancelled, so the
// caller does not pass it on. An unhandled message leaves *result untouched.
bool GraphWindowDialogCommand(QDModuleWindow* window, const KitMessage& m, unsigned short* result) {
    const auto command = [&](unsigned short code) { return m.type == SignalType(code); };
    if (command(kGwViewWindow)) {
        const int answer = RunViewWindowDialog(IsGraphFullScreen(), 0);
        *result = 0;
        // 1002 is the answer treated as confirmation; any other leaves the graph as it is and
        // announces nothing.
        if (answer == 1002) {
            // The caller may be a window of another class. It gets no redraw here, but the change
            // is still announced below.
            if (auto* graph = dynamic_cast<GraphWindow*>(window)) {
                // Sent directly rather than queued, because the redraw's answer becomes the
                // command's answer.
                KitMessage redraw(SignalType(kGwReDraw), nullptr, nullptr, kGwReDraw);
                *result = graph->Message(redraw);
                // Must follow the redraw, since the menu rules read the axis flags and the items
                // drawn.
                graph->UpdateMenu();
            }
            PushSysChangedMessage(static_cast<short>(kGwViewWindow));
        }
        return true;
    }
    if (command(kGwFactor)) {
        // Each system real's name is two bytes and a terminator; the same arrays serve the read
        // and the write.
        const char x[3] = {'\xE4', '\x24', 0}, y[3] = {'\xE4', '\x25', 0};
        obcd fx = GwZoomFactorOf(x), fy = GwZoomFactorOf(y);
        auto* dialog = new InputDialog(GwText(675), GwText(692), fx, GwText(693), fy, 1, 1, 0);
        const unsigned short answer = dialog->ExecuteFlush(true, false);
        delete dialog;
        // The stored factors are written only on confirmation, both together.
        if (answer == 1002) {
            WriteSystemRealData(x, &fx);
            WriteSystemRealData(y, &fy);
        }
        *result = 0;
        return true;
    }
    return false;
}
