/*
 * Runs the geometry window, which shows a GeometryDocument through a GeomWindow view and passes
 * pen input, commands and files between them. Pen positions become world coordinates in ToWorld,
 * the document builds the objects, and FinishCreation redraws, reports the change and offers Undo.
 * A new document must go through OnNewDocument, which hooks up the engine's transform handler,
 * gives the view a graph and applies the stored view. The visible region is kept in both view and
 * document, and OnGeometryTransformed and Save copy it back. SaveLast writes the drawing that
 * OpenLast reads at a later start.
 */
#include "apps/geometry/GeometryModuleWindow.h"

#include "apps/geometry-engine/GeometryTransformHandler.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry/GeomTableDocument.h"
#include "apps/geometry/GeomTableModuleWindow.h"
#include "apps/geometry/GeometryCreationModes.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryFileHooks.h"
#include "apps/geometry/GeometryModuleFactory.h"
#include "apps/geometry-objects/Animation.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graphics/DataSets.h"
#include "apps/geometry-objects/GeometryView.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/McsFolderNames.h"
#include "core/streams/QDMCSFiles.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

// The storage dialog's Open and Save buttons, and its title ("Geometry").
constexpr unsigned short kOpenButton = 1002, kSaveButton = 1006;
constexpr int kFileDialogTitle = 9;

// Tells the window every transformation applied to its whole drawing.
class WindowTransformHandler : public GeometryTransformHandler {
public:
    explicit WindowTransformHandler(GeometryModuleWindow* w) : window(w) {}
    void TransformApplied(const transform& t) override { window->OnGeometryTransformed(t); }

private:
    // Not owned. The engine can call through this pointer, so the window takes the handler off the
    // engine in its destructor and when it changes documents.
    GeometryModuleWindow* window;
};

// The world distance of n pixels of the view.
SCReal Pixels(const SCWorldWindow* w, int n) {
    // Divides by the horizontal scale: at 10 pixels per unit, 5 pixels are 0.5 units. A scale that
    // is not finite gives a default SCReal instead of a division.
    return w->xPixelsPerUnit.IsFinite() ? plane::Int(n) / w->xPixelsPerUnit : SCReal();
}

} // namespace

GeometryModuleWindow::GeometryModuleWindow(KitRect rect, QDMainFrame* frame, QDDocument* doc, bool lastState)
    : QDModuleWindow(rect, nullptr, doc, frame),
      lastStateName("GSave"),
      lastStateFolder(CONST_MCS_SYSTEM_FOLDER_NAME),
      noLastState(!lastState) {
    // A window opened without a document gets an empty drawing. If a document of another class was
    // passed, Document() is null and the set-up below is skipped.
    if (!GetDocument()) document.SetObject(new GeometryDocument);
    type = kModuleType;
    KitRect inner = fullRect;
    inner -= 1;
    view = new GeomWindow(inner, 1, 1);
    Add(view, 0);
    if (Document()) {
        Document()->engine.reset_caches();
        OnNewDocument();
    }
    view->SetMode(NewSelectMode(CmdSelect));
}

GeometryModuleWindow::~GeometryModuleWindow() {
    if (KitMessageQueue* q = MessageQueue()) {
        q->KillTimer(this, kAnimationTimer);
        q->KillTimer(this, kSliderTimer);
    }
    // Must come before the flag is set, because SaveLast returns at once when lastStateSaved is
    // true. The test keeps an already saved state from being written twice.
    if (!lastStateSaved) SaveLast();
    lastStateSaved = true;
    if (GeometryDocument* d = Document()) d->engine.set_transform_handler(nullptr);
    // The slider window leaves the screen with its owner.
    if (sliderWindow) sliderWindow->Show(false);
    delete sliderWindow;
    sliderWindow = nullptr;
    DeleteAnimationControls();
}

// Null when there is no document or it is not a drawing, which is why the methods here test the
// result before use.
GeometryDocument* GeometryModuleWindow::Document() const { return dynamic_cast<GeometryDocument*>(GetDocument()); }

void GeometryModuleWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    if (view) {
        KitRect inner = fullRect;
        inner -= 1;
        view->Resize(inner);
    }
    // The toolbar's strip takes the new width too.
    ModifyUIForAnimation();
}

void GeometryModuleWindow::OnNewDocument() {
    // Timers started for the previous drawing must not fire on the new one.
    if (KitMessageQueue* q = MessageQueue()) {
        q->KillTimer(this, kAnimationTimer);
        q->KillTimer(this, kSliderTimer);
    }
    GeometryDocument* d = Document();
    if (!d || !view) return;
    // The present flags are saved before the document's own replace them, so that
    // OnRemoveFromFrame can restore them.
    d->SaveGeometryFlags(false);
    d->DocumentToFlags();
    d->engine.set_transform_handler(new WindowTransformHandler(this));
    auto* g = new GeometryView(&d->engine.display_list);
    g->SetFlag(0x10, true);
    view->SetGraph(g);
    // Comes after SetGraph, since SetViewParameters does nothing while the view has no graph.
    SetViewParameters();
}

// Carries style and region from the document to the view; Save carries them the other way.
void GeometryModuleWindow::SetViewParameters() {
    GeometryDocument* d = Document();
    if (!d || !view || !view->graph) return;
    view->graphStyle = d->view_style;
    view->UpdateStyle();
    view->Zoom(d->view_window);
}

int GeometryModuleWindow::OnGeometryTransformed(const transform& t) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow || !view->graph) return 0;
    // The mapping follows the graph's region when the view is drawn; it is
    // brought up to date here so that a view not drawn yet maps the same.
    view->graph->AdjustMapping(*view->worldWindow);
    const s_region w = view->worldWindow->world;
    // The corners of the visible region go through the same map as the drawing, so the picture
    // keeps its place on the screen. Doubling all coordinates turns a view of -5 to 5 into -10 to
    // 10.
    const s_region scaled(t * s_point(w.xmin, w.ymin), t * s_point(w.xmax, w.ymax));
    // A view the window cannot take (a drawing scaled up a millionfold)
    // gives way to one fitted to the drawing, which stays in sight; a
    // drawing past what a fit can show is out of reach, and the value
    // that scaled it is taken back.
    s_region box;
    const bool boxed = d->engine.display_list.has_bounding_box(box, false, true);
    if (GeomWindow::CanShow(scaled)) view->Zoom(scaled);
    else if (boxed) view->OnZoomRestore();
    if (boxed && !GeometryView::CanFit(box)) view->worldWindow->overflow = 1;
    view->graph->AdjustMapping(*view->worldWindow);
    const s_region& now = view->worldWindow->world;
    // The region is read back from the window instead of copied from scaled, because the view may
    // have been fitted to the drawing or adjusted. The document thus stores what is really shown.
    d->view_window = s_region(now.xmin, now.ymin, now.xmax, now.ymax);
    d->view_window.valid = now.valid;
    return now.valid;
}

void GeometryModuleWindow::SetDocument(QDDocument* doc) {
    // A document this window lets go of no longer reports to it.
    if (GeometryDocument* old = Document(); old && old != doc) old->engine.set_transform_handler(nullptr);
    // This can release the old document, so its handler had to be removed first, while the pointer
    // was still good. OnNewDocument then connects the new document.
    document.SetObject(doc);
    OnNewDocument();
}

// With a parent, the view is set again from the document and redrawn at once. Without one, it is
// only marked dirty and its area invalidated, to be drawn later.
void GeometryModuleWindow::OnDataChanged() {
    if (parent) {
        SetViewParameters();
        ModifyUIForAnimation();
        FullRedraw();
    } else if (view) {
        view->SetDirtyFlag();
        if (KitScreen* screen = Screen()) screen->Invalidate(clientRect);
    }
}

// The view is marked dirty and the area invalidated before Redraw, so that the redraw finds both.
// A window with no parent skips the drawing itself.
void GeometryModuleWindow::FullRedraw() {
    CalcBusyDispON();
    if (view) view->SetDirtyFlag();
    if (KitScreen* s = Screen()) s->Invalidate(clientRect);
    if (parent) Redraw();
    // What the window shows now is main memory's latest.
    ClibReDrawCheck(kModuleType);
    UpdatePropertiesMenu();
}

void GeometryModuleWindow::SaveStateForUndo() {
    if (GeometryDocument* d = Document()) d->SaveStateForUndo();
}

void GeometryModuleWindow::Undo() {
    GeometryDocument* d = Document();
    if (!d) return;
    d->Undo();
    d->OnChangedData(this);
    // The step back can change which objects exist and are selected, so the typed selection is
    // found again before the measure button, the measurement box and the status bar are updated
    // from it.
    d->FindCurrentSelection();
    d->engine.reset_caches();
    FullRedraw();
    UpdateMeasureButton();
    UpdateEditDisplay(false);
    UpdateStatusFromSelection();
    d->OnChangedData(this);
}

void GeometryModuleWindow::Release() {
    if (GeometryDocument* d = Document()) {
        // Taken first, so that the kept state is the one from before the hot links are updated.
        d->SaveStateForUndo();
        d->UpdateHotLinks();
    }
}

void GeometryModuleWindow::ActivateUndo() {
    if (!mainFrame) return;
    // Undo is offered for this window, so it is made the active one first. Without a frame nothing
    // is offered.
    if (mainFrame->ActiveWindow() != this) mainFrame->ShowWindow(this, true);
    QDUndoThing::ActivateUndo();
}

// Posts a message to this window instead of calling ActivateUndo directly, so the offer is made
// when the queue delivers it.
void GeometryModuleWindow::PushActivateUndo() {
    if (KitMessageQueue* q = MessageQueue()) {
        KitMessage m(kActivateUndo, this, this);
        q->Push(&m);
    }
}

void GeometryModuleWindow::OnAddToFrame() {
    if (GeometryDocument* d = Document()) {
        // OnRemoveFromFrame gave the earlier flags back, so a window that returns to the frame
        // must save them and apply its document's again.
        d->SaveGeometryFlags(false);
        d->DocumentToFlags();
    }
    QDModuleWindow::OnAddToFrame();
    UpdateMenu();
    UpdatePropertiesMenu();
    UpdateMeasurementMenu(measureSelectButton);
}

void GeometryModuleWindow::OnRemoveFromFrame() {
    if (GeometryDocument* d = Document()) d->RestoreGeometryFlags();
    DeleteAnimationControls();
    QDModuleWindow::OnRemoveFromFrame();
    // The toolbar went with the frame's strip; a later AddUI builds it anew.
    geometryModeButton = drawModeButton = constructionModeButton = specialFiguresModeButton = nullptr;
    measureSelectButton = nullptr;
    styleButton = nullptr;
    lockButton = nullptr;
    measurementBox = nullptr;
    animationButton = nullptr;
}

// ---- the list of a measurement over the animation

namespace {

// Runs the animation once from its start, calling sample at every step,
// and puts the animated points back.
template <typename Sample>
void SampleRun(animation* a, constraint_engine& engine, Sample sample) {
    a->initialize(&engine);
    // The loop below ends only when increment returns false, so the run is set to a single pass.
    a->style = ANIMATE_ONCE;
    // The sample comes before the increment, so the starting position is included; this is why
    // DoList makes room for one value more than the number of steps.
    do {
        engine.resolve_constraints();
        sample();
    } while (a->increment());
    // The points go back first and the constraints are resolved after, so that the objects
    // depending on them return to their places too.
    a->restore_initial_t();
    engine.resolve_constraints();
}

} // namespace

void GeometryModuleWindow::GetScalarDataSet(animation* a, GeometrySelection* selection, SimpleDataSet& set) {
    GeometryDocument* d = Document();
    if (!d || !a || !selection) return;
    // Read once before the run, so that each sample and the title refer to the same quantity.
    const uint16_t shown = selection->DisplayType();
    SampleRun(a, d->engine, [&] { set.values.AddDataPoint(selection->AsScalar(shown)); });
    set.name = selection->Title(shown);
}

void GeometryModuleWindow::GetVectorDataSet(animation* a, GeometrySelection* selection, SimpleDataSet& xs,
                                            SimpleDataSet& ys) {
    GeometryDocument* d = Document();
    if (!d || !a || !selection) return;
    const uint16_t shown = selection->DisplayType();
    // Both coordinates are added in the same step, so the two lists stay equally long and a row in
    // each belongs to the same position of the animation.
    SampleRun(a, d->engine, [&] {
        const s_vector v = selection->AsVector(shown);
        xs.values.AddDataPoint(v.x);
        ys.values.AddDataPoint(v.y);
    });
    xs.name = QDString("x");
    ys.name = QDString("y");
}

void GeometryModuleWindow::DoList() {
    GeometryDocument* d = Document();
    if (!d || d->anim.count_live() <= 0) return;
    // The current selection, measured as the measurement box shows it: a
    // selection made afresh from the selected objects has no display type
    // yet, and a segment's length, an angle or an area counted as no
    // number, so the button did nothing.
    PGeometrySelection selection(d->current_selection);
    if (!selection || (!selection->IsScalar() && !selection->IsVector())) return;

    // A table already open beside this window receives the new lists; otherwise a new table
    // document is made and shown at the end.
    QDModuleWindow* other = mainFrame ? mainFrame->OtherWindow(this) : nullptr;
    auto* shown = other && other->type == GeomTableModuleWindow::kModuleType
                      ? dynamic_cast<GeomTableDocument*>(other->GetDocument())
                      : nullptr;
    GeomTableDocument* table = shown ? shown : new GeomTableDocument(mainFrame);
    // The start counts as well: 20 steps give 21 values.
    const int room = d->anim.get_steps() + 1;
    if (selection->IsVector()) {
        auto* xs = new SimpleDataSet;
        auto* ys = new SimpleDataSet;
        xs->values.Resize(room);
        ys->values.Resize(room);
        GetVectorDataSet(&d->anim, selection.Get(), *xs, *ys);
        table->tables.Append(new GeomTable(xs));
        table->tables.Append(new GeomTable(ys));
    } else {
        auto* set = new SimpleDataSet;
        set->values.Resize(room);
        GetScalarDataSet(&d->anim, selection.Get(), *set);
        table->tables.Append(new GeomTable(set));
    }

    if (shown) {
        if (mainFrame->ShowSecondWindow()) {
            if (KitScreen* screen = Screen()) screen->Invalidate(mainFrame->clientRect);
            mainFrame->KitThing::Redraw();
        }
        other->OnDataChanged();
        return;
    }
    // Without a frame there was no other window either, so table is the document made above and is
    // deleted here.
    if (!mainFrame) {
        // Nowhere to show it.
        delete table;
        return;
    }
    auto* w = new GeomTableModuleWindow(mainFrame->AccompanyWindowRectangle(this), this, table, mainFrame);
    // Marked as a companion so that OnOpen closes it along with the drawing it was made from.
    w->SetCompanion(true);
    mainFrame->AccompanyWindow(this, w, 0);
}

// ---- files

void GeometryModuleWindow::Save(QDWriteFile& file) {
    GeometryDocument* d = Document();
    if (!d) return;
    // The document takes over the style and region now on screen, so that the drawing reopens with
    // the same view.
    if (view) {
        d->view_style = view->graphStyle;
        if (view->worldWindow) {
            const s_region& w = view->worldWindow->world;
            d->view_window = s_region(w.xmin, w.ymin, w.xmax, w.ymax);
            d->view_window.valid = 1;
        }
    }
    // Hot links stay off through both writes below, so that the passes before and after Realize
    // write the same content. The second pass needs a file that is open for writing.
    d->write_hot_links = false;
    file.WriteObject(d);
    file.Realize();
    if (file.IsWriting() && file.IsOpen()) file.WriteObject(d);
    d->write_hot_links = true;
}

void GeometryModuleWindow::RegisterFactories(QDReadFile& file) {
    // The test lets several calls on the same file add the factory only once.
    if (!file.m_factory.HaveFactory(GeometryModuleFactory::kType)) file.m_factory.AddFactory(new GeometryModuleFactory);
}

void GeometryModuleWindow::Open(QDReadFile& file) {
    RegisterFactories(file);
    if (!file.IsNotError() || !file.FileExists()) return;
    // Keeps the old document alive through SetDocument, because its pointer is still sent to the
    // frame at the end.
    PQDDocument previous(GetDocument());
    QDSequenceableObject* object = file.ReadObject();
    auto* read = dynamic_cast<GeometryDocument*>(object);
    // Only a drawing read whole replaces the one shown: a half-read
    // document, or any other object the variable holds, is dropped.
    if (read && file.IsNotError()) {
        SetDocument(read);
        read->FindCurrentSelection();
        FullRedraw();
        UpdateStatusFromSelection();
    } else {
        // An object of another class is deleted directly. A half-read drawing goes through a
        // temporary PQDDocument, which releases it when it goes out of scope.
        if (object && !read) delete object;
        else if (read) PQDDocument dropped(read);
        OnNewDocument();
    }
    if (mainFrame) {
        // Sent whether or not the read succeeded; after a failure, the previous document is still
        // the one shown.
        KitMessage m(3914, mainFrame, this);
        m.pointer = previous.Get();
        mainFrame->Message(m);
    }
}

// Returns the file's error code, or 0 when there was nothing to write because last states are off
// or this one is already saved.
int GeometryModuleWindow::SaveLast() {
    if (KitThing::Presentation() && Screen()) Screen()->CalcDisplay(1);
    if (noLastState || lastStateSaved) return 0;
    QDWriteMCSFile file(lastStateName.Text(), lastStateFolder.Text(), kFileType);
    Save(file);
    const int code = file.GetErrorCode();
    file.Close();
    return code;
}

void GeometryModuleWindow::OpenLast() {
    if (noLastState) return;
    // A drawing read back keeps its selection: the measurement box, its
    // button and the status bar show it again.
    auto refresh = [this] {
        UpdateMeasureButton();
        UpdateEditDisplay(false);
        UpdateStatusFromSelection();
    };
    const char* importFolder = KitAppGetImportFolder();
    const char* importFile = KitAppGetImportFile();
    if (importFolder && importFile && *importFolder && *importFile) {
        QDReadMCSFile file(importFile, importFolder, kFileType);
        // Clears the start-up path so that the same import is not repeated by a later call.
        KitAppSetInitPath(nullptr, nullptr);
        if (file.FileExists()) {
            Open(file);
            refresh();
        }
        // A named import replaces the last state altogether: even when its file does not exist,
        // the last state is not read.
        return;
    }
    QDReadMCSFile file(lastStateName.Text(), lastStateFolder.Text(), kFileType);
    if (!file.FileExists()) return;
    // The variable bears another name while it is read. If the read never returns, the next start
    // finds no last state and begins without it instead of trying the same data again.
    file.ForceRename("GLoad", lastStateFolder.Text());
    Open(file);
    refresh();
    // A last state that did not read whole is kept for the next start
    // under its own name; one read whole is used once.
    if (file.IsNotError() && Document() && GetDocument() != nullptr) {
        file.Delete();
    } else {
        file.ForceRename(lastStateName.Text(), lastStateFolder.Text());
    }
}

// Gives 0 for a usable path and otherwise the error number that OnSave shows. The length limit
// counts characters, while the hook receives the length in bytes. Without a hook only the length
// is checked.
int GeometryModuleWindow::CheckSavePath(const QDString& folder, const QDString& name) {
    QDString path = folder;
    path += "\\";
    path += name;
    if (path.CharCount() > kMaxPath) return 39;
    const GeometryFileHooks& h = geometryFileHooks();
    return h.CheckVariablePath ? h.CheckVariablePath(path.Text(), path.ByteLength()) : 0;
}

int GeometryModuleWindow::OpenMemoryWarning(uint32_t freeBytes, int fileSize) {
    // Both values are widened to 64 bits so that signed and unsigned sizes compare correctly. A
    // negative file size counts as 0.
    const int64_t free = freeBytes, size = fileSize < 0 ? 0 : fileSize;
    if (free < size) return 2777;
    // Asks for 2048 bytes beyond the file size. With 10000 free, 7952 remain, so a file of 9000
    // bytes gives 2778 and one of 7952 gives no warning. The first test keeps the subtraction from
    // going below zero.
    if (free < 2048 || free - 2048 < size) return 2778;
    return 0;
}

void GeometryModuleWindow::OnSave() {
    QDString name, folder;
    const GeometryFileHooks& h = geometryFileHooks();
    const unsigned short answer =
        h.ChooseVariable ? h.ChooseVariable(&name, &folder, 1, kFileType, GetLang(kFileDialogTitle)) : 0;
    // Without the hook the answer is 0, which ends here just like a cancelled dialog.
    if (answer != kSaveButton || name.IsEmpty() || folder.IsEmpty()) return;
    if (const int error = CheckSavePath(folder, name)) {
        ErrWin(error, 0);
        return;
    }
    // The pending Undo is dropped only once the path has passed, so a cancelled dialog or a
    // refused name leaves it available.
    if (mainFrame && mainFrame->UndoThing()) mainFrame->SetUndoThing(nullptr);
    QDWriteMCSFile file(name.Text(), folder.Text(), kFileType);
    Save(file);
    if (!file.IsNotError()) file.ErrorPopup();
}

void GeometryModuleWindow::OnOpen() {
    QDString name, folder;
    const GeometryFileHooks& h = geometryFileHooks();
    const unsigned short answer =
        h.ChooseVariable ? h.ChooseVariable(&name, &folder, 0, kFileType, GetLang(kFileDialogTitle)) : 0;
    if (answer != kOpenButton || name.IsEmpty() || folder.IsEmpty()) return;
    GeometryDocument* d = Document();
    // An empty drawing is replaced without asking. Otherwise an answer other than 1002 keeps it,
    // and nothing has been closed or read yet.
    if (d && d->engine.count() > 0 && ClearAll() != 1002) return;
    // A companion window beside this one closes with the drawing it shows.
    if (mainFrame) {
        QDModuleWindow* other = mainFrame->OtherWindow(this);
        if (other && other->IsCompanion()) {
            mainFrame->CloseWindow(other);
            if (KitScreen* screen = Screen()) screen->Invalidate(mainFrame->fullRect);
            static_cast<KitThing*>(mainFrame)->Redraw();
        }
    }
    QDReadMCSFile file(name.Text(), folder.Text(), kFileType);
    // Too little memory only warns: the drawing still opens.
    if (const int warning = OpenMemoryWarning(MCSGetFreeTopAddress(nullptr), file.FileSize()))
        ErrorWindow(GetLang(450), GetLang(warning), true);
    Open(file);
    if (!file.IsNotError()) file.ErrorPopup();
    ReturnToSelection();
}

// ---- tools

s_point GeometryModuleWindow::ToWorld(QDPoint p) const {
    if (!view || !view->worldWindow) return s_point();
    // Pen positions are relative to the view's client area, so its corner is added before the
    // mapping: with the corner at (1, 25), a pen at (10, 5) is screen point (11, 30).
    const KitPoint at(static_cast<short>(p.x + view->clientRect.left), static_cast<short>(p.y + view->clientRect.top));
    return view->worldWindow->ScreenToWorld(at);
}

gpoint* GeometryModuleWindow::CreatePoint(QDPoint pen, bool finish) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return nullptr;
    // The pick radius and half a pixel are passed as world distances, so they cover the same span
    // on the screen at any zoom. With finish false, the caller has to call FinishCreation itself.
    gpoint* p = d->CreatePoint(ToWorld(pen), Pixels(view->worldWindow, pickRadius),
                               Pixels(view->worldWindow, 1) / plane::Int(2));
    if (finish) FinishCreation();
    return p;
}

void GeometryModuleWindow::FinishCreation() {
    FullRedraw();
    if (GeometryDocument* d = Document()) d->OnChangedData(this);
    ActivateUndo();
}

gobject* GeometryModuleWindow::CreateLine(QDPoint first, QDPoint second, int kind) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return nullptr;
    const s_point a = ToWorld(first), b = ToWorld(second);
    const SCReal pick = Pixels(view->worldWindow, pickRadius), clean = Pixels(view->worldWindow, 1) / plane::Int(2);
    gobject* made = nullptr;
    switch (kind) {
    case 6: made = d->CreateLine(a, b, pick, clean); break;
    case 10: made = d->CreateSegment(a, b, pick, clean); break;
    case 11: made = d->CreateRay(a, b, pick, clean); break;
    case 13: made = d->CreateVector(a, b, pick, clean); break;
    default: break;
    }
    // Another kind makes nothing, but the drawing is still brought up to
    // date.
    FinishCreation();
    return made;
}

void GeometryModuleWindow::CreateCircle(QDPoint centre, QDPoint p) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return;
    d->CreateCircle(ToWorld(centre), ToWorld(p), Pixels(view->worldWindow, pickRadius),
                    Pixels(view->worldWindow, 1) / plane::Int(2));
    FinishCreation();
}

void GeometryModuleWindow::CreateArc(QDPoint centre, QDPoint from, QDPoint towards) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return;
    d->CreateArc(ToWorld(centre), ToWorld(from), ToWorld(towards), Pixels(view->worldWindow, pickRadius),
                 Pixels(view->worldWindow, 1) / plane::Int(2));
    FinishCreation();
}

// These points are already in world coordinates, unlike the pen positions that CreateCircle and
// CreateArc convert.
void GeometryModuleWindow::CreateEllipse(const s_point& centre, const s_point& axis, const s_point& third) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return;
    d->CreateEllipse(centre, axis, third, Pixels(view->worldWindow, pickRadius),
                     Pixels(view->worldWindow, 1) / plane::Int(2));
    FinishCreation();
}

void GeometryModuleWindow::CreateCentralConic(const s_point& a, const s_point& b, const s_point& c, int kind) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return;
    const SCReal pick = Pixels(view->worldWindow, pickRadius), clean = Pixels(view->worldWindow, 1) / plane::Int(2);
    // The parabola has its own maker. Other values are cast unchecked, so kind must be a valid
    // conic_type.
    if (kind == CONIC_PARABOLA) d->CreateParabola(a, b, c, pick, clean);
    else d->CreateCentralConic(a, b, c, static_cast<conic_type>(kind), pick, clean);
    FinishCreation();
}

void GeometryModuleWindow::CreateCurveTangent(gobject* curve, QDPoint pen) {
    GeometryDocument* d = Document();
    if (!d || !curve || !view || !view->worldWindow) return;
    CalcBusyDispON();
    const s_point at = ToWorld(pen);
    // The curve's type picks the maker: arcs and circles share one, and other curves also need the
    // half-pixel distance. A point has no tangent, yet the drawing is still refreshed below.
    switch (curve->type()) {
    case gtype::kArc:
    case gtype::kBasicCircle:
    case gtype::kCircle: d->CreateCircleTangent(curve, at); break;
    case gtype::kPoint: break;
    default: d->CreateCurveTangent(curve, at, Pixels(view->worldWindow, 1) / plane::Int(2)); break;
    }
    FinishCreation();
}

void GeometryModuleWindow::CreateCurveTangent(gobject* curve, gpoint* point) {
    GeometryDocument* d = Document();
    if (!d || !curve || !point) return;
    // Taken after the arguments are tested, so a call that does nothing leaves the undo state
    // alone, and before the tangent is added, so Undo can remove it.
    d->SaveStateForUndo();
    const geometry_type t = curve->type();
    if (t == gtype::kArc || t == gtype::kCircle) d->CreateCircleTangent(curve, point);
    else d->CreateCurveTangent(curve, point);
    FinishCreation();
}

