// Fills the window-switch table of Graph&Table and Main's module launcher
// with the module windows of every application when the program loads: the
// launcher is the one folder that sees them all.
#include "apps/addins/numsolve/NumSolveWindow.h"
#include "apps/conics3d/ConicsEditorWindow.h"
#include "apps/conics3d/ConicsGraphWindow.h"
#include "apps/conics3d/DDDGraphEditorWindow.h"
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/diffeq/VFieldEditorWindows.h"
#include "apps/diffeq/VFieldModuleWindow.h"
#include "apps/ezettel/VERIFYModuleWindow.h"
#include "apps/financial/FinancialModuleWindow.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ModuleWindowHooks.h"
#include "apps/graph-app/SequenceGraphWindow.h"
#include "apps/graph-app/StatEditorWindow.h"
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/launcher/AppFrame.h"
#include "apps/launcher/PlainModuleWindow.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statwizard/SWDispStatWindow.h"
#include "apps/statwizard/probability/ProbabilityWindow.h"
#include "apps/statwizard/StatWizardPanel.h"
#include "apps/table/RecursionTableWindow.h"
#include "apps/table/SequenceEditorWindow.h"
#include "apps/table/SequenceRUNCASWindow.h"
#include "apps/table/SummaryTableWindow.h"
#include "apps/table/TableWindow.h"

namespace {

int AppOf(QDMainFrame* frame) {
    auto* appFrame = dynamic_cast<AppFrame*>(frame);
    return appFrame ? appFrame->App() : 0;
}

QDModuleWindow* BuildModuleWindow(short code, int type, int kind, const KitRect& r, QDMainFrame* frame,
                                  bool graphFlag) {
    if (type == 208 && code != 3204)
        return CreateGraphEditorWindow(r, frame);
    if (type == 208)
        return new StatEditorWindow(r, nullptr, nullptr, frame);
    if (type == 204 && kind == SequenceGraphWindow::kWindowKind)
        return new SequenceGraphWindow(r, frame);
    if (type == 204 && kind == StatGraphWindow::kWindowKind)
        return new StatGraphWindow(r, frame);
    if (type == 203)
        return CreateRunCasWindow(r, frame);
    if (type == DDDGraphWindow::kModuleType)
        return new DDDGraphWindow(r, frame);
    if (type == DDDGraphEditorWindow::kModuleType)
        return CreateDDDGraphEditorWindow(r, frame);
    if (type == 204 && kind == 204)
        return new GraphWindow(r, frame, graphFlag);
    if (type == 204 && kind == ConicsGraphWindow::kWindowKind)
        return new ConicsGraphWindow(r, frame);
    if (type == ConicsEditorWindow::kModuleType)
        return CreateConicsEditorWindow(r, frame);
    if (type == TableWindow::kModuleType && (kind == 0 || kind == TableWindow::KindNumber))
        return new TableWindow(r, nullptr, nullptr, frame, TableWindow::KindNumber);
    if (type == SummaryTableWindow::kSummaryModuleType)
        return new SummaryTableWindow(r, nullptr, nullptr, frame);
    if (type == TableWindow::kModuleType && kind == TableWindow::KindRecursion)
        return new RecursionTableWindow(r, nullptr, nullptr, frame);
    if (type == ModuleTypeSequenceEditor)
        return new SequenceEditorWindow(r, nullptr, nullptr, frame);
    if (type == SequenceRUNCASWindow::kModuleType)
        return new SequenceRUNCASWindow(r, frame);
    if (type == NumSolveWindow::kModuleType)
        return new NumSolveWindow(r, frame);
    if (type == ListEditorWindowMW::kModuleType)
        return CreateListEditorWindow(r, frame);
    // A sheet opened beside another window is the one kept between runs.
    if (type == SpreadSheetModuleWindow::kModuleType)
        return new SpreadSheetModuleWindow(r, nullptr, frame, true);
    if (type == GeometryModuleWindow::kModuleType)
        return new GeometryModuleWindow(r, frame, nullptr, true);
    if (type == PicturePlotModuleWindow::kModuleType)
        return new PicturePlotModuleWindow(r, nullptr, frame, true);
    if (type == StatWizardPanel::kModuleType)
        return CreateStatWizard(code, r, frame);
    if (type == SWDispStatWindow::kModuleType)
        return new SWDispStatWindow(r, frame, code == SWDispStatWindow::kPanelCode ? 1 : 0);
    if (type == SWDispStatWindow::kPicturePlotType)
        return new SWDispStatWindow(r, frame, 1, 1);
    if (type == ProbabilityWindow::kModuleType)
        return new ProbabilityWindow(r, frame, QDString(""), QDString(""));
    if (type == VERIFYModuleWindow::kModuleType)
        return new VERIFYModuleWindow(r, frame, QDString(""), QDString(""));
    if (type == FinancialModuleWindow::kModuleType)
        return new FinancialModuleWindow(r, frame ? frame->ActiveWindow() : nullptr, nullptr, frame);
    if (type == QDEquationEditorWindow::kModuleType)
        return new VFieldEditorWindow(r, frame, nullptr, nullptr, true);
    if (type == VFieldModuleWindow::kModuleType)
        return new VFieldModuleWindow(r, frame, static_cast<VFieldDocument*>(nullptr), true);
    const int app = AppOf(frame);
    // No window class answers: a plain window carries the wanted type, and
    // the kind as its code when the kind is not the type itself.
    const unsigned short standIn = static_cast<unsigned short>(kind && kind != type ? kind : type);
    auto* w = new PlainModuleWindow(r, frame, app, standIn);
    w->type = static_cast<unsigned char>(type);
    return w;
}

QDModuleWindow* StandInModuleWindow(const KitRect& r, QDMainFrame* frame, unsigned short code) {
    return new PlainModuleWindow(r, frame, AppOf(frame), code);
}

int ModuleWindowKind(const QDModuleWindow* w) {
    if (const auto* table = dynamic_cast<const TableWindow*>(w))
        return table->Kind();
    if (const auto* plain = dynamic_cast<const PlainModuleWindow*>(w))
        return plain->Code() > 255 ? plain->Code() : w->ModuleType();
    return w->ModuleType();
}

// The window of a type that the module launcher opens beside Main; a plain
// window of the type for a type no window class answers.
QDModuleWindow* NewLauncherWindow(unsigned short type, const KitRect& r, QDMainFrame* frame) {
    switch (type) {
    case 204: return new GraphWindow(r, frame, false);
    case TableWindow::kModuleType: return new TableWindow(r, nullptr, nullptr, frame, TableWindow::KindNumber);
    case DDDGraphWindow::kModuleType: return new DDDGraphWindow(r, frame);
    case 208: return CreateGraphEditorWindow(r, frame);
    case DDDGraphEditorWindow::kModuleType: return CreateDDDGraphEditorWindow(r, frame);
    case 210: return new SequenceEditorWindow(r, nullptr, nullptr, frame);
    case ConicsEditorWindow::kModuleType: return CreateConicsEditorWindow(r, frame);
    case NumSolveWindow::kModuleType: return new NumSolveWindow(r, frame);
    case 222: return new ConicsGraphWindow(r, frame);
    case SpreadSheetModuleWindow::kModuleType: return new SpreadSheetModuleWindow(r, nullptr, frame, true);
    case ListEditorWindowMW::kModuleType: return CreateListEditorWindow(r, frame);
    case GeometryModuleWindow::kModuleType: return new GeometryModuleWindow(r, frame, nullptr, true);
    case FinancialModuleWindow::kModuleType:
        return new FinancialModuleWindow(r, frame ? frame->ActiveWindow() : nullptr, nullptr, frame);
    case QDEquationEditorWindow::kModuleType: return new VFieldEditorWindow(r, frame, nullptr, nullptr, true);
    case VFieldModuleWindow::kModuleType:
        return new VFieldModuleWindow(r, frame, static_cast<VFieldDocument*>(nullptr), true);
    case ProbabilityWindow::kModuleType: return new ProbabilityWindow(r, frame, QDString(""), QDString(""));
    case VERIFYModuleWindow::kModuleType: return new VERIFYModuleWindow(r, frame, QDString(""), QDString(""));
    default: return new PlainModuleWindow(r, frame, 1, type);
    }
}

int VerifyKeypadPage(const QDModuleWindow* w) {
    const auto* verify = dynamic_cast<const VERIFYModuleWindow*>(w);
    return verify ? verify->KeypadPage() : -1;
}

void VerifyCursorToFirst(QDModuleWindow* w) {
    if (auto* verify = dynamic_cast<VERIFYModuleWindow*>(w)) verify->cursol_first();
}

void TableRefreshChangedFunctions(QDModuleWindow* w) {
    if (auto* table = dynamic_cast<TableWindow*>(w)) table->RefreshChangedFunctions();
}

[[maybe_unused]] const bool moduleWindowHooksInstalled = [] {
    ModuleWindowHooks& h = moduleWindowHooks();
    h.Build = &BuildModuleWindow;
    h.StandIn = &StandInModuleWindow;
    h.KindOf = &ModuleWindowKind;
    h.Launch = &NewLauncherWindow;
    h.KeypadPageOf = &VerifyKeypadPage;
    h.CursorToFirst = &VerifyCursorToFirst;
    h.RefreshChangedFunctions = &TableRefreshChangedFunctions;
    return true;
}();

} // namespace
