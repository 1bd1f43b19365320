/*
 * Ties the graph window, the document and the frame of the differential-equation application
 * together. Commands from the menus and the toolbar arrive in Message as signal types, which it
 * turns into mode switches, zooms, redraws or a call to AddEditModule. The document owns the
 * graph, so a change of document goes through SetDocument, which attaches the new graph to the
 * graph window. The busy flag is shared by the paths that build an editor and keeps them from
 * nesting, while closed records that the document has been stored and blocks a second store. A
 * redraw that also concerns the editor beside the graph goes through UpdateAll.
 */
#include "apps/diffeq/VFieldModuleWindow.h"

#include "apps/diffeq/GObListDocument.h"
#include "apps/diffeq/QDEquationEditorWindow.h"
#include "apps/diffeq/VFieldDocument.h"
#include "apps/diffeq/VFieldEditorWindows.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldGraphWindow.h"
#include "apps/diffeq/VFieldModes.h"
#include "apps/diffeq/VFieldToolbarArt.h"
#include "apps/diffeq/VFieldWindowDialog.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graphics/SCWorldWindow.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"

namespace {

constexpr unsigned short kSettingsChanged = 3841;
constexpr unsigned char kFrameType = 200;

constexpr unsigned short kItem = 0x8000;
constexpr unsigned short kCheckItem = 0x8200;
constexpr unsigned short kSeparator = 0x0100;
constexpr uint32_t kTextOnly = 0xFFFFFFFF;

constexpr KitMenuDescriptionML Item(uint32_t message, unsigned short id, unsigned short style = kItem) {
    return {nullptr, message, KitMenuIdStyle(id, style), nullptr};
}
constexpr KitMenuDescriptionML Sub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kItem), sub};
}
constexpr KitMenuDescriptionML Separator() { return {nullptr, kTextOnly, KitMenuIdStyle(0, kSeparator), nullptr}; }
// The tables below finish with this all-zero row; a table built without it would have no marked
// end.
constexpr KitMenuDescriptionML End() { return {nullptr, 0, 0, nullptr}; }

// The second number of an Item is the command id that Message compares through SignalType: 2609 in
// the next table, for instance, ends in ZoomInit. Submenu tables must be defined before the table
// that points to them.
KitMenuDescriptionML gAnalysis[] = {Item(751, 3007), Item(674, 915), Item(1709, 917), Item(1710, 914), End()};
KitMenuDescriptionML gZoom[] = {Item(685, 2609), Item(679, 2606), Item(681, 2608), Item(678, 2607),
                                Item(684, 901),  Item(683, 900),  Item(115, 902),  End()};
KitMenuDescriptionML gEditors[] = {Item(1699, 208), Item(1698, 209), Item(1697, 211), End()};
KitMenuDescriptionML gEdit[] = {
    Item(670, 3097), Separator(), Item(48, 1031), Sub(1696, gEditors), Separator(),
    Item(1707, 2602, kCheckItem), Item(1708, 2601, kCheckItem), End(),
};
KitMenuDescriptionML gModuleMenu[] = {Sub(759, gAnalysis), Sub(682, gZoom), Sub(41, gEdit), End()};

// The table mixes ids that Message hands to SwitchMode (917, 914) with plain zoom commands (900 to
// 902). A new mode id needs an entry here or in kCursorModes, or UpdateModeIndicators will find no
// list to show it in.
const QDMultiButtonDescription kViewModes[] = {
    {&gbVFieldSelectBitmap, 917, "SelectDrag"}, {&gbVFieldPanBitmap, 914, "Pan"},
    {&gbGraphWindowZoomIn, 900, "ZoomIn"},     {&gbGraphWindowZoomOut, 901, "ZoomOut"},
    {&gbGraphWindowZoomBox, 902, "ZoomBox"},   {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kCursorModes[] = {
    {&gbVFieldPointBitmap, 903, "VFieldPoint"},
    {&gbVFieldValueBitmap, 1018, "Value"},
    {&gbGraphWindowTrace, 915, "TraceMode"},
    {nullptr, 0, nullptr},
};

void FlushQueue() {
    if (KitMessageQueue* q = KitThing::MessageQueue())
        q->Flush();
}

// Walks from the thing that has the input up through its parents, so a window counts as focused
// when a child deep inside it holds the input. Without a presentation manager the answer is false.
bool HasFocus(KitThing* window) {
    KitPresentationManager* pm = KitThing::Presentation();
    for (KitThing* t = pm ? pm->inputThing : nullptr; t; t = t->parent)
        if (t == window)
            return true;
    return false;
}

} // namespace

// A document passed in keeps its contents, because the last argument of Init asks for the stored
// one only when doc is null. With header set, its name and folder are still changed to the default
// item.
VFieldModuleWindow::VFieldModuleWindow(const KitRect& rect, QDMainFrame* frame, VFieldDocument* doc, bool header)
    : QDModuleWindow(rect, nullptr, nullptr, frame) {
    Init(frame, doc, header, nullptr, nullptr, doc == nullptr);
}

VFieldModuleWindow::VFieldModuleWindow(const KitRect& rect, QDMainFrame* frame, const char* folder, const char* name,
                                       bool header)
    : QDModuleWindow(rect, nullptr, nullptr, frame) {
    Init(frame, nullptr, header, folder, name, true);
}

// Shared by both constructors. The graph window has to exist before SetDocument runs, since
// SetGraph returns at once without it, and the names have to be set before OpenLast, which looks
// up the stored document through them.
void VFieldModuleWindow::Init(QDMainFrame* frame, VFieldDocument* doc, bool header, const char* folder,
                              const char* name, bool open) {
    type = kModuleType;
    // A differential-equation window or editor already in the main frame stores its document
    // first, so that OpenLast below reads its latest state.
    if (frame)
        SavePendingVFieldDocument();
    graphWindow = new VFieldGraphWindow(clientRect, 1);
    Add(graphWindow, 0);
    SetDefaultFocus(graphWindow);
    VFieldDocument* d = doc ? doc : new VFieldDocument();
    d->headerFlag = header ? 1 : 0;
    // Both parts must be non-empty. A folder "main" with an empty name is not enough: with no
    // document passed in, such a call falls through to the default item.
    const bool named = folder && name && *folder && *name;
    if (named) {
        d->name.Init(name);
        d->folder.Init(folder);
    } else if (header || !doc) {
        d->name.Init("VFSave");
        d->folder.Init("system");
    }
    SetDocument(d);
    if (open)
        OpenLast();
}

// The order matters: the document is stored while closed is still 0, because SaveLast does nothing
// once it is set, and the graph window is destroyed after that.
VFieldModuleWindow::~VFieldModuleWindow() {
    if (VFieldGraph* g = Graph())
        g->ClearCache();
    CalcBusyDispON();
    if (!closed)
        SaveLast();
    closed = 1;
    // The graph window goes while the document (and its graph) still lives.
    if (graphWindow) {
        KitThing* w = graphWindow;
        // The member is cleared before the window is destroyed, so methods that test graphWindow
        // and are reached during the destruction see null and not a dying window.
        graphWindow = nullptr;
        Destroy(w);
    }
    // The base class releases its document after this body has run, so the graph is still there
    // and must not go on referring to the window just removed.
    if (VFieldGraph* g = Graph())
        g->worldWindow = nullptr;
}

// Null when there is no document or it is of another class, so callers have to test the result.
// Graph passes that null on.
VFieldDocument* VFieldModuleWindow::Document() const { return dynamic_cast<VFieldDocument*>(document.Get()); }

VFieldGraph* VFieldModuleWindow::Graph() const {
    VFieldDocument* d = Document();
    return d ? d->GetGraph() : nullptr;
}

void VFieldModuleWindow::SetSaveFileName(const char* folder, const char* name) {
    SetFolderName(folder);
    SetFileName(name);
}

void VFieldModuleWindow::SetFileName(const char* name) {
    if (VFieldDocument* d = Document())
        d->name.Init(name ? name : "");
}

void VFieldModuleWindow::SetFolderName(const char* folder) {
    if (VFieldDocument* d = Document())
        d->folder.Init(folder ? folder : "");
}

// The text belongs to the document, so the pointer should not be kept across SetFileName or a
// change of document.
const char* VFieldModuleWindow::GetFileName() const {
    VFieldDocument* d = Document();
    return d ? d->name.Text() : "";
}

const char* VFieldModuleWindow::GetFolderName() const {
    VFieldDocument* d = Document();
    return d ? d->folder.Text() : "";
}

// The base class takes the document first; Document and Graph therefore already answer for the new
// one when the graph is attached.
void VFieldModuleWindow::SetDocument(QDDocument* d) {
    QDModuleWindow::SetDocument(d);
    if (VFieldDocument* v = dynamic_cast<VFieldDocument*>(d))
        SetGraph(v->GetGraph());
}

// Attaches the graph, then copies its axes style to the window and lets it set the mapping. The
// window is recorded by SaveWindowOriginal before AdjustMapping applies the stored ranges, so
// swapping the two would record a different view.
void VFieldModuleWindow::SetGraph(VFieldGraph* g) {
    if (!graphWindow || !g)
        return;
    graphWindow->AttachGraph(g);
    graphWindow->SaveWindowOriginal();
    if (!graphWindow->worldWindow)
        return;
    graphWindow->graphStyle = g->axesStyle;
    graphWindow->UpdateStyle();
    // The stored x and y ranges give the view back.
    g->AdjustMapping(*graphWindow->worldWindow);
}

// The light form of SetGraph: it attaches the graph again but leaves the style and the view as
// they are, which suits a focus change or edited data.
void VFieldModuleWindow::LinkGraph() {
    if (VFieldGraph* g = Graph(); g && graphWindow)
        graphWindow->AttachGraph(g);
}

void VFieldModuleWindow::NewDocument() {
    VFieldDocument* old = Document();
    auto* d = new VFieldDocument();
    // Name, folder and header flag carry over, so the next SaveLast writes the new document to the
    // same item. They are copied before SetDocument, which may release the old document.
    if (old) {
        d->name = old->name;
        d->folder = old->folder;
        d->headerFlag = old->headerFlag;
    }
    SetDocument(d);
}

// When nothing comes back from the store, the document set by Init stays in place, so the window
// still has one to work on.
void VFieldModuleWindow::OpenLast() {
    if (VFieldDocument* d = Document())
        if (VFieldDocument* stored = d->OpenLast())
            SetDocument(stored);
}

// Zero means success, but also that the window was already closed or has no document. The closed
// test keeps the destructor from storing again after a close that succeeded.
int VFieldModuleWindow::SaveLast() {
    CalcBusyDispON();
    if (closed)
        return 0;
    VFieldDocument* d = Document();
    return d ? d->SaveLast() : 0;
}

// AddEditModule flushes the message queue and moves the focus, which can lead back here. A nested
// call returns before it touches busy, so the flag stays set until the outer call is done.
void VFieldModuleWindow::OnEditModule(int tab, bool activate, int line) {
    if (busy)
        return;
    busy = 1;
    AddEditModule(this, Document(), tab, activate, false, line);
    busy = 0;
}

void VFieldModuleWindow::OnViewWindow() { VFieldViewWindow(Document(), dialogMemory); }

void VFieldModuleWindow::OnDelete() {
    if (VFieldGraph* g = Graph(); g && g->DeleteSelected())
        UpdateAll();
}

// The inner block ends the draw bracket before the mode indicators are brought up to date. The
// screen area is invalidated just for a visible window, while the graph window and the editor are
// refreshed in either case.
void VFieldModuleWindow::UpdateAll() {
    {
        KitDrawBracket bracket(this);
        if (IsVisible())
            if (KitScreen* screen = Screen())
                screen->Invalidate(clientRect);
        if (graphWindow)
            graphWindow->FullRedraw();
        UpdateEditorWindow();
    }
    UpdateModeIndicators();
}

// Refreshes the equation editor beside this window by building a new one on the same tab. Nothing
// happens when the other window is of another type or when an editor is already being built.
void VFieldModuleWindow::UpdateEditorWindow() {
    VFieldDocument* d = Document();
    QDMainFrame* frame = mainFrame;
    QDModuleWindow* other = frame ? frame->OtherWindow(this) : nullptr;
    if (!d || !other || other->type != QDEquationEditorWindow::kModuleType || busy)
        return;
    busy = 1;
    // The new editor is activated unless the focus is in this window, so a refresh caused by work
    // in the graph does not pull the focus away.
    AddEditModule(this, d, d->GetEditorTab(), !HasFocus(this), false, 0);
    busy = 0;
}

// The graph is attached and reset before UpdateAll, so that the redraw works from the reset state.
void VFieldModuleWindow::OnDataChanged() {
    LinkGraph();
    if (VFieldGraph* g = Graph())
        g->Reset(true);
    UpdateAll();
}

// Makes the toolbar and the menu checks follow the current mode and the graph's settings. It does
// nothing while the window is hidden, which is why MsgShow calls it again.
void VFieldModuleWindow::UpdateModeIndicators() {
    if (!IsVisible() || !graphWindow)
        return;
    graphWindow->ForceSafeMode(false);
    VFieldMode* mode = graphWindow->CurrentMode();
    const int id = mode ? mode->Id() : 0;
    if (modifyButton)
        modifyButton->SetLocked(id == VFieldGraphWindow::ModeAddFlow ? 1 : 0);
    // The list that contains the mode id selects it and the other keeps its last choice: id 914 is
    // found in viewModes and leaves cursorModes alone. Both pointers are null until AddUI has run.
    for (QDDropDownButton* b : {viewModes, cursorModes})
        if (b && b->GetIndex(static_cast<short>(id)) >= 0)
            b->ButtonId(static_cast<unsigned short>(id), true);
    if (VFieldGraph* g = Graph(); g && mainFrame && menuBar) {
        CheckMenu(2602, g->UnitVectors() ? 1 : 0);
        CheckMenu(2601, g->DrawArrows() ? 1 : 0);
    }
}

KitMenuDescriptionML* VFieldModuleWindow::GetMenuDescriptionML() { return gModuleMenu; }

void VFieldModuleWindow::AddStatusBarFields(KitStatusBar* bar) {
    if (!bar) return;
    // Its text starts 5 pixels in, where the equation editor's status bar
    // writes its angle unit, not at the screen's edge.
    if (KitPrompt* field = bar->AddTextField(200, 1, ""))
        field->clientRect.left = static_cast<short>(field->clientRect.left + 4);
}

// Builds the toolbar from left to right in the order of the calls. The last call gives the new
// buttons their state, since earlier calls to UpdateModeIndicators found the pointers null.
void VFieldModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    KitRect r = GetToolbarButtonRect();
    viewModes = new QDDropDownButton(r, kViewModes, 2, 1, 1, 0x8000);
    toolbar->AddToolbarButton(viewModes, 0);
    AddToolbarButtons(toolbar, {{210, &gbVFieldTypeSFieldBitmap, "Direction"}, {1905, &gbGraphViewWindow, "VWindow"}},
                      0);
    modifyButton = ::AddToolbarButton(toolbar, {3007, &gbVFieldFlowBitmap, "Modify"}, 0);
    r = GetToolbarButtonRect();
    cursorModes = new QDDropDownButton(r, kCursorModes, 1, 1, 1, 0x8000);
    toolbar->AddToolbarButton(cursorModes, 0);
    ::AddToolbarButton(toolbar, {918, &gbVFieldStyleBitmap, "GraphStyle"}, 0);
    UpdateModeIndicators();
}

// Replaces the interaction mode of the graph window. The cursor is turned off while the old mode
// is still current, and an id without a case of its own gets the edit mode.
void VFieldModuleWindow::SwitchMode(int id) {
    if (!graphWindow)
        return;
    KitDrawBracket bracket(this);
    graphWindow->CursorOff();
    // Panning moves the view, so the present one is saved first, as the zoom box command does;
    // command 2606 calls RestoreWindow.
    if (id == VFieldGraphWindow::ModePan)
        graphWindow->SaveWindow();
    SCWMode* mode = nullptr;
    switch (id) {
    case VFieldGraphWindow::ModePoint: mode = new VFieldPointMode(graphWindow); break;
    case VFieldGraphWindow::ModeTrace: mode = new VFieldTraceMode(graphWindow); break;
    case VFieldGraphWindow::ModeValue: mode = new VFieldValueMode(graphWindow); break;
    case VFieldGraphWindow::ModePan: mode = new VFieldPanMode(graphWindow); break;
    case 3007: mode = new VFieldAddFlowMode(graphWindow); break;
    default: mode = new VFieldEditFlowMode(graphWindow); break;
    }
    graphWindow->SetVFieldMode(mode);
    UpdateModeIndicators();
}

unsigned short VFieldModuleWindow::Message(const KitMessage& m) {
    // A command may rebuild the editor or this window's place in the frame.
    PQDModuleWindow self(this);
    // Read once before the dispatch. A branch that replaces the document must ask Graph again, as
    // OnDataChanged does after NewDocument.
    VFieldGraph* g = Graph();
    switch (m.type) {
    case MsgClose:
    case MsgQuit:
        CalcBusyDispON();
        if (closed) {
            quitCode = 0;
        } else {
            // A store that fails leaves closed at 0. If SaveLast returns 5, quitCode becomes 5 and
            // the destructor will try to store once more; with 0 the window counts as closed and
            // later attempts are skipped.
            quitCode = SaveLast();
            closed = quitCode == 0 ? 1 : 0;
        }
        return QDModuleWindow::Message(m);
    case MsgPowerOff:
        // The document is stored but closed is left alone, so changes made after this point are
        // still stored when the window closes.
        quitCode = closed ? 0 : SaveLast();
        return QDModuleWindow::Message(m);
    case MsgShow:
        // The base class goes first, because the indicators are updated only for a visible window.
        QDModuleWindow::Message(m);
        UpdateModeIndicators();
        return 0;
    case MsgGainFocus:
        QDModuleWindow::Message(m);
        LinkGraph();
        UpdateModeIndicators();
        return 0;
    case MsgKeyDown:
        // The key is passed on to the base class whether or not something was deleted; the redraw
        // happens only after a real deletion.
        if (m.data == 8 && g && g->DeleteSelected())
            UpdateAll();
        return QDModuleWindow::Message(m);
    case MsgPaste:
    case 16584:
        // PasteClipboard reports its success through the kDataChanged and kEditorChanged signals,
        // which come back to this method, so its result is not needed here.
        if (graphWindow && mainFrame)
            graphWindow->PasteClipboard(mainFrame->GetClipboard());
        return 0;
    case MsgDeferred:
        if (graphWindow)
            graphWindow->Draw();
        return 0;
    case kSettingsChanged:
        if (m.data == 1905 || m.data == 1911) {
            FlushQueue();
            OnDataChanged();
        } else if (m.data == 1907) {
            {
                KitDrawBracket bracket(this);
                NewDocument();
                if (QDMainFrame* frame = mainFrame) {
                    if (frame->ActiveWindow() != this)
                        frame->ShowWindow(this, true);
                    if (QDModuleWindow* other = frame->OtherWindow(this))
                        frame->CloseWindow(other);
                    frame->HideKeypad();
                }
                if (!busy) {
                    busy = 1;
                    AddEditModule(this, Document(), 0, true, false, 0);
                    busy = 0;
                }
                if (mainFrame)
                    mainFrame->SwapWindows();
            }
            OnDataChanged();
        }
        return 0;
    default:
        break;
    }
    const unsigned short t = m.type;
    for (int id : {903, 915, 1018, 914, 917, 3007})
        if (t == SignalType(static_cast<unsigned short>(id))) {
            SwitchMode(id);
            return 0;
        }
    if (t == SignalType(207) || t == SignalType(208) || t == SignalType(209) || t == SignalType(211) ||
        t == SignalType(210)) {
        VFieldDocument* d = Document();
        if (busy || !d)
            return 0;
        const int tab = t == SignalType(208) ? 2 : t == SignalType(209) ? 1 : t == SignalType(211) ? 0 : d->GetEditorTab();
        const int line = t == SignalType(207) ? static_cast<short>(m.data) : 0;
        busy = 1;
        AddEditModule(this, d, tab, true, false, line);
        busy = 0;
        return 0;
    }
    if (!graphWindow)
        return QDModuleWindow::Message(m);
    if (t == SignalType(900) || t == SignalType(901)) {
        graphWindow->CursorOff();
        graphWindow->OnZoomFactor(t == SignalType(900) ? -1 : 1);
        UpdateModeIndicators();
        return 0;
    }
    if (t == SignalType(902)) {
        // The view is saved before the box changes it, which gives RestoreWindow something to
        // return to.
        graphWindow->SaveWindow();
        graphWindow->CursorOff();
        graphWindow->OnZoomBox();
        UpdateModeIndicators();
        return 0;
    }
    if (t == SignalType(918)) {
        if (g) {
            // Steps through the styles 0, 1, 2 and back to 0. The graph holds the value and the
            // window gets a copy, so SetGraph can bring the style back later.
            g->axesStyle = (g->axesStyle + 1) % 3;
            graphWindow->graphStyle = g->axesStyle;
        }
        graphWindow->UpdateStyle();
        graphWindow->FullRedraw();
        return 0;
    }
    if (t == SignalType(1031)) {
        if (ClearAll() == 1002) {
            graphWindow->ZoomInit();
            if (g)
                g->ClearFlowLines();
            // Selecting the mode through the ordinary command keeps one path for mode changes. It
            // comes before UpdateAll so that the redraw happens in the new mode.
            Message(KitMessage(SignalType(917), this, this, 917));
            UpdateAll();
        }
        return 0;
    }
    if (t == SignalType(1905)) {
        OnViewWindow();
        return 0;
    }
    // The check items arrive with a second number: 9 switches the setting on and 10 switches it
    // off.
    if (t == SignalType(2601, 9) || t == SignalType(2601, 10)) {
        if (g)
            g->SetDrawArrows(t == SignalType(2601, 9) ? 1 : 0);
        graphWindow->FullRedraw();
        return 0;
    }
    if (t == SignalType(2602, 9) || t == SignalType(2602, 10)) {
        if (g) {
            g->SetUnitVectors(t == SignalType(2602, 9));
            // The cached vectors were made under the previous setting, so they are dropped before
            // the redraw.
            g->ClearVectorCache();
        }
        graphWindow->FullRedraw();
        return 0;
    }
    if (t == SignalType(VFieldGraphWindow::kDataChanged)) {
        UpdateAll();
        return 0;
    }
    if (t == SignalType(VFieldGraphWindow::kEditorChanged)) {
        UpdateEditorWindow();
        return 0;
    }
    if (t == SignalType(2606)) {
        graphWindow->RestoreWindow();
        return 0;
    }
    if (t == SignalType(2607)) {
        graphWindow->ZoomOriginal();
        return 0;
    }
    if (t == SignalType(2608)) {
        graphWindow->ZoomSquare();
        return 0;
    }
    if (t == SignalType(2609)) {
        graphWindow->ZoomInit();
        return 0;
    }
    if (t == SignalType(3097)) {
        if (g)
            g->ClearCache();
        graphWindow->FullRedraw();
        return 0;
    }
    return QDModuleWindow::Message(m);
}

// Looks for the graph window first and for an equation editor second. When neither is in the main
// frame, both casts yield null and the result is 0.
int SavePendingVFieldDocument() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return 0;
    QDModuleWindow* w = frame->GetModuleOfType(VFieldModuleWindow::kModuleType);
    if (!w)
        w = frame->GetModuleOfType(QDEquationEditorWindow::kModuleType);
    VFieldDocument* d = nullptr;
    if (auto* module = dynamic_cast<VFieldModuleWindow*>(w))
        d = module->Document();
    else if (auto* editor = dynamic_cast<QDEquationEditorWindow*>(w))
        d = editor->MainDocument();
    return d ? d->SaveLast() : 0;
}

void AddEditModule(QDModuleWindow* window, VFieldDocument* document, int tab, bool activate, bool replace, int line) {
    FlushQueue();
    QDMainFrame* frame = window ? window->mainFrame : nullptr;
    if (!frame && window && window->parent && window->parent->type == kFrameType)
        frame = static_cast<QDMainFrame*>(window->parent);
    // The memory check comes before anything is built, so when it fails the windows and the
    // remembered tab stay as they were.
    if (!window || !document || !QDWindow::MemoryCheck(20480, true, false))
        return;
    if (!frame)
        replace = false;
    QDModuleWindow* other = frame ? frame->OtherWindow(window) : nullptr;
    // A hidden equation editor is replaced where it stands, and no further window is placed beside
    // the graph.
    const bool takeOthersPlace = other && other->type == QDEquationEditorWindow::kModuleType && !other->IsVisible();
    KitRect rect;
    std::unique_ptr<KitDrawBracket> bracket;
    // Picks the new editor's rectangle: the window's own when replacing it, that of the visible
    // companion when the window itself is hidden, and otherwise the space beside the window. The
    // bracket lives to the end of the function and so spans the replacement.
    if (replace) {
        rect = window->fullRect;
        if (frame)
            bracket = std::make_unique<KitDrawBracket>(frame);
    } else if (!window->IsVisible() && other && other->IsVisible()) {
        rect = other->fullRect;
    } else {
        rect = frame ? frame->AccompanyWindowRectangle(window) : window->fullRect;
    }
    // Remembered in the document, so that command 210 and UpdateEditorWindow come back to the same
    // tab.
    document->SetEditorTab(tab);
    QDEquationEditorWindow* editor = nullptr;
    switch (tab) {
    case 2: editor = new GGraphEditorWindow(rect, nullptr, new GObListDocument(document), frame); break;
    case 1: editor = new VFieldICEditorWindow(rect, nullptr, new VFieldICDocument(document), frame); break;
    case 0:
        editor = new VFieldEditorWindow(rect, nullptr, document, frame,
                                        document->GetGraph() && document->GetGraph()->GetType() != 0);
        break;
    default: return;
    }
    if (replace) {
        FlushQueue();
        // Nothing after this call uses window on this path, as it has just given up its place.
        frame->ReplaceWindow(window, editor, activate);
    } else if (frame) {
        if (window->IsVisible()) {
            if (KitScreen* screen = KitThing::Screen())
                screen->Invalidate(window->fullRect);
            frame->Draw();
        }
        if (takeOthersPlace) {
            frame->ReplaceWindowAddFrame(other, editor, activate, false);
        } else {
            frame->AccompanyWindow(static_cast<QDModuleWindow*>(window), editor, 0);
            if (activate)
                editor->MoveFocusTree(editor);
        }
    } else {
        // Without a frame there is nowhere to put the editor, so it is deleted here.
        delete editor;
        return;
    }
    // A line is focused only if the editor really received the input; one opened without
    // activation ignores the request.
    if (line != 0 && HasFocus(editor))
        editor->SetLineFocus(line);
}

void StartVFieldApplication(KitPresentationManager* pm, QDMainFrame* frame) {
    if (!pm || !frame)
        return;
    // The null document together with header set makes the window open the stored default item.
    auto* window = new VFieldModuleWindow(QDMainFrame::FullAppRectangle(), frame, static_cast<VFieldDocument*>(nullptr),
                                          true);
    frame->SetBaseWindow(window);
    frame->SetTopWindow(window, true);
    // The window must already be in the frame, because AddEditModule places the editor relative to
    // it. The focus is moved to the editor once the presentation manager holds the frame.
    window->OnEditModule(0, true, 0);
    frame->SwapWindows();
    pm->Add(frame, 1);
    if (QDModuleWindow* other = frame->OtherWindow(window))
        pm->MoveDefaultFocusTree(other);
    if (KitScreen* screen = KitThing::Screen())
        screen->EndDraw();
}
