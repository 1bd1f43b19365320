/*
 * Narrows the graph function editor to a short toolbar, a three-entry menu bar and a draw command
 * of its own. The StatDraw button shares its number with the signal that Message() handles here,
 * while other messages go on to the base editor. Drawing first calls the notebook's
 * SaveFunction(), then prepares a set of graph descriptions and hands it to ReplaceModuleWindow().
 */
#include "apps/graph-app/StatEditorWindow.h"

#include <cstdint>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph-app/StatToolbarArt.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/StatGraphData.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kSeItem = 0x8000;
constexpr unsigned short kSeStatDraw = 3091;

// The submenu of the graph editor's bar with the message, or null.
KitMenuDescriptionML* SeEditorSubMenu(KitMenuDescriptionML* bar, uint32_t message) {
    // The bar ends at an entry with neither text nor number, so a message that is not in it gives
    // null, as does a null bar.
    for (KitMenuDescriptionML* r = bar; r && (r->text || r->textNumber); ++r)
        if (r->textNumber == message)
            return r->subMenu;
    return nullptr;
}

} // namespace

StatEditorWindow::StatEditorWindow(const KitRect& rect, QDModuleWindow* owner, QDDocument* document,
                                   QDMainFrame* frame)
    : GraphEditorWindow(rect, owner, document, frame) {}

void StatEditorWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    const auto add = [&](unsigned short id, const char* name, KitBitmap* picture) {
        ::AddToolbarButton(toolbar, {id, picture, name}, 0);
    };
    add(kSeStatDraw, "StatDraw", &gbGraphDraw);
    add(212, "ModList", &gbStatList);
    AddTypeButton(toolbar, 0);
    add(1905, "VWindow", &gbGraphViewWindow);
}

KitMenuDescriptionML* StatEditorWindow::GetMenuDescriptionML() {
    static KitMenuDescriptionML file[] = {
        {nullptr, 2584, KitMenuIdStyle(3142, kSeItem), nullptr},
        {nullptr, 2583, KitMenuIdStyle(3141, kSeItem), nullptr},
        {nullptr, 0, 0, nullptr},
    };
    static KitMenuDescriptionML bar[4] = {};
    // The static bar is filled on the first call only, and its first text number, 719 once filled,
    // marks it as built. The fourth entry stays zero and ends the bar.
    if (!bar[0].textNumber) {
        KitMenuDescriptionML* editor = GraphEditorWindow::GetMenuDescriptionML();
        bar[0] = {nullptr, 719, KitMenuIdStyle(0, kSeItem), SeEditorSubMenu(editor, 719)};
        bar[1] = {nullptr, 41, KitMenuIdStyle(0, kSeItem), SeEditorSubMenu(editor, 41)};
        bar[2] = {nullptr, 53, KitMenuIdStyle(0, kSeItem), file};
    }
    return bar;
}

unsigned short StatEditorWindow::Message(const KitMessage& m) {
    if (m.type != SignalType(kSeStatDraw))
        return GraphEditorWindow::Message(m);
    GraphNoteBook* book = Notebook();
    // A true result ends the command before any graph is prepared or window replaced.
    if (book && book->SaveFunction(true, false))
        return 0;
    StatGraphData** set = nullptr;
    // On failure the set is already freed and null, so 3097 is opened without data.
    if (MakeDrawStatGraphData(&set, true, nullptr, false)) {
        // The statistics graph window takes the set with the command.
        if (!ReplaceModuleWindow(3093, set, 1, false))
            DeleteDrawStatGraphData(&set);
    } else
        ReplaceModuleWindow(3097, nullptr, 1, false);
    return 0;
}
