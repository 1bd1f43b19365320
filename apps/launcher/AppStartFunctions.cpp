#include "apps/launcher/AppStartFunctions.h"

#include <memory>

#include "apps/addins/numsolve/NumSolveWindow.h"
#include "apps/addins/quarkel/QuarkelTopModuleWindow.h"
#include "apps/addins/vexo/VexoModule.h"
#include "apps/conics3d/ConicsEditorWindow.h"
#include "apps/conics3d/ConicsGraphWindow.h"
#include "apps/conics3d/DDDGraphEditorWindow.h"
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/diffcalc/IADiffCalcApp.h"
#include "apps/diffeq/VFieldModuleWindow.h"
#include "apps/ezettel/EZettelApp.h"
#include "apps/financial/FinancialModuleWindow.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/launcher/AppFrame.h"
#include "apps/launcher/LinkMainModule.h"
#include "apps/launcher/PlainModuleWindow.h"
#include "apps/launcher/SystemAppMainFrame.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/program/ProgLoader.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/table/RecursionTableWindow.h"
#include "apps/table/SequenceEditorWindow.h"
#include "core/storage/cFile.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// The module types of the windows each application opens first (top or
// whole area) and, in two-window applications, in the bottom half; 0 where
// the application's window has no type of its own yet.
struct FrameWindows {
    unsigned short first;
    unsigned short bottom;
    bool topHalfOnly;
};

const FrameWindows kWindows[] = {
    {0, 0, false},      {203, 0, false},    {201, 0, false}, {212, 0, true},  {228, 0, false},
    {208, 204, false},  {209, 207, false},  {206, 0, false}, {244, 0, false}, {199, 0, false},
    {211, 3001, false}, {0, 0, false},      {217, 0, false}, {210, 3003, false}, {236, 0, false},
    {213, 0, false},    {0, 0, false},      {0, 0, false},   {0, 0, false},   {0, 0, false},
};

bool worksWithDriveFiles(int app) { return app == 4 || app == 8 || app == 17; }

// The picture-plot window's graph command, queued so that the first screen
// shows the plot.
constexpr unsigned short kPicturePlotGraph = 42264, kPicturePlotShowBoth = 4040;

// The communication application's status screen.
void startLinkFrame(KitPresentationManager* pm, const KitRect& whole) {
    AppFrame* shown = new LinkAPPFrame(whole);
    pm->Add(shown, 1);
    if (QDModuleWindow* active = shown->ActiveWindow())
        pm->MoveDefaultFocusTree(active);
    if (KitScreen* scr = KitThing::Screen())
        scr->EndDraw();
}

void startFrame(KitPresentationManager* pm, int app) {
    if (!pm)
        return;
    const KitRect whole(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
    if (worksWithDriveFiles(app))
        cFile_StartDisk();
    // Unwinds everything made so far when a later constructor throws. The
    // frame opens a drawing pass that the end of the start closes.
    if (app == 16) {
        startLinkFrame(pm, whole);
        return;
    }
    if (app == 11) {
        StartVFieldApplication(pm, new AppFrame(whole, app));
        return;
    }
    auto frame = std::make_unique<AppFrame>(whole, app);
    const FrameWindows& w = kWindows[app];
    const bool twoWindows = w.bottom != 0;
    const KitRect firstRect =
        twoWindows || w.topHalfOnly ? QDMainFrame::TopAppRectangle() : QDMainFrame::FullAppRectangle();
    QDModuleWindow* first = nullptr;
    if (app == 19)
        first = CreateVexoModule(firstRect, frame.get());
    else if (app == 1)
        first = CreateRunCasWindow(firstRect, frame.get());
    else if (w.first == 208)
        first = CreateGraphEditorWindow(firstRect, frame.get());
    else if (w.first == ConicsEditorWindow::kModuleType)
        first = CreateConicsEditorWindow(firstRect, frame.get());
    else if (w.first == 210)
        first = new SequenceEditorWindow(firstRect, nullptr, nullptr, frame.get());
    else if (w.first == DDDGraphEditorWindow::kModuleType)
        first = CreateDDDGraphEditorWindow(firstRect, frame.get());
    else if (w.first == ListEditorWindowMW::kModuleType)
        first = CreateListEditorWindow(firstRect, frame.get());
    else if (w.first == ProgLoader::kModuleType)
        first = new ProgLoader(firstRect, frame.get());
    else if (app == 18)
        first = CreateQuarkelTopWindow(firstRect, frame.get());
    else if (w.first == NumSolveWindow::kModuleType)
        first = new NumSolveWindow(firstRect, frame.get());
    else if (w.first == GeometryModuleWindow::kModuleType)
        first = new GeometryModuleWindow(firstRect, frame.get(), nullptr, true);
    else if (w.first == SpreadSheetModuleWindow::kModuleType)
        first = new SpreadSheetModuleWindow(firstRect, nullptr, frame.get(), true);
    else if (w.first == PicturePlotModuleWindow::kModuleType)
        first = new PicturePlotModuleWindow(firstRect, nullptr, frame.get(), true);
    else if (app == 9)
        first = CreateDiffCalcEquationModule(firstRect, frame.get());
    else if (w.first == FinancialModuleWindow::kModuleType)
        first = new FinancialModuleWindow(firstRect, nullptr, nullptr, frame.get());
    else
        first = new PlainModuleWindow(firstRect, frame.get(), app, w.first);
    frame->SetTopWindow(first, true);
    frame->SetBaseWindow(first);
    if (twoWindows) {
        const KitRect bottomRect = QDMainFrame::BottomAppRectangle();
        QDModuleWindow* bottom = nullptr;
        if (w.bottom == 204)
            bottom = new GraphWindow(bottomRect, frame.get(), false);
        else if (w.bottom == ConicsGraphWindow::kWindowKind)
            bottom = new ConicsGraphWindow(bottomRect, frame.get());
        else if (w.bottom == 3003)
            bottom = new RecursionTableWindow(bottomRect, nullptr, nullptr, frame.get());
        else if (w.bottom == DDDGraphWindow::kModuleType)
            bottom = new DDDGraphWindow(bottomRect, frame.get());
        else
            bottom = new PlainModuleWindow(bottomRect, frame.get(), app, w.bottom);
        frame->SetBottomWindow(bottom, true);
    }
    AppFrame* shown = frame.release();
    pm->Add(shown, 1);
    // Keys go to the active window (its own choice of child) from the start.
    if (QDModuleWindow* active = shown->ActiveWindow())
        pm->MoveDefaultFocusTree(active);
    // Laid out anew for another window mode, Graph&Table and Conics draw
    // again what their graph window showed, as the editor's Draw does.
    if (app == 5 || app == 10) {
        const unsigned short drawn = GraphWindow::TakeDrawnAtQuit();
        const unsigned short draw = app == 5 ? 3097 : 3098;
        const bool again = drawn == draw && appTableState().relaidOut;
        // A G-Solve point (a trace) shown comes back with the drawing.
        GraphWindow::KeepSolveForNextDraw(again && app == 5);
        ConicsGraphWindow::KeepResultForNextDraw(again && app == 10);
        if (again)
            if (KitMessageQueue* q = KitThing::MessageQueue()) {
                KitMessage again(SignalType(draw), first, nullptr, draw);
                q->Push(&again);
            }
    }
    if (app == 8) {
        // The x-y graph of the sheet opens over its picture; then both show,
        // the sheet taking the keys.
        KitMessage graph(kPicturePlotGraph);
        KitMessage both(kPicturePlotShowBoth, first);
        if (KitMessageQueue* q = KitThing::MessageQueue()) {
            q->Push(&graph);
            q->Push(&both);
        }
    }
    // Every start closes the frame's drawing pass, so that the finished
    // screen reaches the host.
    if (KitScreen* scr = KitThing::Screen())
        scr->EndDraw();
}

} // namespace

void KitAppInitialize_RUNCAS(KitPresentationManager* pm) { startFrame(pm, 1); }
void KitAppInitialize_STAT(KitPresentationManager* pm) { startFrame(pm, 3); }
void KitAppInitialize_SHEET(KitPresentationManager* pm) { startFrame(pm, 4); }
void KitAppInitialize_GRAPHT(KitPresentationManager* pm) { startFrame(pm, 5); }
void KitAppInitialize_TDPLOT(KitPresentationManager* pm) { startFrame(pm, 6); }
void KitAppInitialize_GEOMETRY(KitPresentationManager* pm) { startFrame(pm, 7); }
void KitAppInitialize_PICTPLOT(KitPresentationManager* pm) { startFrame(pm, 8); }
void KitAppInitialize_DERIVATIVE(KitPresentationManager* pm) { startFrame(pm, 9); }
void KitAppInitialize_CONICS(KitPresentationManager* pm) { startFrame(pm, 10); }
void KitAppInitialize_VFIELD(KitPresentationManager* pm) { startFrame(pm, 11); }
void KitAppInitialize_NUMSOLVE(KitPresentationManager* pm) { startFrame(pm, 12); }
void KitAppInitialize_SEQUENCE(KitPresentationManager* pm) { startFrame(pm, 13); }
void KitAppInitialize_FINANCE(KitPresentationManager* pm) { startFrame(pm, 14); }
void KitAppInitialize_PROGRAM(KitPresentationManager* pm) { startFrame(pm, 15); }
void KitAppInitialize_COMM(KitPresentationManager* pm) { startFrame(pm, 16); }
void KitAppInitialize_SYSTEM(KitPresentationManager* pm) { StartSystemApplication(pm); }
void KitAppInitialize_QUARKEL(KitPresentationManager* pm) { startFrame(pm, 18); }
void KitAppInitialize_VEXO2(KitPresentationManager* pm) { startFrame(pm, 19); }

// Fills the runtime's application table (runtime/AppTable.h) with the
// start functions above when the program loads.
namespace {

[[maybe_unused]] const bool appTableInstalled = [] {
    const KitAppStartFunction starts[kAppCount] = {
        KitAppInitialize_ICONMENU, KitAppInitialize_RUNCAS,   KitAppInitialize_EZET,       KitAppInitialize_STAT,
        KitAppInitialize_SHEET,    KitAppInitialize_GRAPHT,   KitAppInitialize_TDPLOT,     KitAppInitialize_GEOMETRY,
        KitAppInitialize_PICTPLOT, KitAppInitialize_DERIVATIVE, KitAppInitialize_CONICS,   KitAppInitialize_VFIELD,
        KitAppInitialize_NUMSOLVE, KitAppInitialize_SEQUENCE, KitAppInitialize_FINANCE,    KitAppInitialize_PROGRAM,
        KitAppInitialize_COMM,     KitAppInitialize_SYSTEM,   KitAppInitialize_QUARKEL,    KitAppInitialize_VEXO2,
    };
    for (int i = 0; i < kAppCount; ++i)
        gAppTable[i] = starts[i];
    gLauncherStart = KitAppInitialize_ICONMENU;
    return true;
}();

} // namespace
