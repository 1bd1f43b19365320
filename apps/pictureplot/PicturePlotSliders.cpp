// The variable slider of the picture plot's graph window: the Graph
// Editor's Dynamic opens it over the graph; it changes a variable of the
// functions py1..py5 and their curves follow; it can run up and down twice
// by itself. The Graph Editor command itself is here too.
#include <cstring>

#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph-app/SliderRecords.h"
#include "apps/graph/GraphBcd.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPGraphDialog.h"
#include "apps/pictureplot/PPGraphFunctions.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/PicturePlotStatusBar.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "kernel/solve/SolveNumbers.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "numbers/CalArith.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

// Lets a slider drive a variable used by the plotted functions, and rebuilds their curves whenever
// it moves. Slider messages arrive in OnVariableSliderMessage, which closes the slider, refreshes
// the curves or starts the animation. While animating, each timer tick steps the value through
// ModifySlider until the passes run out. The methods share modifySlider, which is null when no
// slider exists, and the animation state. The Graph Editor command rebuilds the same curves from
// the record its dialog returns.
constexpr int kAnimationPasses = 2;
constexpr int kAnimationPeriod = 9;
constexpr unsigned char kSliderSheetModule = 244;
constexpr int kFunctionCurve = 13;
constexpr unsigned short kKeypadCommand = 872;

} // namespace

// ---- the variable slider -----------------------------------------------------------------

int PicturePlotGraphModuleWindow::OpenVariableSlider() {
    // Must come before the old slider is deleted: it stops the timer and clears that slider's busy
    // mark.
    StopSliderModifyAnimation();
    if (modifySlider) {
        if (modifySlider->shown) {
            KitMessage hide(QDFloatSliderWindowMain::MsgSliderHide, modifySlider, this, 0);
            modifySlider->Message(hide);
        }
        delete modifySlider;
        modifySlider = nullptr;
    }
    int error = 0;
    auto* slider = new QDFloatSliderWindowMain(fullRect, this, SliderKindGraph, 0, error, QDString());
    // The constructor reports failure through error. modifySlider is set only after this check, so
    // a failed open leaves it null.
    if (error != 0) {
        delete slider;
        return error;
    }
    modifySlider = slider;
    if (auto* bar = dynamic_cast<PicturePlotStatusBar*>(statusBar)) bar->SetTextField(PicturePlotStatusBar::kSliderField, "");
    if (mainFrame && QDKeyboardInstance::IsKeypadOn()) {
        KitMessage keypad(kKeypadCommand, mainFrame, this, 0);
        mainFrame->Message(keypad);
        if (pGraphEditorDlg)
            if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(pGraphEditorDlg);
    }
    slider->Show(true);
    slider->shown = 1;
    skipRedraw = 1;
    return 0;
}

// With step set, moves the current record's value one step and stores it; otherwise only rebuilds
// the curves from the values as they stand.
void PicturePlotGraphModuleWindow::ModifySlider(bool step) {
    QDFloatSliderWindowMain* slider = modifySlider;
    if (!slider) return;
    if (step) {
        using namespace graphbcd;
        SLIDER_DATA record;
        // current counts from 1, the records from 0.
        const int index = slider->current - 1;
        if (slider->ReadRecord(index, record) == 0) {
            obcd value = record.value;
            if (animationUp) {
                Cal_add_OBC(&value, &record.step);
                // Only a value past the limit turns the run round, so an exact hit on a limit
                // shows for two ticks. From 0 with limits 0 and 1 and step 0.5, the ticks give
                // 0.5, 1, 1 (turning), 0.5, 0, 0, and the last one ends a pass.
                if (ksolve::gt(value, record.max)) {
                    value = record.max;
                    animationUp = 0;
                }
            } else {
                Cal_sub_OBC(&value, &record.step);
                if (ksolve::lt(value, record.min)) {
                    value = record.min;
                    animationUp = 1;
                    --animationPasses;
                }
            }
            record.value = value;
            char folder[9] = {};
            BMCSGetCurrentFolder(folder, nullptr, nullptr);
            // The ninth byte stays zero, so a name filling all eight bytes is still terminated.
            char name[9] = {};
            std::memcpy(name, record.name, 8);
            // The variable must be stored before the curves are remade below, or they would be
            // drawn with the previous value. The slider's record gets the same value, so the next
            // tick continues from it.
            ClibWriteValOBCD(folder, name, &record.value);
            slider->WriteRecord(index, record);
        }
    }
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    PPCalcGraph* g = GetCalcGraph();
    if (objects.count_live() > 0) {
        // The old curves go before the undo state is saved and before new ones are made, so they
        // don't pile up with each step.
        if (g) g->RemoveRegressions();
        ClearSelection();
        SaveStateForUndo(2);
        UpdateDocumentFromWindow();
        FullRedraw();
    }
    for (int n = 1; n <= ppgraph::kFunctions; ++n) {
        unsigned char* text = nullptr;
        unsigned char* second = nullptr;
        _GRAPHTYPE type{};
        PPGetMCSGraph(n, text, second, type);
        // Functions count from 1 and their objects from 0, so py1 uses functions[0]. Unchecked
        // functions get no curve.
        if (type.checked && graphObjects) MakeRegression(kFunctionCurve, graphObjects->functions[n - 1], n);
    }
    if (s) s->EndDraw();
    if (step && slider->IsVisible()) slider->Draw();
}

// The first sweep goes up from the current value, and a pass is counted only on passing the lower
// limit. Two passes therefore mean reaching the bottom twice.
void PicturePlotGraphModuleWindow::StartSliderModifyAnimation() {
    animationPasses = kAnimationPasses;
    animationUp = 1;
    if (KitMessageQueue* q = MessageQueue()) q->SetTimer(this, kAnimationTimer, kAnimationPeriod, kAnimationPeriod);
    if (modifySlider) modifySlider->busy = 1;
    animating = 1;
}

// ModifySlider may use up the last pass, so the count is tested again afterwards and the timer
// stops within the same tick. The first test ignores a tick that arrives once the run is over.
void PicturePlotGraphModuleWindow::OnSliderAnimationTimer() {
    if (animationPasses == 0) return;
    if (auto* bar = mainFrame ? dynamic_cast<KitMenuBar*>(mainFrame->menuBar) : nullptr) bar->CloseSiblings(nullptr);
    ModifySlider(true);
    if (animationPasses == 0) StopSliderModifyAnimation();
}

// Does nothing unless an animation is running, so callers needn't check first. A nonzero error is
// shown last, after the graph is redrawn and the document updated.
void PicturePlotGraphModuleWindow::StopSliderModifyAnimation(int error) {
    if (!animating) return;
    animationPasses = 0;
    animating = 0;
    if (KitMessageQueue* q = MessageQueue()) q->KillTimer(this, kAnimationTimer);
    if (modifySlider) modifySlider->busy = 0;
    FullRedraw();
    UpdateDocumentFromWindow();
    if (error) ErrWin(error, 0);
}

// Focus moves away first, while the slider still exists, to the active window if it is of the
// slider's sheet module type, else to the geometry window. The animation is stopped next, since
// that still writes to the slider, and only then is it hidden and deleted.
void PicturePlotGraphModuleWindow::SliderClose(bool giveFocusBack) {
    if (modifySlider && giveFocusBack) {
        if (KitPresentationManager* pm = Presentation()) {
            QDModuleWindow* active = mainFrame ? mainFrame->ActiveWindow() : nullptr;
            if (active && active->ModuleType() == kSliderSheetModule) pm->MoveFocusTree(active);
            else if (geomWindow) pm->MoveFocusTree(geomWindow);
        }
        cursorState = 0;
    }
    StopSliderModifyAnimation();
    if (modifySlider) {
        KitMessage hide(QDFloatSliderWindowMain::MsgSliderHide, modifySlider, this, 0);
        modifySlider->Message(hide);
        // A slider running a dialog of its own keeps itself.
        if (!modifySlider->nestedRun) {
            delete modifySlider;
            modifySlider = nullptr;
        }
    }
    if (statusBar && statusBar->IsVisible()) {
        statusBar->SetTextField(PicturePlotStatusBar::kSliderField, "");
        statusBar->Draw();
    }
}

// Only sends the message; the slider object and any running animation are left as they are.
void PicturePlotGraphModuleWindow::HideSliderWindow(bool hide) {
    if (!modifySlider) return;
    KitMessage m(QDFloatSliderWindowMain::MsgSliderHide, modifySlider, this, hide ? 1 : 0);
    modifySlider->Message(m);
}

// Returns true when the message was one of the slider's, with answer set to 0 in either case.
bool PicturePlotGraphModuleWindow::OnVariableSliderMessage(const KitMessage& m, unsigned short& answer) {
    answer = 0;
    switch (m.type) {
    case QDFloatSliderWindowMain::MsgSliderClosed:
        SliderClose(true);
        // SliderClose resets this only when a slider exists, so it is repeated here for the case
        // where none does.
        cursorState = 0;
        return true;
    case 72: SliderClose(true); return true;
    case 76: ModifySlider(false); return true;
    case QDFloatSliderWindowMain::MsgOwnAnimation: StartSliderModifyAnimation(); return true;
    default: return false;
    }
}

// ---- the Graph Editor --------------------------------------------------------------------

PPGraphObjects* PicturePlotGraphModuleWindow::CreateGraph(int editorMode) {
    ClearStatusBar(true);
    PPGraphObjects* record = OnPPGraphDialog(editorMode, cursorState);
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    // A null record means the dialog gave no new functions, and the present curves stay.
    if (record) {
        if (PPCalcGraph* g = GetCalcGraph()) g->RemoveRegressions();
        for (int n = 1; n <= ppgraph::kFunctions; ++n) {
            unsigned char* text = nullptr;
            unsigned char* second = nullptr;
            _GRAPHTYPE type{};
            PPGetMCSGraph(n, text, second, type);
            // Uses the new record, not graphObjects, because the caller stores the result there
            // only after this method returns.
            if (type.checked) MakeRegression(kFunctionCurve, record->functions[n - 1], n);
        }
        FullRedraw();
    }
    UpdateStatusFromSelection(true);
    CloseEvent(0, false, false);
    if (s) s->EndDraw();
    return record;
}

void PicturePlotGraphModuleWindow::OnGraphEditorCommand() {
    delete graphObjects;
    // The window owns this record and deletes it at the next command. It may be null, which
    // ModifySlider checks before making curves.
    graphObjects = CreateGraph(17);
    SetLockedButton(0);
}
