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

using Menu = IADiffCalcTangentMenu;

constexpr unsigned short kMsgFocus = 16;
constexpr unsigned short kSettingsChanged = 3841;
constexpr unsigned short kFrameType = 200;
constexpr unsigned short kTabNames[] = {2808, 2809, 2810, 2811};
constexpr unsigned short kPageStatusRemoved = 64;
constexpr unsigned short kButtonStyle = 0x8000;

// Menu texts (message numbers).
constexpr int kTextMovePointE = 2800;
constexpr int kTextFixPointE = 2801;
constexpr int kTextShowTangent = 3185;
constexpr int kTextHideTangent = 3186;

const QDMultiButtonDescription kGraphTools[] = {
    {&gbGraphWindowTrace, Menu::Trace, "TraceMode"},   {&gbPinchInOutBitmap, Menu::Pinch, "PinchInOut"},
    {&gbGraphWindowZoomIn, Menu::ZoomIn, "ZoomIn"},    {&gbGraphWindowZoomOut, Menu::ZoomOut, "ZoomOut"},
    {&gbGraphWindowZoomBox, Menu::ZoomBox, "ZoomBox"}, {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kMoveItems[] = {
    {&gbMovePointEBitmap, Menu::MovePointE, "MovePointE"},
    {&gbFixPointEBitmap, Menu::FixPointE, "FixPointE"},
    {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kActiveItems[] = {
    {&gbActiveDBitmap, Menu::ActiveD, "ActiveD"},
    {&gbActiveEBitmap, Menu::ActiveE, "ActiveE"},
    {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kTangentItems[] = {
    {&gbTangentOnBitmap, Menu::TangentOn, "TangentOn"},
    {&gbTangentOffBitmap, Menu::TangentOff, "TangentOff"},
    {nullptr, 0, nullptr},
};

constexpr unsigned short kItem = 0x8000;
constexpr unsigned short kRadioItem = 0x8800;
constexpr unsigned short kSeparator = 0x0100;
constexpr KitMenuDescriptionML Item(uint32_t text, unsigned short id, unsigned short style) {
    return {nullptr, text, KitMenuIdStyle(id, style), nullptr};
}
// Listed in reverse: the toolkit puts each item in front of the last.
KitMenuDescriptionML gOptions[] = {
    Item(kTextHideTangent, Menu::TangentOff, kRadioItem),
    Item(kTextShowTangent, Menu::TangentOn, kRadioItem),
    {nullptr, 0xFFFFFFFF, KitMenuIdStyle(0, kSeparator), nullptr},
    Item(kTextFixPointE, Menu::FixPointE, kRadioItem),
    Item(kTextMovePointE, Menu::MovePointE, kRadioItem),
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML gEdit[] = {
    Item(46, 1028, kItem),
    Item(45, 1027, kItem),
    Item(44, 1026, kItem),
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML gTangentMenu[] = {
    {nullptr, 1430, KitMenuIdStyle(0, kItem), gOptions},
    {nullptr, 41, KitMenuIdStyle(0, kItem), gEdit},
    {nullptr, 0, 0, nullptr},
};

unsigned short CommandId(unsigned short type) {
    return type >= 128 ? static_cast<unsigned short>((type - 128) >> 4) : 0;
}

bool IsGraphModule(const KitThing* owner) {
    const auto* module = dynamic_cast<const QDModuleWindow*>(owner);
    return module && module->type == IADiffCalc::kGraphModule;
}

bool ToMainFrame(const KitMessage& m) { return m.target && m.target->type == kFrameType; }

} // namespace

unsigned short IADiffCalcMessageValue(const KitMessage& m) {
    unsigned short v = 0;
    std::memcpy(&v, &m.raw, sizeof v);
    return v;
}

// ---- the menu ----------------------------------------------------------------

KitMenuDescriptionML* IADiffCalcTangentMenu::MenuDescription() { return gTangentMenu; }

void IADiffCalcTangentMenu::AddToolMenu(QDWindow* window) {
    if (!window)
        return;
    KitRect r = GetToolbarButtonRect();
    graphButton = new QDDropDownButton(r, kGraphTools, 2, 1, 1, kButtonStyle);
    graphButton->SetIndex(graphIndex);
    window->AddToolbarButton(graphButton, 1);
    AddToolbarButtons(window, {{ViewWindow, &gbGraphViewWindow, "VWindow"}}, 1);
    r = GetToolbarButtonRect();
    moveButton = new QDMultiButton(r, kMoveItems, kButtonStyle, false);
    moveButton->SetIndex(moveIndex);
    window->AddToolbarButton(moveButton, 1);
    r = GetToolbarButtonRect();
    activeButton = new QDMultiButton(r, kActiveItems, kButtonStyle, false);
    activeButton->SetIndex(activeIndex);
    window->AddToolbarButton(activeButton, 1);
    r = GetToolbarButtonRect();
    tangentButton = new QDMultiButton(r, kTangentItems, kButtonStyle, false);
    tangentButton->SetIndex(tangentIndex);
    window->AddToolbarButton(tangentButton, 1);
}

void IADiffCalcTangentMenu::LockGraphButton(bool lock) {
    if (graphButton && graphButton->iconButton)
        graphButton->iconButton->SetLocked(lock ? 1 : 0);
}

int IADiffCalcTangentMenu::GetGraphIndex() const { return graphButton ? graphButton->currentIndex : graphIndex; }
int IADiffCalcTangentMenu::GetActivePointIndex() const {
    return activeButton ? activeButton->currentIndex : activeIndex;
}
int IADiffCalcTangentMenu::GetMovePointEIndex() const { return moveButton ? moveButton->currentIndex : moveIndex; }
int IADiffCalcTangentMenu::GetTangentToolIndex() const {
    return tangentButton ? tangentButton->currentIndex : tangentIndex;
}

void IADiffCalcTangentMenu::SetGraphIndex(int i) {
    if (i < 0 || i > 4)
        return;
    graphIndex = i;
    if (graphButton)
        graphButton->SetIndex(i);
}

namespace {
void ShowIndex(QDMultiButton* button, int& shadow, int i) {
    if (i < 0 || i > 1)
        return;
    shadow = i;
    if (button)
        button->SetIndex(i);
}
} // namespace

void IADiffCalcTangentMenu::SetActivePointIndex(int i) { ShowIndex(activeButton, activeIndex, i); }
void IADiffCalcTangentMenu::SetMovePointEIndex(int i) { ShowIndex(moveButton, moveIndex, i); }
void IADiffCalcTangentMenu::SetTangentToolIndex(int i) { ShowIndex(tangentButton, tangentIndex, i); }

int IADiffCalcTangentMenu::GetTangentMainIndex() const {
    KitMenuButton* item = mainMenu ? mainMenu->FindButton(GetLangText(kTextShowTangent)) : nullptr;
    return item && !item->IsDotted() ? 1 : 0;
}

void IADiffCalcTangentMenu::SetDots(const char* dotted, const char* plain) {
    if (!mainMenu)
        return;
    if (KitMenuButton* item = mainMenu->FindButton(plain))
        item->SetDot(false);
    if (KitMenuButton* item = mainMenu->FindButton(dotted))
        item->SetDot(true);
}

void IADiffCalcTangentMenu::UpdateMovePointEMenu(unsigned short i) {
    if (i > 1)
        return;
    SetMovePointEIndex(i);
    const char* move = GetLangText(kTextMovePointE);
    const char* fix = GetLangText(kTextFixPointE);
    if (i == 1)
        SetDots(fix, move);
    else
        SetDots(move, fix);
}

void IADiffCalcTangentMenu::UpdateTangentMenu(unsigned short i) {
    if (i > 1)
        return;
    SetTangentToolIndex(i);
    const char* show = GetLangText(kTextShowTangent);
    const char* hide = GetLangText(kTextHideTangent);
    if (i == 1)
        SetDots(hide, show);
    else
        SetDots(show, hide);
}

void IADiffCalcTangentMenu::SetDefaultSetting() {
    SetGraphIndex(0);
    lastMode = 0;
    zoomBoxPending = false;
    UpdateMovePointEMenu(0);
    SetActivePointIndex(1);
    UpdateTangentMenu(0);
}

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
    if (IsGraphModule(owner))
        SendMessageToEditor(copy, module, value);
    else
        SendMessageToGraph(copy, module, value, true);
}

void IADiffCalcTangentMenu::UpdateGraphMenu(const KitMessage& m, KitThing* owner) {
    if (m.target == owner) {
        const int v = static_cast<short>(IADiffCalcMessageValue(m));
        if (v == 2 || v == 3) {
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
    if (!m.source && !ToMainFrame(m))
        return;
    // The chosen item: the drop-down's for a click, the command's for the
    // menu bar.
    const int i = m.source == graphButton && graphButton ? GetGraphIndex() : CommandIndex(m.type);
    SetGraphIndex(i);
    if (!IsGraphModule(owner)) {
        if (i == 1) {
            lastMode = 1;
            Forward(m, owner, 1);
        } else if (i == 2 || i == 3) {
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
    if (i == 1) {
        lastMode = 1;
        Forward(m, owner, 1);
    } else if (i == 2 || i == 3) {
        SetGraphIndex(lastMode);
        if (zoomBoxPending) {
            zoomBoxPending = false;
            Forward(m, owner, static_cast<unsigned short>(lastMode));
        }
    } else if (i == 4) {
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
    if (ToMainFrame(m)) {
        const int i = CommandIndex(m.type);
        SetMovePointEIndex(i);
        Forward(m, owner, static_cast<unsigned short>(i));
    } else if (m.target == owner) {
        const unsigned short i = IADiffCalcMessageValue(m);
        UpdateMovePointEMenu(i);
    } else if (m.source) {
        const int i = CommandIndex(m.type);
        UpdateMovePointEMenu(static_cast<unsigned short>(i));
        Forward(m, owner, static_cast<unsigned short>(i));
    }
}

void IADiffCalcTangentMenu::UpdateTangentMenu(const KitMessage& m, KitThing* owner) {
    if (ToMainFrame(m)) {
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
    } else if (m.source || ToMainFrame(m)) {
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
    for (unsigned char i = 0; i < IADiffCalcNoteBook::kTabs; ++i)
        notebook->SetTabName(i, GetLangText(kTabNames[i]));
    page = new IADiffCalcTangentWindow(rect, doc, 1);
    page->status &= static_cast<unsigned short>(~kPageStatusRemoved);
    page->SetScrollMode(2);
    page->colors[0] = 0xFFFF;
    notebook->SetTabWindow(1, page);
    Add(notebook, 0);
}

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
    menu->SetMainMenu(menuBar);
    menu->SetDefaultSetting();
    UpdateSetup();
}

void IADiffCalcTangentModule::UpdateSetup() {
    auto* bar = dynamic_cast<IADiffCalcStatusBar*>(statusBar);
    if (!bar)
        return;
    bar->UpdateStatus();
    RedrawNow(bar);
}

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
    const unsigned short id = CommandId(m.type);
    switch (id) {
    case Menu::ViewWindow:
        if (QDMainFrame* frame = GetMainFrame())
            if (QDModuleWindow* graph = frame->OtherWindow(this)) {
                KitMessage copy = m;
                copy.target = graph;
                return graph->Message(copy);
            }
        return 0;
    case Menu::Trace:
    case Menu::Pinch:
    case Menu::ZoomBox:
    case Menu::ZoomIn:
    case Menu::ZoomOut:
        menu->UpdateGraphMenu(m, this);
        return 0;
    case Menu::MovePointE:
    case Menu::FixPointE:
        menu->UpdateMovePointEMenu(m, this);
        ToPage(m, static_cast<unsigned short>(menu->GetMovePointEIndex()), true);
        return 0;
    case Menu::ActiveD:
    case Menu::ActiveE:
        if (m.target == this) {
            menu->SetActivePointIndex(IADiffCalcMessageValue(m));
        } else {
            KitMessage copy = m;
            SendMessageToGraph(copy, this, static_cast<unsigned short>(menu->GetActivePointIndex()), true);
        }
        return 0;
    case Menu::TangentOn:
    case Menu::TangentOff:
        menu->UpdateTangentMenu(m, this);
        return 0;
    default: return QDModuleWindow::Message(m);
    }
}

unsigned short IADiffCalcTangentModule::Message(const KitMessage& m) {
    switch (m.type) {
    case kMsgFocus: {
        const unsigned short answer = QDModuleWindow::Message(m);
        UpdateSetup();
        ToPage(m, 0, false);
        return answer;
    }
    case kSettingsChanged:
        UpdateSetup();
        SendDrawMessageToGraph(this);
        return 0;
    case IADiffCalc::kDrawGraph:
        SendDrawMessageToGraph(this);
        return 0;
    case IADiffCalc::kCloseRequest:
        if (document)
            document->SetNoteBookSelectTabNum(0);
        if (page)
            page->SetState(IADiffCalcTangentWindow::kStateClosing);
        CloseGraphModule();
        return 0;
    case IADiffCalc::kGraphFirstFocus:
    case IADiffCalc::kGraphChanged:
        ToPage(m, m.data, false);
        return 0;
    default: break;
    }
    if (m.type == SignalType(IADiffCalcNoteBook::kId) && notebook)
        return notebook->Message(m);
    switch (m.type) {
    case SignalType(1026):
    case SignalType(1027):
    case SignalType(1028):
    case SignalType(Menu::ViewWindow):
    case SignalType(Menu::Trace):
    case SignalType(Menu::Pinch):
    case SignalType(Menu::ZoomBox):
    case SignalType(Menu::ZoomIn):
    case SignalType(Menu::ZoomOut):
    case SignalType(Menu::MovePointE):
    case SignalType(Menu::MovePointE, 11):
    case SignalType(Menu::FixPointE):
    case SignalType(Menu::FixPointE, 11):
    case SignalType(Menu::ActiveD):
    case SignalType(Menu::ActiveE):
    case SignalType(Menu::TangentOn):
    case SignalType(Menu::TangentOn, 11):
    case SignalType(Menu::TangentOff):
    case SignalType(Menu::TangentOff, 11): return OnMenu(m);
    default: return QDModuleWindow::Message(m);
    }
}
