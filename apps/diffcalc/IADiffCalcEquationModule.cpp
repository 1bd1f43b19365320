/*
 * Sets up the application's base window and passes messages on to the page that is showing. The
 * constructor names the notebook's tabs and puts the entry page into tab 0; after that, Clear All
 * and focus messages go to the notebook's current page, the notebook's own signal goes to the
 * notebook and the rest to the base class. The status bar is refreshed when the window joins the
 * frame, when it gets the focus and when settings change.
 */
#include "apps/diffcalc/IADiffCalcEquationModule.h"

#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcEquationWindow.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/diffcalc/IADiffCalcNoteBook.h"
#include "apps/diffcalc/IADiffCalcStatusBar.h"
#include "apps/graph-app/GraphEditorArt.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/ToolbarButtons.h"

namespace {
constexpr unsigned short kModuleFocus = 16;
constexpr unsigned short kModuleSettingsChanged = 3841;
constexpr unsigned short kModuleClearAll = 1031;
constexpr unsigned short kModuleViewWindow = 1905;
// Indexed by tab number in the constructor, so it needs at least IADiffCalcNoteBook::kTabs
// entries, in tab order.
constexpr unsigned short kTabNames[] = {2808, 2809, 2810, 2811};
constexpr unsigned short kPageStatusRemoved = 64;

constexpr unsigned short kMenuItem = 0x8000;
constexpr unsigned short kMenuSeparator = 0x0100;
constexpr KitMenuDescriptionML Item(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kMenuItem), nullptr};
}
// The list ends at the entry that is all null and zero. The separator is told apart by its message
// 0xFFFFFFFF and its own style, so it does not end the list.
KitMenuDescriptionML gFunctionEdit[] = {
    Item(48, kModuleClearAll),
    {nullptr, 0xFFFFFFFF, KitMenuIdStyle(0, kMenuSeparator), nullptr},
    Item(47, 1030),
    Item(46, 1028),
    Item(45, 1027),
    Item(44, 1026),
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML gFunctionMenu[] = {
    {nullptr, 41, KitMenuIdStyle(0, kMenuItem), gFunctionEdit},
    {nullptr, 0, 0, nullptr},
};
} // namespace

IADiffCalcEquationModule::IADiffCalcEquationModule(const KitRect& rect, QDModuleWindow* owner,
                                                   IADiffCalcDocument* document, QDMainFrame* frame)
    : QDModuleWindow(rect, owner, document, frame), diffCalcDocument(document) {
    type = IADiffCalc::kEquationModule;
    notebook = new IADiffCalcNoteBook(rect, this, document, frame, IADiffCalcNoteBook::kId);
    for (unsigned char i = 0; i < IADiffCalcNoteBook::kTabs; ++i)
        notebook->SetTabName(i, GetLangText(kTabNames[i]));
    page = new IADiffCalcEquationWindow(rect, document, 0);
    page->status &= static_cast<unsigned short>(~kPageStatusRemoved);
    page->SetScrollMode(2);
    page->colors[0] = 0xFFFF;
    IADiffCalcBaseWindow::InitViewWinValue();
    notebook->SetTabWindow(0, page);
    Add(notebook, 0);
}

void IADiffCalcEquationModule::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    if (notebook)
        notebook->Resize(r);
}

KitStatusBar* IADiffCalcEquationModule::CreateStatusBar() { return new IADiffCalcStatusBar(); }

void IADiffCalcEquationModule::AddUI() {
    if (auto* toolbar = dynamic_cast<QDWindow*>(uiWindow))
        AddToolbarButtons(toolbar, {{kModuleViewWindow, &gbGraphViewWindow, "VWindow"}}, 0);
}

void IADiffCalcEquationModule::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    UpdateSetup();
}

void IADiffCalcEquationModule::UpdateSetup() {
    auto* bar = dynamic_cast<IADiffCalcStatusBar*>(statusBar);
    // Quietly does nothing without a status bar of this application's kind, so it can be called at
    // any time.
    if (!bar)
        return;
    bar->UpdateStatus();
    RedrawNow(bar);
}

KitMenuDescriptionML* IADiffCalcEquationModule::GetMenuDescriptionML() { return gFunctionMenu; }

unsigned short IADiffCalcEquationModule::Message(const KitMessage& m) {
    // Goes to whichever page is current, not always to the entry page.
    if (m.type == SignalType(kModuleClearAll)) {
        if (KitThing* current = notebook->GetTabWindow())
            current->Message(m);
        return 0;
    }
    if (m.type == SignalType(IADiffCalcNoteBook::kId))
        return notebook->Message(m);
    if (m.type == kModuleFocus) {
        UpdateSetup();
        if (KitThing* current = notebook->GetTabWindow()) {
            KitMessage copy = m;
            // The entry page puts the cursor back into its box only when it is itself the target
            // and the source is a module window, so both have to be set in the copy. The base
            // class still gets the untouched message.
            copy.target = current;
            copy.source = this;
            current->Message(copy);
        }
        return QDModuleWindow::Message(m);
    }
    if (m.type == kModuleSettingsChanged) {
        UpdateSetup();
        // In the background only the status bar follows a settings change; the view window is
        // fitted to f only while this module has the focus.
        if (flags & FlagFocus)
            SetAutoZoomViewWindow(this, page->GetFormulaFx().Text());
        return 0;
    }
    return QDModuleWindow::Message(m);
}
