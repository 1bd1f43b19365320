// Dynamic Graph: the graph window's variable-slider window. The command
// opens it over the drawn functions; while it is open the window's keys go
// to it, and a slider change redraws the graph.
#include "apps/graph-app/ConicSliderText.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph/GraphConicsHooks.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphSheetFlags.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr unsigned short kKeyRedraw = 38;
constexpr unsigned short kKeyMinimise = 41;
constexpr unsigned short kKeyRestore = 44;
constexpr unsigned short kMsgSliderClosed = 70;
constexpr unsigned short kMsgSliderDestroyed = 72;
constexpr unsigned short kMsgOwnAnimation = 77;
constexpr unsigned short kDynamicDrawCommand = 3097;

// Gives null for a null pointer and for a window of another class, so callers need one test only.
QDFloatSliderWindowMain* SliderOf(KitThing* t) { return dynamic_cast<QDFloatSliderWindowMain*>(t); }

} // namespace

// The record is looked at only if it could be read; a failed read counts as closed.
bool GraphWindow::SliderReopens() {
    SLIDER_INFO info;
    return MCSGetSliderInfo(kSliderInfoRecord, &info) == 0 && info.open != 0;
}

// Returns the engine's error, 0 on success. A failure clears lastCommand along with the screen, so
// the drawing that failed is not kept as the one to repeat.
int GraphWindow::RedrawForSlider() {
    // The conics window draws its conic again with the slider's values.
    const int r = windowKind == 3001 ? GraphConicsDraw(*drawEngine, true, nullptr) : drawEngine->MCSGraphDraw();
    if (r != 0) {
        lastCommand = 0;
        drawEngine->ClearScreen();
        CloseEvent(0, true, false, false);
    }
    return r;
}

// Opens a new slider window or, if one is already in use, just redraws the graph. The answer is 0
// on every path, so callers learn nothing about errors from it.
unsigned short GraphWindow::DynamicGraph(bool keepOpen) {
    QDMainFrame* frame = GetMainFrame();
    if (!frame || !frame->BaseWindow())
        return 0;
    QDModuleWindow* active = frame->ActiveWindow();
    QDModuleWindow* other = frame->OtherWindow(active);
    // The focus moves only when the graph is the window beside the active one.
    if (other == this)
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(this);
    // A slider window already open over the graph (its own dialog may be
    // running from it) stays: only the graph is drawn again.
    if (QDFloatSliderWindowMain* running = SliderOf(sliderWindow);
        running && (running->nestedRun || (keepOpen && sliderShown && penMode == SliderMode))) {
        // Leaving here keeps the slider from being deleted further down while its own dialog may
        // still be running from it.
        lastCommand = kDynamicDrawCommand;
        RedrawForSlider();
        return 0;
    }
    // Beside the conics editor the slider varies the conic it holds.
    const int besideType = other == this ? (active ? active->ModuleType() : kModuleType)
                                         : (other ? other->ModuleType() : 0);
    QDString conicText;
    // With the graph active and nothing beside it the type is 0, and windowKind stays as it was.
    if (besideType == 211) {
        conicText = ConicEditorText(frame->GetModuleOfType(211));
        if (const int e = StoreConicSliderText(conicText))
            ErrWin(e, 0);
        // This also makes RedrawForSlider choose the conics drawing instead of the function
        // graphs.
        windowKind = 3001;
    }
    const bool conics = windowKind == 3001;
    const short kind = conics ? SliderKindConics : SliderKindGraph;
    const short sheet = conics ? 0 : static_cast<short>(Sheet());
    // A slider that is no longer wanted is told to hide if it was shown, then deleted. Pointer and
    // flag are reset together so that neither refers to the old window.
    if (sliderWindow) {
        if (sliderShown) {
            KitMessage hide(QDFloatSliderWindowMain::MsgSliderHide, sliderWindow, this, 0);
            sliderWindow->Message(hide);
        }
        delete sliderWindow;
        sliderWindow = nullptr;
        sliderShown = 0;
    }
    int error = 0;
    auto* slider = new QDFloatSliderWindowMain(fullRect, this, kind, sheet, error, conicText);
    // Stored before the error is tested, because the failure path closes the slider through
    // SliderClose, which is not handed the pointer.
    sliderWindow = slider;
    if (error != 0) {
        SliderClose(true);
        // A declined slider is no error for the user and closes without a message.
        if (error != QDFloatSliderWindowMain::kErrorDeclined)
            ErrWin(error, 0);
        return 0;
    }
    if (GraphStatusBar* bar = Bar())
        bar->SliderStatusBar(0);
    CloseEvent(0, true, false, false);
    slider->Show(true);
    sliderShown = 1;
    penMode = SliderMode;
    // Must be set before the redraw, which resets it to 0 on failure; setting it afterwards would
    // hide that.
    lastCommand = kDynamicDrawCommand;
    if (RedrawForSlider() != 0)
        CloseEvent(1, true, false, false);
    return 0;
}

// Returns whether the message was one of the slider's; the answer is 0 in each case.
bool GraphWindow::SliderMessage(const KitMessage& m, unsigned short* answer) {
    *answer = 0;
    switch (m.type) {
    case kMsgSliderClosed:
        // A closing message without a slider is accepted but changes neither focus nor pen mode.
        if (sliderWindow) {
            if (QDMainFrame* frame = GetMainFrame())
                if (KitPresentationManager* pm = Presentation())
                    pm->MoveFocusTree(frame);
            SliderClose(true);
            penMode = RestingMode();
        }
        return true;
    case kMsgSliderDestroyed:
        // A dialog opening from the slider window itself leaves it.
        if (QDFloatSliderWindowMain* slider = SliderOf(sliderWindow); slider && slider->nestedRun)
            return true;
        // The pen mode changes only if a slider was there; the close call runs either way.
        if (sliderWindow)
            penMode = PanWait;
        SliderClose(true);
        return true;
    case kMsgOwnAnimation:
        // The graph engine's own Modify mode is not there: the slider
        // steps and the graph follows each step.
        if (QDFloatSliderWindowMain* slider = SliderOf(sliderWindow))
            slider->RunOwnAnimation([this] { RedrawForSlider(); });
        return true;
    default:
        return false;
    }
}

// Shows the existing slider again instead of building a new one; without a slider, or with one
// already on display, nothing happens.
void GraphWindow::RestoreSlider() {
    QDFloatSliderWindowMain* slider = SliderOf(sliderWindow);
    if (!slider || slider->inPresentation)
        return;
    if (GraphStatusBar* bar = Bar())
        bar->SliderStatusBar(0);
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(this);
    slider->Show(true);
    sliderShown = 1;
    penMode = SliderMode;
}

unsigned short GraphWindow::SliderKey(const KitMessage& m) {
    QDFloatSliderWindowMain* slider = SliderOf(sliderWindow);
    const unsigned short key = m.data;
    // A slider that is off the display takes only the restore key; other keys go on as if there
    // were none.
    if (!slider || (!slider->inPresentation && key != kKeyRestore))
        return PassKeyOn(m);
    const bool handled = slider->OnKey(m);
    penMode = BusyMode;
    // OnKey may have closed the slider, so the old pointer is only compared here and not used
    // again. A redraw that fails returns the pen to its resting mode.
    if (sliderWindow == slider && handled && key == kKeyRedraw && RedrawForSlider() != 0) {
        penMode = RestingMode();
    } else if (key != kKeyMinimise || sliderWindow) {
        penMode = SliderMode;
    }
    // The whole client area is repainted because the key may have changed both the slider and the
    // graph behind it.
    if (KitScreen* screen = Screen())
        screen->Invalidate(clientRect);
    Draw();
    return handled ? 0 : PassKeyOn(m);
}
