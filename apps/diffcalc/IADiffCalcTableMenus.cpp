/*
 * Builds the toolbars for the two table tabs and keeps their choices in step between a table
 * module and its graph module. The Update methods that take an owner look at the message's target
 * first: one addressed to the owner is the other module's report and is taken over without being
 * sent on, while a user's command is applied and then passed across by Forward. Each choice is
 * held both in its button and in a plain index, which serves while no button exists. The numbers
 * exchanged are positions in the button tables, so table order and the command maps must agree.
 */
#include "apps/diffcalc/IADiffCalcTableMenus.h"

#include <cstring>

#include "apps/diffcalc/IADiffCalcArt.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/diffcalc/IADiffCalcTangentModule.h"
#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"

namespace {

constexpr unsigned short kTbmButtonStyle = 0x8000;
constexpr unsigned short kTbmFrameType = 200;

using TbmTools = IADiffCalcGraphToolMenu;
using TbmDeriv = IADiffCalcDerivativeMenu;
using TbmTrace = IADiffCalcDerivativeTraceMenu;

// The position in this table is the index used everywhere else: trace 0, pinch 1, zoom in 2, zoom
// out 3, zoom box 4. Reordering it means changing both UpdateGraphMenu maps and the tests on 2, 3
// and 4 below.
const QDMultiButtonDescription kTbmGraphTools[] = {
    {&gbGraphWindowTrace, TbmTools::Trace, "TraceMode"},   {&gbPinchInOutBitmap, TbmTools::Pinch, "PinchInOut"},
    {&gbGraphWindowZoomIn, TbmTools::ZoomIn, "ZoomIn"},    {&gbGraphWindowZoomOut, TbmTools::ZoomOut, "ZoomOut"},
    {&gbGraphWindowZoomBox, TbmTools::ZoomBox, "ZoomBox"}, {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kTbmRegressions[] = {
    {&gbRegLinearBitmap, TbmDeriv::RegLinear, "RegLinear"},
    {&gbRegQuadBitmap, TbmDeriv::RegQuad, "RegQuad"},
    {&gbRegCubicBitmap, TbmDeriv::RegCubic, "RegCubic"},
    {&gbRegSinusoidalBitmap, TbmDeriv::RegSinusoidal, "RegSinusoidal"},
    {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kTbmTableChanges[] = {
    {&gbTableChangeBitmap, TbmTrace::Change1, "TableChange1"},
    {&gbTableChangeBitmap, TbmTrace::Change2, "TableChange2"},
    {&gbTableChangeBitmap, TbmTrace::Change3, "TableChange3"},
    {nullptr, 0, nullptr},
};

constexpr unsigned short kTbmItem = 0x8000;
constexpr unsigned short kTbmSeparator = 0x0100;
constexpr KitMenuDescriptionML TbmItem(uint32_t text, unsigned short id) {
    return {nullptr, text, KitMenuIdStyle(id, kTbmItem), nullptr};
}
constexpr KitMenuDescriptionML TbmSeparator() { return {nullptr, 0xFFFFFFFF, KitMenuIdStyle(0, kTbmSeparator), nullptr}; }
constexpr KitMenuDescriptionML TbmEnd() { return {nullptr, 0, 0, nullptr}; }

// Listed from the bottom up, since the toolkit puts each item in front of the last: the linear
// regression comes out on top and Clear at the bottom.
KitMenuDescriptionML gTbmRegression[] = {TbmItem(118, TbmDeriv::ClearRegression), TbmSeparator(), TbmItem(554, TbmDeriv::RegSinusoidal),
                                      TbmItem(548, TbmDeriv::RegCubic),        TbmItem(547, TbmDeriv::RegQuad),
                                      TbmItem(545, TbmDeriv::RegLinear),       TbmEnd()};
KitMenuDescriptionML gTbmPredicted[] = {TbmItem(118, TbmDeriv::ClearDetermined), TbmSeparator(), TbmItem(1696, TbmDeriv::Determ), TbmEnd()};
KitMenuDescriptionML gTbmCalc[] = {
    {nullptr, 2805, KitMenuIdStyle(0, kTbmItem), gTbmRegression},
    {nullptr, 2804, KitMenuIdStyle(0, kTbmItem), gTbmPredicted},
    TbmEnd(),
};
KitMenuDescriptionML gTbmDerivEdit[] = {TbmItem(48, TbmDeriv::ClearAll), TbmSeparator(), TbmItem(123, TbmDeriv::Delete),
                                     TbmItem(46, 1028),            TbmItem(45, 1027), TbmItem(44, 1026), TbmEnd()};
KitMenuDescriptionML gTbmDerivMenu[] = {
    {nullptr, 116, KitMenuIdStyle(0, kTbmItem), gTbmCalc},
    {nullptr, 41, KitMenuIdStyle(0, kTbmItem), gTbmDerivEdit},
    TbmEnd(),
};
KitMenuDescriptionML gTbmTraceEdit[] = {TbmItem(46, 1028), TbmItem(45, 1027), TbmItem(44, 1026), TbmEnd()};
KitMenuDescriptionML gTbmTraceMenu[] = {{nullptr, 41, KitMenuIdStyle(0, kTbmItem), gTbmTraceEdit}, TbmEnd()};

bool TbmIsGraphModule(const KitThing* owner) {
    const auto* module = dynamic_cast<const QDModuleWindow*>(owner);
    return module && module->type == IADiffCalc::kGraphModule;
}

// Gets the command number back from a signal type by dropping the low four bits, so variants of
// one command give the same number: 48256 and 48267 both give 3008. Types below 128 are no signals
// and give 0.
unsigned short TbmCommandId(unsigned short type) {
    return type >= 128 ? static_cast<unsigned short>((type - 128) >> 4) : 0;
}

} // namespace

// ---- the graph tool drop-down -------------------------------------------------

void IADiffCalcGraphToolMenu::AddGraphButton(QDWindow* window) {
    KitRect r = GetToolbarButtonRect();
    graphButton = new QDDropDownButton(r, kTbmGraphTools, 2, 1, 1, kTbmButtonStyle);
    // The index may have been set before the toolbar existed, so the new button is brought to it
    // here.
    graphButton->SetIndex(graphIndex);
    window->AddToolbarButton(graphButton, 1);
}

void IADiffCalcGraphToolMenu::LockGraphButton(bool lock) {
    if (graphButton && graphButton->iconButton)
        graphButton->iconButton->SetLocked(lock ? 1 : 0);
}

// The button's index comes first, because a tap on the drop-down is read from the button before
// the plain index has followed.
int IADiffCalcGraphToolMenu::GetGraphIndex() const { return graphButton ? graphButton->currentIndex : graphIndex; }

void IADiffCalcGraphToolMenu::SetGraphIndex(int i) {
    // Out-of-range values are dropped, not clamped, so a -1 from a command that shows no item
    // leaves the choice as it is.
    if (i < 0 || i > 4)
        return;
    graphIndex = i;
    if (graphButton)
        graphButton->SetIndex(i);
}

void IADiffCalcGraphToolMenu::Forward(const KitMessage& m, KitThing* owner, unsigned short value) {
    auto* module = dynamic_cast<QDModuleWindow*>(owner);
    KitMessage copy = m;
    // The graph module reports to the editor side and any other owner to the graph, so one method
    // serves both ends of the mirror.
    if (TbmIsGraphModule(owner))
        SendMessageToEditor(copy, module, value);
    else
        SendMessageToGraph(copy, module, value, true);
}

void IADiffCalcGraphToolMenu::UpdateGraphMenu(const KitMessage& m, KitThing* owner) {
    // The other module's report. It must not be forwarded, or the two modules would answer each
    // other without end.
    if (m.target == owner) {
        // The value travels as 16 unsigned bits; the cast to short turns 65535 back into -1.
        const int v = static_cast<short>(IADiffCalcMessageValue(m));
        if (v == 2 || v == 3) {
            remembered = v;
        } else if (v == 0 || v == 1) {
            remembered = v;
            zoomBoxPending = false;
            SetGraphIndex(v);
            return;
        }
        if (v == 4)
            zoomBoxPending = true;
        SetGraphIndex(v);
        return;
    }
    if (!m.source && !(m.target && m.target->type == kTbmFrameType))
        return;
    // For a click on the drop-down the button already holds the choice; for anything else it is
    // worked out from the command.
    const int i = m.source && m.source == graphButton ? GetGraphIndex() : ItemOf(m);
    SetGraphIndex(i);
    const bool graph = TbmIsGraphModule(owner);
    if (i == 1) {
        remembered = 1;
    } else if (i == 2 || i == 3) {
        // Zooming in or out is done at once, so the drop-down returns to the remembered tool, and
        // that tool is what gets sent: with pinch remembered, Zoom In passes 1, not 2.
        SetGraphIndex(remembered);
        if (!graph) {
            // On the graph side a zoom changes nothing for the table module unless a zoom box was
            // pending; then the table's drop-down still shows the box and has to be told to leave
            // it.
            Forward(m, owner, static_cast<unsigned short>(remembered));
        } else if (zoomBoxPending) {
            zoomBoxPending = false;
            Forward(m, owner, static_cast<unsigned short>(remembered));
        }
        return;
    } else if (i == 4) {
        // A ZoomBox command carrying 5 on the graph side ends the pending box instead of starting
        // one. A fresh message takes the remembered tool to the editor, where a 0 or 1 clears the
        // pending flag there too.
        if (graph && IADiffCalcMessageValue(m) == 5) {
            zoomBoxPending = false;
            SetGraphIndex(remembered);
            KitMessage box(SignalType(ZoomBox));
            SendMessageToEditor(box, dynamic_cast<QDModuleWindow*>(owner), static_cast<unsigned short>(remembered));
            return;
        }
        zoomBoxPending = true;
    } else {
        remembered = i;
    }
    Forward(m, owner, static_cast<unsigned short>(i));
}

// ---- Deriv ----------------------------------------------------------------------------

KitMenuDescriptionML* IADiffCalcDerivativeMenu::GetMainMenu() { return gTbmDerivMenu; }

void IADiffCalcDerivativeMenu::AddToolMenu(QDWindow* window) {
    if (!window)
        return;
    AddGraphButton(window);
    AddToolbarButtons(window, {{ViewWindow, &gbGraphViewWindow, "VWindow"}, {Determ, &gbDetermBitmap, "Determ"}}, 1);
    KitRect r = GetToolbarButtonRect();
    regressionButton = new QDDropDownButton(r, kTbmRegressions, 2, 1, 1, kTbmButtonStyle);
    regressionButton->SetIndex(regressionIndex);
    window->AddToolbarButton(regressionButton, 1);
}

// One map serves both the graph drop-down and the regression drop-down, as their commands never
// share a number. Trace and the linear regression reach 0 through the default.
int IADiffCalcDerivativeMenu::UpdateGraphMenu(const KitMessage& m) {
    switch (TbmCommandId(m.type)) {
    case ZoomOut:
    case RegSinusoidal: return 3;
    case ZoomIn:
    case RegCubic: return 2;
    case Pinch:
    case RegQuad: return 1;
    case ZoomBox: return 4;
    case ClearRegression: return -1;
    default: return 0;
    }
}

int IADiffCalcDerivativeMenu::GetRegressionIndex() const {
    return regressionButton ? regressionButton->currentIndex : regressionIndex;
}

void IADiffCalcDerivativeMenu::SetRegressionIndex(int i) {
    if (i < 0 || i > 3)
        return;
    regressionIndex = i;
    if (regressionButton)
        regressionButton->SetIndex(i);
}

void IADiffCalcDerivativeMenu::UpdateRegressionMenu(const KitMessage& m, KitThing* owner) {
    if (m.target == owner) {
        const int v = static_cast<short>(IADiffCalcMessageValue(m));
        // -1 reports a cleared regression: the drop-down keeps its last kind.
        if (v != -1)
            SetRegressionIndex(v);
        return;
    }
    if (m.source) {
        // A click on the regression button itself is not mapped, since the button already holds
        // the new index. For another source a -1 is dropped by SetRegressionIndex, and the
        // unchanged index is what goes out.
        if (m.source != regressionButton)
            SetRegressionIndex(UpdateGraphMenu(m));
        Forward(m, owner, static_cast<unsigned short>(GetRegressionIndex()));
        return;
    }
    if (!(m.target && m.target->type == kTbmFrameType))
        return;
    const int i = UpdateGraphMenu(m);
    if (i != -1)
        SetRegressionIndex(i);
    // Here a Clear is sent on as such: -1 goes out as 65535 and the receiver's cast makes it -1
    // again.
    Forward(m, owner, static_cast<unsigned short>(i));
}

// ---- D Trace --------------------------------------------------------------------------

KitMenuDescriptionML* IADiffCalcDerivativeTraceMenu::GetMainMenu() { return gTbmTraceMenu; }

void IADiffCalcDerivativeTraceMenu::AddToolMenu(QDWindow* window) {
    if (!window)
        return;
    AddGraphButton(window);
    AddToolbarButtons(window, {{ViewWindow, &gbGraphViewWindow, "VWindow"}, {TableRange, &gbGraphTableRange, "TableRange"}},
                      1);
    KitRect r = GetToolbarButtonRect();
    changeButton = new QDMultiButton(r, kTbmTableChanges, kTbmButtonStyle, false);
    changeButton->SetIndex(changeIndex);
    window->AddToolbarButton(changeButton, 1);
}

QDMultiButton* IADiffCalcDerivativeTraceMenu::GetTableChangeMenu() const { return changeButton; }

int IADiffCalcDerivativeTraceMenu::GetTableChangeIndex() const {
    return changeButton ? changeButton->currentIndex : changeIndex;
}

void IADiffCalcDerivativeTraceMenu::SetTableChangeIndex(int i) {
    if (i < 0 || i > 2)
        return;
    changeIndex = i;
    if (changeButton)
        changeButton->SetIndex(i);
}

// Reads the setting once per menu object. Later calls give -1, which SetTableChangeIndex ignores,
// so a choice made since is not overwritten by passing the result on.
int IADiffCalcDerivativeTraceMenu::LoadTableChangeIndex() {
    if (changeLoaded)
        return -1;
    changeLoaded = true;
    int32_t v = 0;
    IADiffCalcMcs::LoadInteger("system", gStrTableChangeKey, v, 0, true);
    // A stored value outside the three items, such as 7, counts as 0.
    return v >= 0 && v <= 2 ? v : 0;
}

int IADiffCalcDerivativeTraceMenu::SaveTableChangeIndex() {
    IADiffCalcMcs::RemoveKey(gStrTableChangeKey);
    // The answer is that of the save; the result of removing the old entry is not looked at.
    return IADiffCalcMcs::SaveInteger("system", gStrTableChangeKey, GetTableChangeIndex());
}

int IADiffCalcDerivativeTraceMenu::UpdateGraphMenu(const KitMessage& m) {
    switch (TbmCommandId(m.type)) {
    case ZoomOut: return 3;
    case ZoomIn:
    case Change3: return 2;
    case Pinch:
    case Change2: return 1;
    case ZoomBox: return 4;
    default: return 0;
    }
}

void IADiffCalcDerivativeTraceMenu::UpdateTableChangeMenu(const KitMessage& m, KitThing* owner) {
    if (m.target == owner) {
        unsigned char v = 0;
        // Only the first byte of the value is read, which is enough for 0 to 2; larger values are
        // refused by SetTableChangeIndex.
        std::memcpy(&v, &m.raw, 1);
        SetTableChangeIndex(v);
        return;
    }
    if (!m.source)
        return;
    if (m.source != changeButton) {
        const unsigned short id = TbmCommandId(m.type);
        // Relies on the three change commands having consecutive numbers: 3314 - 3313 gives index
        // 1. Another command leaves the choice alone, yet the current index is still forwarded.
        if (id >= Change1 && id <= Change3)
            SetTableChangeIndex(id - Change1);
    }
    Forward(m, owner, static_cast<unsigned short>(GetTableChangeIndex()));
}
