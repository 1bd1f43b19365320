/*
 * Runs the Tangent tab: a notebook with the tangent page on tab 1, a toolbar and menu, and the
 * traffic between them and the graph module. Message handles focus, settings, drawing and closing
 * itself, gives the notebook its own signal and sends commands to OnMenu, which lets the menu
 * object update its controls and then informs the page or the graph. The menu's Update methods
 * that take an owner apply a report addressed to that owner without sending it on, and forward a
 * user's command. Toolbar buttons and menu dots show the same choices, so the menu bar must be
 * known before defaults are set.
 */
#include "apps/diffcalc/IADiffCalcTangentModule.h"

#include <cstring>

#include "apps/diffcalc/IADiffCalcArt.h"
#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/diffcalc/IADiffCalcNoteBook.h"
#include "apps/diffcalc/IADiffCalcStatusBar.h"
#include "apps/diffcalc/IADiffCalcTangentWindow.h"
#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"

namespace {

using TmMenu = IADiffCalcTangentMenu;

constexpr unsigned short kTmMsgFocus = 16;
constexpr unsigned short kTmSettingsChanged = 3841;
constexpr unsigned short kTmFrameType = 200;
constexpr unsigned short kTmTabNames[] = {2808, 2809, 2810, 2811};
constexpr unsigned short kTmPageStatusRemoved = 64;
constexpr unsigned short kTmButtonStyle = 0x8000;

// Menu texts (message numbers).
constexpr int kTmTextMovePointE = 2800;
constexpr int kTmTextFixPointE = 2801;
constexpr int kTmTextShowTangent = 3185;
constexpr int kTmTextHideTangent = 3186;

// Positions here are the indexes CommandIndex returns and UpdateGraphMenu tests, so the order of
// all four button tables has to match that method.
const QDMultiButtonDescription kTmGraphTools[] = {
    {&gbGraphWindowTrace, TmMenu::Trace, "TraceMode"},   {&gbPinchInOutBitmap, TmMenu::Pinch, "PinchInOut"},
    {&gbGraphWindowZoomIn, TmMenu::ZoomIn, "ZoomIn"},    {&gbGraphWindowZoomOut, TmMenu::ZoomOut, "ZoomOut"},
    {&gbGraphWindowZoomBox, TmMenu::ZoomBox, "ZoomBox"}, {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kTmMoveItems[] = {
    {&gbMovePointEBitmap, TmMenu::MovePointE, "MovePointE"},
    {&gbFixPointEBitmap, TmMenu::FixPointE, "FixPointE"},
    {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kTmActiveItems[] = {
    {&gbActiveDBitmap, TmMenu::ActiveD, "ActiveD"},
    {&gbActiveEBitmap, TmMenu::ActiveE, "ActiveE"},
    {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kTmTangentItems[] = {
    {&gbTangentOnBitmap, TmMenu::TangentOn, "TangentOn"},
    {&gbTangentOffBitmap, TmMenu::TangentOff, "TangentOff"},
    {nullptr, 0, nullptr},
};

constexpr unsigned short kTmItem = 0x8000;
constexpr unsigned short kTmRadioItem = 0x8800;
constexpr unsigned short kTmSeparator = 0x0100;
constexpr KitMenuDescriptionML TmItem(uint32_t text, unsigned short id, unsigned short style) {
    return {nullptr, text, KitMenuIdStyle(id, style), nullptr};
}
// Listed in reverse: the toolkit puts each item in front of the last.
KitMenuDescriptionML gTmOptions[] = {
    TmItem(kTmTextHideTangent, TmMenu::TangentOff, kTmRadioItem),
    TmItem(kTmTextShowTangent, TmMenu::TangentOn, kTmRadioItem),
    {nullptr, 0xFFFFFFFF, KitMenuIdStyle(0, kTmSeparator), nullptr},
    TmItem(kTmTextFixPointE, TmMenu::FixPointE, kTmRadioItem),
    TmItem(kTmTextMovePointE, TmMenu::MovePointE, kTmRadioItem),
    {nullptr, 0, 0, nullptr},
};
// In reverse like the options above: command 1026 ends up first and 1028 last.
KitMenuDescriptionML gTmEdit[] = {
    TmItem(46, 1028, kTmItem),
    TmItem(45, 1027, kTmItem),
    TmItem(44, 1026, kTmItem),
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML gTmTangentMenu[] = {
    {nullptr, 1430, KitMenuIdStyle(0, kTmItem), gTmOptions},
    {nullptr, 41, KitMenuIdStyle(0, kTmItem), gTmEdit},
    {nullptr, 0, 0, nullptr},
};

// Strips the low four bits of a signal type, so the plain form of a command and its form with 11
// lead to the same case in OnMenu. Types below 128 give 0, which matches no command.
unsigned short TmCommandId(unsigned short type) {
    return type >= 128 ? static_cast<unsigned short>((type - 128) >> 4) : 0;
}

bool TmIsGraphModule(const KitThing* owner) {
    // A null owner or one that is not a module window gives a null module and so counts as not
    // being the graph.
    const auto* module = dynamic_cast<const QDModuleWindow*>(owner);
    return module && module->type == IADiffCalc::kGraphModule;
}

bool TmToMainFrame(const KitMessage& m) { return m.target && m.target->type == kTmFrameType; }

} // namespace

unsigned short IADiffCalcMessageValue(const KitMessage& m) {
    unsigned short v = 0;
    // Takes the first two bytes of the raw payload. The result is unsigned, so a sender's -1
    // arrives as 65535; callers that need the sign cast to short.
    std::memcpy(&v, &m.raw, sizeof v);
    return v;
}

// ---- the menu ----------------------------------------------------------------

KitMenuDescriptionML* IADiffCalcTangentMenu::MenuDescription() { return gTmTangentMenu; }

void IADiffCalcTangentMenu::AddToolMenu(QDWindow* window) {
    // A failed window cast in AddUI arrives here as null and simply adds no toolbar.
    if (!window)
        return;
    KitRect r = GetToolbarButtonRect();
    graphButton = new QDDropDownButton(r, kTmGraphTools, 2, 1, 1, kTmButtonStyle);
    // Each new button is set from its stored index, so a choice made before the toolbar existed is
    // shown.
    graphButton->SetIndex(graphIndex);
    window->AddToolbarButton(graphButton, 1);
    AddToolbarButtons(window, {{ViewWindow, &gbGraphViewWindow, "VWindow"}}, 1);
    r = GetToolbarButtonRect();
    moveButton = new QDMultiButton(r, kTmMoveItems, kTmButtonStyle, false);
    moveButton->SetIndex(moveIndex);
    window->AddToolbarButton(moveButton, 1);
    r = GetToolbarButtonRect();
    activeButton = new QDMultiButton(r, kTmActiveItems, kTmButtonStyle, false);
    activeButton->SetIndex(activeIndex);
    window->AddToolbarButton(activeButton, 1);
    r = GetToolbarButtonRect();
    tangentButton = new QDMultiButton(r, kTmTangentItems, kTmButtonStyle, false);
    tangentButton->SetIndex(tangentIndex);
    window->AddToolbarButton(tangentButton, 1);
}

void IADiffCalcTangentMenu::LockGraphButton(bool lock) {
    if (graphButton && graphButton->iconButton)
        graphButton->iconButton->SetLocked(lock ? 1 : 0);
}

// These getters prefer the button, which holds a tap's result first, and fall back to the stored
// index while there is no toolbar.
int IADiffCalcTangentMenu::GetGraphIndex() const { return graphButton ? graphButton->currentIndex : graphIndex; }
int IADiffCalcTangentMenu::GetActivePointIndex() const {
    return activeButton ? activeButton->currentIndex : activeIndex;
}
int IADiffCalcTangentMenu::GetMovePointEIndex() const { return moveButton ? moveButton->currentIndex : moveIndex; }
int IADiffCalcTangentMenu::GetTangentToolIndex() const {
    return tangentButton ? tangentButton->currentIndex : tangentIndex;
}

void IADiffCalcTangentMenu::SetGraphIndex(int i) {
    // Values outside the five items are ignored, leaving both the stored index and the button as
    // they were.
    if (i < 0 || i > 4)
        return;
    graphIndex = i;
    if (graphButton)
        graphButton->SetIndex(i);
}

namespace {
// Shared setter for the two-item buttons. The stored index is updated even without a button, so
// that AddToolMenu can show it later; anything but 0 or 1 changes nothing.
void TmShowIndex(QDMultiButton* button, int& shadow, int i) {
    if (i < 0 || i > 1)
        return;
    shadow = i;
    if (button)
        button->SetIndex(i);
}
} // namespace

void IADiffCalcTangentMenu::SetActivePointIndex(int i) { TmShowIndex(activeButton, activeIndex, i); }
void IADiffCalcTangentMenu::SetMovePointEIndex(int i) { TmShowIndex(moveButton, moveIndex, i); }
void IADiffCalcTangentMenu::SetTangentToolIndex(int i) { TmShowIndex(tangentButton, tangentIndex, i); }

// Reads the choice from the menu instead of the toolbar: 1 when the show item exists and has no
// dot. Without a menu or that item the answer is 0, the same as for a shown tangent.
int IADiffCalcTangentMenu::GetTangentMainIndex() const {
    KitMenuButton* item = mainMenu ? mainMenu->FindButton(GetLangText(kTmTextShowTangent)) : nullptr;
    return item && !item->IsDotted() ? 1 : 0;
}

// Items are found by their displayed text, so callers must pass the same language texts that the
// option table uses. The old dot is cleared before the new one is set; a text that is not found is
// skipped.
void IADiffCalcTangentMenu::SetDots(const char* dotted, const char* plain) {
    if (!mainMenu)
        return;
    if (KitMenuButton* item = mainMenu->FindButton(plain))
        item->SetDot(false);
    if (KitMenuButton* item = mainMenu->FindButton(dotted))
        item->SetDot(true);
}

void IADiffCalcTangentMenu::UpdateMovePointEMenu(unsigned short i) {
    // The index is unsigned, so this also rejects a -1 that arrived as 65535, before the button or
    // the dots are touched.
    if (i > 1)
        return;
    SetMovePointEIndex(i);
    const char* move = GetLangText(kTmTextMovePointE);
    const char* fix = GetLangText(kTmTextFixPointE);
    if (i == 1)
        SetDots(fix, move);
    else
        SetDots(move, fix);
}

// Index 1 is the hidden tangent: it selects the second toolbar item and puts the dot on the hide
// text; 0 does the opposite.
void IADiffCalcTangentMenu::UpdateTangentMenu(unsigned short i) {
    if (i > 1)
        return;
    SetTangentToolIndex(i);
    const char* show = GetLangText(kTmTextShowTangent);
    const char* hide = GetLangText(kTmTextHideTangent);
    if (i == 1)
        SetDots(hide, show);
    else
        SetDots(show, hide);
}

// Back to trace, movable point E, point E active and the tangent shown. Nothing is forwarded, so
// the graph module does not learn of it from here.
void IADiffCalcTangentMenu::SetDefaultSetting() {
    SetGraphIndex(0);
    lastMode = 0;
    zoomBoxPending = false;
    UpdateMovePointEMenu(0);
    SetActivePointIndex(1);
    UpdateTangentMenu(0);
}

// Gives a command's position within its own button, so the same number stands for different
// things: 1 is pinch, fix, E or off depending on the command. Trace, move, D and on are first in
// their tables and reach 0 through the default, as does any unknown type.
int IADiffCalcTangentMenu::CommandIndex(unsigned short type) {
    switch (type) {
    case SignalType(Pinch): return 1;
    case SignalType(ZoomIn): return 2;
    case SignalType(ZoomOut): return 3;
    case SignalType(ZoomBox): return 4;
    case SignalType(FixPointE):
    case SignalType(FixPointE, 11):
    case SignalType(ActiveE):
    case SignalType(TangentOff):
    case SignalType(TangentOff, 11): return 1;
    default: return 0;
    }
}

void IADiffCalcTangentMenu::Forward(const KitMessage& m, KitThing* owner, unsigned short value) {
    auto* module = dynamic_cast<QDModuleWindow*>(owner);
    KitMessage copy = m;
    // The receiving side is the one the owner is not: the editor for the graph module, the graph
    // for everything else.
    if (TmIsGraphModule(owner))
        SendMessageToEditor(copy, module, value);
    else
        SendMessageToGraph(copy, module, value, true);
}

void IADiffCalcTangentMenu::UpdateGraphMenu(const KitMessage& m, KitThing* owner) {
    // A report from the other module only adjusts this side; forwarding it would send it back and
    // forth.
    if (m.target == owner) {
        const int v = static_cast<short>(IADiffCalcMessageValue(m));
        if (v == 2 || v == 3) {
            // Zooms in and out are momentary, so the drop-down shows the last lasting tool, trace
            // or pinch.
            SetGraphIndex(lastMode);
        } else if (v == 4) {
            SetGraphIndex(4);
            zoomBoxPending = true;
        } else if (v == 0 || v == 1) {
            lastMode = v;
            zoomBoxPending = false;
            SetGraphIndex(v);
        } else {
            SetGraphIndex(v);
        }
        return;
    }
    if (!m.source && !TmToMainFrame(m))
        return;
    // The chosen item: the drop-down's for a click, the command's for the
    // menu bar.
    const int i = m.source == graphButton && graphButton ? GetGraphIndex() : CommandIndex(m.type);
    SetGraphIndex(i);
    if (!TmIsGraphModule(owner)) {
        if (i == 1) {
            lastMode = 1;
            Forward(m, owner, 1);
        } else if (i == 2 || i == 3) {
            // The momentary zoom gives way to the last mode before the message leaves. With
            // lastMode 1, Zoom In sets the drop-down to 2, then back to 1, and the graph receives
            // the zoom command with value 1.
            SetGraphIndex(lastMode);
            Forward(m, owner, static_cast<unsigned short>(lastMode));
        } else if (i == 4) {
            zoomBoxPending = true;
            Forward(m, owner, 4);
        } else {
            lastMode = i;
            Forward(m, owner, static_cast<unsigned short>(i));
        }
        return;
    }
    // From here the owner is the graph module, which differs in the zoom cases: the editor is told
    // only when that changes what its drop-down should show.
    if (i == 1) {
        lastMode = 1;
        Forward(m, owner, 1);
    } else if (i == 2 || i == 3) {
        SetGraphIndex(lastMode);
        // A pending zoom box is still displayed on the editor's side, so this zoom must carry the
        // mode to go back to; without one pending there is nothing to report.
        if (zoomBoxPending) {
            zoomBoxPending = false;
            Forward(m, owner, static_cast<unsigned short>(lastMode));
        }
    } else if (i == 4) {
        // Value 5 marks the end of the box on the graph side. The editor gets a new ZoomBox
        // message holding lastMode, and its report branch above then clears the pending flag and
        // shows that tool.
        if (IADiffCalcMessageValue(m) == 5) {
            zoomBoxPending = false;
            SetGraphIndex(lastMode);
            KitMessage box(SignalType(ZoomBox));
            SendMessageToEditor(box, dynamic_cast<QDModuleWindow*>(owner), static_cast<unsigned short>(lastMode));
        } else {
            zoomBoxPending = true;
            Forward(m, owner, 4);
        }
    } else {
        lastMode = i;
        Forward(m, owner, static_cast<unsigned short>(i));
    }
}

void IADiffCalcTangentMenu::UpdateMovePointEMenu(const KitMessage& m, KitThing* owner) {
    // Tested first, because a message to the main frame may also have a source. Only the toolbar
    // button is set on this path; the menu's dots are not touched.
    if (TmToMainFrame(m)) {
        const int i = CommandIndex(m.type);
        SetMovePointEIndex(i);
        Forward(m, owner, static_cast<unsigned short>(i));
    } else if (m.target == owner) {
        const unsigned short i = IADiffCalcMessageValue(m);
        // Report from the other module: button and dots follow it, with no forwarding.
        UpdateMovePointEMenu(i);
    } else if (m.source) {
        const int i = CommandIndex(m.type);
        // A toolbar tap has not touched the menu, so this overload moves the dots as well as the
        // button.
        UpdateMovePointEMenu(static_cast<unsigned short>(i));
        Forward(m, owner, static_cast<unsigned short>(i));
    }
}

void IADiffCalcTangentMenu::UpdateTangentMenu(const KitMessage& m, KitThing* owner) {
    // The same three routes as for point E: a main frame command sets the button alone, a report
    // sets button and dots, a toolbar tap sets both and is forwarded.
    if (TmToMainFrame(m)) {
        const int i = CommandIndex(m.type);
        SetTangentToolIndex(i);
        Forward(m, owner, static_cast<unsigned short>(i));
    } else if (m.target == owner) {
        UpdateTangentMenu(IADiffCalcMessageValue(m));
    } else if (m.source) {
        const int i = CommandIndex(m.type);
        UpdateTangentMenu(static_cast<unsigned short>(i));
        Forward(m, owner, static_cast<unsigned short>(i));
    }
}

void IADiffCalcTangentMenu::UpdateActivePointMenu(const KitMessage& m, KitThing* owner) {
    if (m.target == owner) {
        SetActivePointIndex(IADiffCalcMessageValue(m));
    } else if (m.source || TmToMainFrame(m)) {
        // When the button itself sent the message its index is already right. Any other sender has
        // the index derived from the command, and the getter below then returns it for forwarding.
        if (m.source != activeButton || !activeButton)
            SetActivePointIndex(CommandIndex(m.type));
        Forward(m, owner, static_cast<unsigned short>(GetActivePointIndex()));
    }
}

// ---- the module --------------------------------------------------------------

IADiffCalcTangentModule::IADiffCalcTangentModule(const KitRect& rect, QDModuleWindow* owner,
                                                 IADiffCalcDocument* doc, QDMainFrame* frame)
    : QDModuleWindow(rect, owner, doc, frame), document(doc) {
    type = IADiffCalc::kTangentModule;
    menu = new IADiffCalcTangentMenu();
    notebook = new IADiffCalcNoteBook(rect, this, doc, frame, IADiffCalcNoteBook::kId);
    // All four tabs are named although just tab 1 gets a page here, so GetTabWindow finds no page
    // set by this module for the others.
    for (unsigned char i = 0; i < IADiffCalcNoteBook::kTabs; ++i)
        notebook->SetTabName(i, GetLangText(kTmTabNames[i]));
    page = new IADiffCalcTangentWindow(rect, doc, 1);
    // Clears one status bit and leaves the rest as the page's constructor set them.
    page->status &= static_cast<unsigned short>(~kTmPageStatusRemoved);
    page->SetScrollMode(2);
    page->colors[0] = 0xFFFF;
    notebook->SetTabWindow(1, page);
    Add(notebook, 0);
}

// The menu is deleted here because it is neither added to the module nor given to the notebook,
// unlike the other objects the constructor makes.
IADiffCalcTangentModule::~IADiffCalcTangentModule() { delete menu; }

void IADiffCalcTangentModule::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    if (notebook)
        notebook->Resize(r);
}

KitStatusBar* IADiffCalcTangentModule::CreateStatusBar() { return new IADiffCalcStatusBar(); }

void IADiffCalcTangentModule::AddUI() { menu->AddToolMenu(dynamic_cast<QDWindow*>(uiWindow)); }

KitMenuDescriptionML* IADiffCalcTangentModule::GetMenuDescriptionML() { return IADiffCalcTangentMenu::MenuDescription(); }

void IADiffCalcTangentModule::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    // Has to come before the defaults: SetDots does nothing without a menu, so the radio dots
    // would be missing at the start.
    menu->SetMainMenu(menuBar);
    menu->SetDefaultSetting();
    UpdateSetup();
}

void IADiffCalcTangentModule::UpdateSetup() {
    auto* bar = dynamic_cast<IADiffCalcStatusBar*>(statusBar);
    // No status bar, or one of another class, means there is nothing to refresh.
    if (!bar)
        return;
    bar->UpdateStatus();
    RedrawNow(bar);
}

// Hands the message to the current page as a copy with the page as target and this module as
// source. With withData false the data argument is ignored and the message keeps its own data.
void IADiffCalcTangentModule::ToPage(const KitMessage& m, unsigned short data, bool withData) {
    KitThing* current = notebook ? notebook->GetTabWindow() : nullptr;
    if (!current)
        return;
    KitMessage copy = m;
    copy.target = current;
    copy.source = this;
    if (withData)
        copy.data = data;
    current->Message(copy);
}

unsigned short IADiffCalcTangentModule::OnMenu(const KitMessage& m) {
    const unsigned short id = TmCommandId(m.type);
    switch (id) {
    case TmMenu::ViewWindow:
        if (QDMainFrame* frame = GetMainFrame())
            if (QDModuleWindow* graph = frame->OtherWindow(this)) {
                // The graph is found as the frame's other window, and the copy names it as target
                // so that it sees the command as its own. Without another window the command is
                // dropped.
                KitMessage copy = m;
                copy.target = graph;
                return graph->Message(copy);
            }
        return 0;
    case TmMenu::Trace:
    case TmMenu::Pinch:
    case TmMenu::ZoomBox:
    case TmMenu::ZoomIn:
    case TmMenu::ZoomOut:
        menu->UpdateGraphMenu(m, this);
        return 0;
    case TmMenu::MovePointE:
    case TmMenu::FixPointE:
        menu->UpdateMovePointEMenu(m, this);
        // Sent after the menu update, so the page receives the index now in force, whether it came
        // from a tap, the menu bar or the graph module.
        ToPage(m, static_cast<unsigned short>(menu->GetMovePointEIndex()), true);
        return 0;
    case TmMenu::ActiveD:
    case TmMenu::ActiveE:
        // A message addressed to this module is the graph's report and just sets the button.
        // Otherwise the button's present index goes to the graph, and the page is not told.
        if (m.target == this) {
            menu->SetActivePointIndex(IADiffCalcMessageValue(m));
        } else {
            KitMessage copy = m;
            SendMessageToGraph(copy, this, static_cast<unsigned short>(menu->GetActivePointIndex()), true);
        }
        return 0;
    case TmMenu::TangentOn:
    case TmMenu::TangentOff:
        menu->UpdateTangentMenu(m, this);
        return 0;
    // The edit commands 1026 to 1028 end up here and get the base class's treatment.
    default: return QDModuleWindow::Message(m);
    }
}

unsigned short IADiffCalcTangentModule::Message(const KitMessage& m) {
    switch (m.type) {
    case kTmMsgFocus: {
        // The base class takes the focus first; then the bar is refreshed, as the modes may have
        // changed meanwhile, and the page gets the same message. The base class's answer is the
        // one returned.
        const unsigned short answer = QDModuleWindow::Message(m);
        UpdateSetup();
        ToPage(m, 0, false);
        return answer;
    }
    case kTmSettingsChanged:
        UpdateSetup();
        SendDrawMessageToGraph(this);
        return 0;
    case IADiffCalc::kDrawGraph:
        SendDrawMessageToGraph(this);
        return 0;
    case IADiffCalc::kCloseRequest:
        // Tab 0 is stored so that the next notebook built from this document starts on the first
        // tab. The page enters its closing state before the graph module is closed.
        if (document)
            document->SetNoteBookSelectTabNum(0);
        if (page)
            page->SetState(IADiffCalcTangentWindow::kStateClosing);
        CloseGraphModule();
        return 0;
    case IADiffCalc::kGraphFirstFocus:
    case IADiffCalc::kGraphChanged:
        // The message keeps its own data because withData is false.
        ToPage(m, m.data, false);
        return 0;
    default: break;
    }
    // The notebook answers its own signal with 0, so it never reaches the base class as an unknown
    // command.
    if (m.type == SignalType(IADiffCalcNoteBook::kId) && notebook)
        return notebook->Message(m);
    switch (m.type) {
    // Forms with 11 are listed for the point and tangent options only, matching CommandIndex; a
    // new option that has this form needs an entry in both places, or it goes to the base class.
    case SignalType(1026):
    case SignalType(1027):
    case SignalType(1028):
    case SignalType(TmMenu::ViewWindow):
    case SignalType(TmMenu::Trace):
    case SignalType(TmMenu::Pinch):
    case SignalType(TmMenu::ZoomBox):
    case SignalType(TmMenu::ZoomIn):
    case SignalType(TmMenu::ZoomOut):
    case SignalType(TmMenu::MovePointE):
    case SignalType(TmMenu::MovePointE, 11):
    case SignalType(TmMenu::FixPointE):
    case SignalType(TmMenu::FixPointE, 11):
    case SignalType(TmMenu::ActiveD):
    case SignalType(TmMenu::ActiveE):
    case SignalType(TmMenu::TangentOn):
    case SignalType(TmMenu::TangentOn, 11):
    case SignalType(TmMenu::TangentOff):
    case SignalType(TmMenu::TangentOff, 11): return OnMenu(m);
    default: return QDModuleWindow::Message(m);
    }
}
