#include "apps/conics3d/DDDGraphWindow.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

#include "apps/conics3d/DDDCursor.h"
#include "apps/conics3d/DDDGraphArt.h"
#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/GraphEval.h"
#include "core/storage/ClibFolders.h"
#include "numbers/CalIntegerConversions.h"
#include "runtime/DeviceServices.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/DroppedText.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

int gb_theta = 20;
int gb_fai = 70;

DDDGraphHooks& dddGraphHooks() {
    static DDDGraphHooks hooks{graph_calc_3d, out_GetTickCount, out_Sleep};
    return hooks;
}

namespace {

constexpr unsigned short kFormulaStyle = 8450;
constexpr short kFormulaMax = 1365;
constexpr uint32_t k3DTextOnly = 0xFFFFFFFF;
constexpr unsigned short k3DEnabled = 0x8000;

KitRect FormulaRect(const KitRect& full) {
    KitRect r = full;
    r.top = static_cast<short>(r.bottom - DDDGraphWindow::kFormulaHeight);
    return r;
}

struct MenuEntry {
    uint32_t message = 0;
    const char* text = nullptr;
    unsigned short id = 0;
    std::vector<MenuEntry> sub;
};

std::deque<std::vector<KitMenuDescriptionML>>& MenuTables() {
    static std::deque<std::vector<KitMenuDescriptionML>> all;
    return all;
}

// A menu level as the menu bar reads it: reversed, then the end record.
KitMenuDescriptionML* BuildMenu(const std::vector<MenuEntry>& level) {
    std::vector<KitMenuDescriptionML> records;
    for (auto it = level.rbegin(); it != level.rend(); ++it) {
        const uint32_t message = it->text ? k3DTextOnly : it->message;
        if (!it->sub.empty())
            records.push_back({it->text, message, KitMenuIdStyle(0, k3DEnabled), BuildMenu(it->sub)});
        else
            records.push_back({it->text, message, KitMenuIdStyle(it->id, k3DEnabled), nullptr});
    }
    records.push_back({nullptr, 0, 0, nullptr});
    MenuTables().push_back(std::move(records));
    return MenuTables().back().data();
}

// A key that starts typing a value: a character, not a cursor or function
// key.
bool IsDrawableKey(unsigned short key) { return (key >= 32 && key < 127) || key >= 0xE000; }

} // namespace

DDDGraphWindow* FindDDDGraphWindow() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    KitThing* w = frame ? frame->GetModuleOfType(DDDGraphWindow::kModuleType) : nullptr;
    return dynamic_cast<DDDGraphWindow*>(w);
}

DDDGraphWindow::DDDGraphWindow(const KitRect& rect, QDMainFrame* frame) : QDModuleWindow(rect, nullptr, nullptr, frame) {
    type = kModuleType;
    ClibReDrawCheck(kModuleType);
    InitClient();
    KitRect area = clientRect;
    area.bottom = static_cast<short>(area.bottom - kFormulaHeight);
    bitmapWindow = new GraphBitmapWindow(area, 0);
    formulaLine = new QDResizableLineEdit(FormulaRect(fullRect), "", 0, kFormulaStyle, kFormulaMax);
    Add(formulaLine, 0);
    Add(bitmapWindow, 0);
    SetDefaultFocus(bitmapWindow);
    tall = rect.bottom - rect.top + 1 >= (KIT_VIRTUAL_YSIZE - 107) / 2 + 69 ? 1 : 0;
    bitmapWindow->tallOwner = static_cast<unsigned char>(tall);
    zoom = 32;
    phi = gb_fai;
    theta = gb_theta;
    functions.assign(1, DDDFunction{});
}

DDDGraphWindow::~DDDGraphWindow() {
    // Nothing is drawn while the window goes: the cursor and the prompts
    // leave with the bitmap window's children.
    GraphPopCursor();
    coord.reset();
    drawProgress.reset();
}

void DDDGraphWindow::InitClient() {
    QDModuleWindow::InitClient();
    const int W = KIT_VIRTUAL_XSIZE, H = KIT_VIRTUAL_YSIZE;
    clipLeft = 2;
    clipRight = W - 10;
    clipTop = 0;
    clipBottom = H - 128;
    centreX = (W - 9) / 2;
    centreY = (H - 127) / 2;
}

void DDDGraphWindow::Resize(KitRect r) {
    const short oldWidth = static_cast<short>(fullRect.right - fullRect.left);
    KitWindow::Resize(r);
    InitClient();
    if (formulaLine)
        formulaLine->Resize(FormulaRect(fullRect));
    tall = r.bottom - r.top + 1 >= (KIT_VIRTUAL_YSIZE - 107) / 2 + 69 ? 1 : 0;
    if (bitmapWindow) {
        KitRect area = clientRect;
        area.bottom = static_cast<short>(area.bottom - kFormulaHeight);
        bitmapWindow->tallOwner = static_cast<unsigned char>(tall);
        bitmapWindow->Resize(area);
        const KitBitmap* layer = bitmapWindow->layers[GraphLayerGraph];
        if (oldWidth != r.right - r.left || !layer || layer->width != KIT_VIRTUAL_XSIZE - 9 ||
            layer->height != KIT_VIRTUAL_YSIZE - 127) {
            bitmapWindow->DestroyAllBitmaps();
            bitmapWindow->CreateAllBitmaps();
            DispGraph();
        }
    }
    if (coord)
        GraphDispCursor();
}

KitStatusBar* DDDGraphWindow::CreateStatusBar() {
    auto* bar = new GraphStatusBar(0);
    bar->UpdateStatus();
    return bar;
}

void DDDGraphWindow::OnGetFocus() {
    flags |= FlagFocus;
    if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
        bar->UpdateStatus();
    if (bitmapWindow)
        bitmapWindow->UpdateButton();
    if (ClibReDrawCheck(kModuleType))
        if (KitMessageQueue* q = MessageQueue()) {
            KitMessage m(SignalType(3121), this, this, 3121);
            q->Push(&m);
        }
}

void DDDGraphWindow::OnLoseFocus() {
    flags &= static_cast<unsigned char>(~FlagFocus);
    ClibReDrawCheck(kModuleType);
}

void DDDGraphWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    // The 2D graph window's pictures where the command is the same.
    AddToolbarButtons(toolbar,
                      {{209, &gbGraphWindowEditor, "Mod3DGraphEditor"},
                       {3004, &gbGraphViewWindow, "3DViewWindow"},
                       {3008, &gbGraphWindowTrace, "TraceMode"},
                       {3037, &gbGraphWindowZoomIn, "ZoomIn"},
                       {3038, &gbGraphWindowZoomOut, "ZoomOut"},
                       {203, &gbDDDMain, "ModRunCas"},
                       {3212, &gbDDDAxesStyle, "GraphStyle"}},
                      1);
}

KitMenuDescriptionML* DDDGraphWindow::GetMenuDescriptionML() {
    static KitMenuDescriptionML* bar = [] {
        const auto item = [](uint32_t message, unsigned short id) { return MenuEntry{message, nullptr, id, {}}; };
        const std::vector<MenuEntry> top = {
            {0, "\xEE\x83", 0,
             {item(670, 3014),
              {821, nullptr, 0,
               {item(825, 3058), item(824, 3057), item(823, 3056), item(822, 3055)}}}},
            {759, nullptr, 0, {item(816, 3068), {701, nullptr, 0, {item(150, 3021), item(694, 3101)}}, item(674, 3008)}},
            {682, nullptr, 0,
             {item(815, 3045), item(814, 3054), item(813, 3053), item(812, 3052), item(684, 3038), item(683, 3037)}},
            {41, nullptr, 0, {item(48, 1914)}},
        };
        return BuildMenu(top);
    }();
    return bar;
}

void DDDGraphWindow::SetFormula(const std::string& text) {
    if (!formulaLine)
        return;
    formulaLine->DataSet(text.c_str());
    if (KitScreen* scr = Screen())
        scr->Invalidate(formulaLine->fullRect);
    formulaLine->Draw();
}

bool DDDGraphWindow::FunctionShown() const {
    return !functions.empty() && current >= 0 && current < static_cast<int>(functions.size()) &&
           !functions[static_cast<size_t>(current)].first.empty() && !points.empty();
}

void DDDGraphWindow::CloseEvent() {
    GraphPopCursor();
    coord.reset();
    sketchText.clear();
    mode = ModeNormal;
    displayFlags = static_cast<unsigned char>(displayFlags & ~4);
    current = 0;
    if (!functions.empty())
        SetFormula(functions[0].label);
}

void DDDGraphWindow::UpdateViewWindow() {
    static const char kTheta[3] = {'\xE4', '\x18', 0}, kPhi[3] = {'\xE4', '\x19', 0};
    obcd t{}, p{};
    Cal_longto_OBC(theta, &t);
    Cal_longto_OBC(phi, &p);
    if (WriteSystemRealData(kTheta, &t) != 0)
        CreateSystemReal(kTheta, &t);
    if (WriteSystemRealData(kPhi, &p) != 0)
        CreateSystemReal(kPhi, &p);
}

int DDDGraphWindow::NormalizeDegreeAngle(int& a) {
    if (a < 0)
        a += 360;
    else if (a >= 360)
        a -= 360;
    return a;
}

int DDDGraphWindow::NormalizeDegreeAngle2(int& a) {
    if (a < -180)
        a += 360;
    else if (a >= 180)
        a -= 360;
    return a;
}

void DDDGraphWindow::SetView(int newPhi, int newTheta) {
    if (FunctionShown()) {
        CloseEvent();
        phi = newPhi;
        theta = newTheta;
        DispGraph();
        UpdateViewWindow();
    }
}

void DDDGraphWindow::Zoom(int step) {
    if (!FunctionShown())
        return;
    CloseEvent();
    if (step < 0 && zoom > 5)
        zoom -= 2;
    else if (step > 0 && zoom <= 60)
        zoom += 2;
    DispGraph();
}

namespace {

// One step of the keys and the animated rotation: the view turns by ten
// degrees, wrapping as the device does.
void StepAngle(unsigned short id, int& phi, int& theta) {
    switch (id) {
    case 3055: // left to right, and the right key
    case 609: {
        const int old = theta;
        theta -= 10;
        if (theta <= -180)
            theta = old + 350;
        break;
    }
    case 3056: // right to left, and the left key
    case 608: {
        const int old = theta;
        theta += 10;
        if (theta > 180)
            theta = old - 350;
        break;
    }
    case 3057: // top to bottom, and the down key
    case 607: {
        const int old = phi;
        phi = old <= 9 ? old + 350 : old - 10;
        break;
    }
    case 3058: { // bottom to top
        const int old = phi;
        phi += 10;
        if (phi >= 360)
            phi = old - 350;
        break;
    }
    case 606: { // up key
        const int old = phi;
        phi += 10;
        if (phi > 359)
            phi = old - 350;
        break;
    }
    default:
        break;
    }
}

} // namespace

void DDDGraphWindow::Rotate(unsigned short id) {
    DDDGraphHooks& h = dddGraphHooks();
    CalcBusyDispON();
    const int64_t start = h.tick ? h.tick() : 0;
    while (!BreakCheck()) {
        if (h.sleep)
            h.sleep(50);
        if ((h.tick ? h.tick() : start + 30000) - start >= 30000)
            break;
        StepAngle(id, phi, theta);
        DispGraph();
        UpdateViewWindow();
    }
}

void DDDGraphWindow::ClearAllCommand() {
    CloseEvent();
    if (ClearAll() != 1002)
        return;
    _ViewWindow3D w{};
    InitialViewWin3D(w);
    StoreVWin3D(w);
    ClearDrawing();
}

int DDDGraphWindow::DropText(const QDString& dropped) {
    CalcBusyDispON();
    CloseEvent();
    int status = 0;
    QDString code = ConvertToInterMediate(dropped, &status);
    if (status) {
        ErrWin(status, 0);
        return status;
    }
    std::string shown = dropped.Text();
    if (const char* eq = std::strchr(shown.c_str(), '=')) {
        // z=f(x,y): the right-hand side is the surface.
        const std::string lhs(shown.c_str(), eq);
        if (lhs != "z") {
            ErrWin(16, 0);
            return 16;
        }
        shown = eq + 1;
        code = ConvertToInterMediate(QDString(shown.c_str()), &status);
        if (status) {
            ErrWin(status, 0);
            return status;
        }
    }
    DDDFunction f;
    f.first = code.Text();
    f.label = "z=" + shown;
    f.fill = SetLoopColor(dropColour);
    f.line = 0;
    functions.assign(1, std::move(f));
    current = 0;
    int result = 0;
    if (Draw3D() == 0) {
        gb_theta = theta;
        gb_fai = phi;
    } else {
        ClearDrawing();
        result = 1;
    }
    ClibReDrawCheck(kModuleType);
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(this);
    return result;
}

void DDDGraphWindow::RedrawCheck() {
    QDMainFrame* frame = GetMainFrame();
    if (!frame || frame->ActiveWindow() != this)
        return;
    if (KitMessageQueue* q = MessageQueue()) {
        KitMessage m(SignalType(3121), this, this, 3121);
        q->Push(&m);
    }
}

void DDDGraphWindow::SketchTextCommand() {
    CloseEvent();
    if (!AskSketchText())
        return;
    // The text waits for the pen in mode 16.
    const std::string text = sketchText;
    mode = ModeSketchWait;
    AddPrompt(GetLangText(150));
    sketchText = text;
}

unsigned short DDDGraphWindow::OnMouse(const KitMessage& m) {
    if (mode == ModeSketchWait && m.type == MsgPointerDown)
        mode = ModeSketchPlace;
    if (mode == ModeSketchPlace && m.type == MsgPointerUp) {
        KitScreen* screen = Screen();
        KitBitmap* layer = bitmapWindow ? bitmapWindow->layers[GraphLayerGraph] : nullptr;
        if (screen && layer && !sketchText.empty()) {
            KitColor ink(0x0000, 0xFFFF, 0);
            KitFont* font = KitTextThing::GetDefaultFont(6);
            // The text's lower left corner is where the pen was lifted.
            const short height = screen->TextHeight(sketchText.c_str(), font);
            screen->BeginDraw(bitmapWindow, layer);
            screen->DrawText(bitmapWindow,
                             KitPoint(static_cast<short>(m.point.x - bitmapWindow->fullRect.left),
                                      static_cast<short>(m.point.y - bitmapWindow->OriginRow() - height)),
                             sketchText.c_str(), ink, font, -1);
            screen->EndDraw(layer);
            bitmapWindow->Draw();
        }
        CloseEvent();
        return QDModuleWindow::Message(m);
    }
    if (mode == ModeNormal && !dropMode)
        DoVirtualTrackball(m);
    return QDModuleWindow::Message(m);
}

void DDDGraphWindow::DoVirtualTrackball(const KitMessage& m) {
    if (m.type == MsgPointerDown) {
        lastPen = m.point;
    } else if (m.type == MsgPointerMove && clientRect.Contains(m.point)) {
        const int dx = m.point.x - lastPen.x, dy = m.point.y - lastPen.y;
        if (std::abs(dx) > 1 || std::abs(dy) > 1) {
            phi -= dy;
            theta -= dx;
            if (phi < 0)
                phi += 360;
            else if (phi > 359)
                phi -= 360;
            if (theta <= -181)
                theta += 360;
            else if (theta > 179)
                theta -= 360;
            lastPen = m.point;
            DispGraph();
            UpdateViewWindow();
        }
    }
}

unsigned short DDDGraphWindow::OnKey(const KitMessage& m) {
    const unsigned short key = m.data;
    if (mode == ModeTrace) {
        if (Trace(m) == 2)
            CloseEvent();
        if (bitmapWindow)
            bitmapWindow->Draw();
        return 0;
    }
    if (mode == ModeZCal) {
        if (key == 27) {
            CloseEvent();
            if (bitmapWindow)
                bitmapWindow->Draw();
            return 0;
        }
        if (IsDrawableKey(key)) {
            obcd p{}, q{};
            if (ValueDialog(static_cast<short>(key), p, q) == 1002)
                Z_Cal(p, q);
        }
        return 0;
    }
    if (key >= 606 && key <= 609) {
        if (mode == ModeNormal && FunctionShown()) {
            StepAngle(key, phi, theta);
            DispGraph();
            UpdateViewWindow();
        }
        return 0;
    }
    if (key == 13) {
        if (functions.size() > 1 && FunctionShown()) {
            current = (current + 1) % static_cast<int>(functions.size());
            SetFormula(functions[static_cast<size_t>(current)].label);
            DispGraph();
        }
        return 0;
    }
    if (key == 27) {
        CloseEvent();
        if (bitmapWindow)
            bitmapWindow->Draw();
    }
    return 0;
}

unsigned short DDDGraphWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case 8:
        if (clearOnShow) {
            ClearScreen();
            clearOnShow = 0;
        }
        return QDModuleWindow::Message(m);
    case MsgPointerMove:
    case MsgPointerDown:
        return OnMouse(m);
    case MsgPointerUp:
        if (dropMode && mode == ModeNormal) {
            // Something dragged from another window is drawn; a plain tap
            // brings nothing.
            const QDString text = DroppedText(this);
            if (!text.IsEmpty()) {
                DropText(text);
                return 0;
            }
            return QDModuleWindow::Message(m);
        }
        return OnMouse(m);
    case 16:
        dropMode = 0;
        return QDModuleWindow::Message(m);
    case 17:
        dropMode = 1;
        return QDModuleWindow::Message(m);
    case kMessageFunctionsChanged:
        CloseEvent();
        return QDModuleWindow::Message(m);
    case MsgKeyDown: {
        const unsigned short key = m.data;
        if (mode == ModeNormal) {
            if (key == 'x' || key == 0xEDB8) {
                SetView(90, 0);
                return 0;
            }
            if (key == 'y' || key == 0xEDB9) {
                SetView(90, 90);
                return 0;
            }
            if (key == 'z' || key == 0xEDBA) {
                SetView(0, -90);
                return 0;
            }
            if (key == '+') {
                Zoom(-1);
                return 0;
            }
            if (key == '-') {
                Zoom(1);
                return 0;
            }
        }
        if (key == '=')
            CycleAxisAndLabels();
        return OnKey(m);
    }
    case 3841:
        if (m.data == 1907 || m.data == 1909 || m.data == 1910 || m.data == 1911) {
            if (m.data != 1911 && bitmapWindow)
                bitmapWindow->UpdateButton();
            if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
                bar->UpdateStatus();
            RedrawCheck();
        } else if (m.data == 1904 || m.data == 1905) {
            RedrawCheck();
        }
        return 0;
    default:
        break;
    }
    if (m.type >= 136 && (m.type - 136) % 16 == 0) {
        const unsigned short id = static_cast<unsigned short>((m.type - 136) / 16);
        switch (id) {
        case 203:
        case 209:
            ReplaceModuleWindow(static_cast<short>(id), nullptr, 1, false);
            return 0;
        case 3004:
        case 1905:
            if (RunViewWindowDialog(0, 1) == 1002)
                Redraw3D(3121);
            return 0;
        case 1914:
            ClearAllCommand();
            return 0;
        case 2500:
            if (auto* prompt = dynamic_cast<OBCDPrompt*>(m.source)) {
                SetFormula(prompt->DataGet15());
            }
            return 0;
        case 3008:
            if (FunctionShown()) {
                CloseEvent();
                mode = ModeTrace;
                Trace();
                if (bitmapWindow)
                    bitmapWindow->Draw();
            }
            return 0;
        case 3014:
        case 3121:
            Redraw3D(id);
            return 0;
        case 3101:
            zoom = 32;
            Redraw3D(3101);
            return 0;
        case 3021:
            SketchTextCommand();
            return 0;
        case 3037:
            Zoom(-1);
            return 0;
        case 3038:
            Zoom(1);
            return 0;
        case 3045:
            if (FunctionShown()) {
                CloseEvent();
                theta = gb_theta;
                phi = gb_fai;
                zoom = 32;
            }
            DispGraph();
            UpdateViewWindow();
            return 0;
        case 3052:
            SetView(90, 0);
            return 0;
        case 3053:
            SetView(90, 90);
            return 0;
        case 3054:
            SetView(0, -90);
            return 0;
        case 3055:
        case 3056:
        case 3057:
        case 3058:
            if (FunctionShown()) {
                CloseEvent();
                Rotate(id);
            }
            return 0;
        case 3068: {
            if (!FunctionShown())
                return 0;
            obcd p{}, q{};
            if (ValueDialog(0, p, q) == 1002) {
                AddPrompt(GetLangText(816));
                mode = ModeZCal;
                Z_Cal(p, q);
                if (bitmapWindow)
                    bitmapWindow->Draw();
            }
            return 0;
        }
        case 3212:
            CycleAxisAndLabels();
            return 0;
        case 3087:
        case 3088:
            PictureCommand(id == 3087);
            return 0;
        default:
            break;
        }
    }
    return QDModuleWindow::Message(m);
}
