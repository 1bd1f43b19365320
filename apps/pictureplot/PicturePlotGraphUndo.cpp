// One level of undo for the picture plot's graph window, which is its own
// undo item: each undo swaps the saved state with the present one, so that
// undoing again redoes. It covers the curves over the points (with the
// graph's view), a replaced calculated graph, and a point's dragged value.
// Also delete, copy, cut and paste of the graph's selection, and drops.
#include "apps/charts/CGRegressionFunction.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GeomFactory.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "core/QDClipboard.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr unsigned short kUndoActivation = 3885, kAskDragObject = 3854;
constexpr int kUndoCurves = 2, kUndoWholeGraph = 1;

// The window being dragged from, or null without a drag.
KitThing* DropSource(KitThing* target) {
    KitPresentationManager* pm = KitThing::Presentation();
    KitThing* source = pm ? pm->GetDragObject() : nullptr;
    return source && source != target ? source : nullptr;
}

// What the drag source hands over (owned by the slot).
void AskDragSource(KitThing* source, KitThing* self, QDDragAndDropObject& slot) {
    KitMessage request(kAskDragObject, source, self);
    request.pointer = &slot;
    source->Message(request);
}

} // namespace

PCalcGraphData PicturePlotGraphModuleWindow::GetGraphData() {
    PPCalcGraph* g = GetCalcGraph();
    return g && g->data ? g->data->UnderlyingData() : PCalcGraphData();
}

void PicturePlotGraphModuleWindow::SaveStateForUndo(int kind) {
    CalcBusyDispON();
    undoKind = kind;
    PPCalcGraph* g = GetCalcGraph();
    objects.do_permanent_deletions(nullptr);
    objects.save_state_for_undo();
    if (g) {
        g->SaveStateForUndo();
        SetGraphViewDescription(g);
    }
    delete undoGraph;
    undoGraph = kind == kUndoWholeGraph && g ? g->clone() : nullptr;
}

void PicturePlotGraphModuleWindow::Undo() {
    PPCalcGraph* g = GetCalcGraph();
    if (undoKind != 6 && g) {
        SetGraphViewDescription(g);
        objects.undo();
        g->Undo();
        if (undoGraph) {
            Graph* current = g->clone();
            Graph* restored = undoGraph;
            undoGraph = nullptr;
            SetGraph(restored);
            g = GetCalcGraph();
            if (g) {
                g->ResetDataShiftSettings();
                if (PCalcGraphData u = g->data ? g->data->UnderlyingData() : PCalcGraphData())
                    u->RestorePrescaledUnMatchData(true);
            }
            undoGraph = current;
            if (g && geomWindow) {
                geomWindow->graphStyle = g->view.graphStyle;
                geomWindow->UpdateStyle();
                geomWindow->Zoom(s_region(g->view.xMin, g->view.yMin, g->view.xMax, g->view.yMax));
            }
        }
        ClearSelection();
        CloseEvent(0, false, false);
        UpdateMenu();
        SetPointerStatus(QDString());
        if (QDDocument* d = GetDocument()) d->OnChangedData(this);
        UpdateDocumentFromWindow();
        FullRedraw();
    }
    if (undoKind == 6) UndoFadeLevel();
    ActivateUndo();
}

void PicturePlotGraphModuleWindow::ActivateUndo() {
    if (mainFrame && mainFrame->ActiveWindow() != this) mainFrame->ShowWindow(this, true);
    if (mainFrame) mainFrame->SetUndoWindow(this);
    QDUndoThing::ActivateUndo();
}

void PicturePlotGraphModuleWindow::PushActivateUndo() {
    KitMessage m(kUndoActivation, this, this);
    if (KitMessageQueue* q = MessageQueue()) q->Push(&m);
}

// ---- delete, clear, copy and paste -------------------------------------------------------

void PicturePlotGraphModuleWindow::OnDelete() {
    PPCalcGraph* g = GetCalcGraph();
    if (!g) return;
    SaveStateForUndo(kUndoCurves);
    g->SetCurrentSelection(selection.Get());
    g->DeleteSelection();
    ClearSelection();
    UpdateDocumentFromWindow();
    ActivateUndo();
    FullRedraw();
}

void PicturePlotGraphModuleWindow::OnClear() {
    PPCalcGraph* g = GetCalcGraph();
    if (!g || objects.count_live() == 0) return;
    g->RemoveRegressions();
    ClearSelection();
    // Saved after the removal: clearing the curves cannot be undone.
    SaveStateForUndo(kUndoCurves);
    UpdateDocumentFromWindow();
    FullRedraw();
}

void PicturePlotGraphModuleWindow::OnCopy() {
    PPCalcGraph* g = GetCalcGraph();
    if (!g || !mainFrame) return;
    g->SetCurrentSelection(selection.Get());
    if (QDClipboard* item = g->CopySelection()) mainFrame->SetClipboard(item);
}

void PicturePlotGraphModuleWindow::OnCut() {
    OnCopy();
    OnDelete();
}

void PicturePlotGraphModuleWindow::OnPaste() {
    if (application && application->mode == 1) return;
    PPCalcGraph* g = GetCalcGraph();
    if (g && g->AcceptsPaste() && mainFrame && mainFrame->GetClipboard()) PasteClipboard(mainFrame->GetClipboard());
}

void PicturePlotGraphModuleWindow::PasteClipboard(QDClipboard* clipboard) {
    PPCalcGraph* g = GetCalcGraph();
    QDString text;
    if (!g || !clipboard || !clipboard->FormatIsAvailable(QDClipboard::FormatText) || !clipboard->AsString(text))
        return;
    const char* typed = text.Text();
    if (*typed == '=') ++typed;
    GeomFactory factory(typed, true, false);
    gobject* made = factory.CreateObject();
    // The built object only tells what the text is; it goes in every case.
    SCGObject discarded(made);
    auto* f = dynamic_cast<gfunction*>(made);
    if (!f || made->type() != gtype::kFunction) return;
    SaveStateForUndo(kUndoCurves);
    g->AddFunction(new CGScaledFunction(f->AsString(), GetGraphData()));
    FullRedraw();
    ActivateUndo();
}

// ---- drops -------------------------------------------------------------------------------

bool PicturePlotGraphModuleWindow::HaveDrop() {
    PPCalcGraph* g = GetCalcGraph();
    KitThing* source = DropSource(this);
    if (!g || !g->AcceptsPaste() || !source) return false;
    QDDragAndDropObject probe;
    AskDragSource(source, this, probe);
    return probe.clipboard != nullptr;
}

int PicturePlotGraphModuleWindow::DoDrop(QDPoint) {
    PPCalcGraph* g = GetCalcGraph();
    KitThing* source = DropSource(this);
    if (!g || !g->AcceptsPaste() || !source) return 0;
    QDDragAndDropObject slot;
    AskDragSource(source, this, slot);
    if (slot.clipboard) PasteClipboard(slot.clipboard);
    return 0;
}
