// Lets the interactive document's strips open the applications beside it
// (geometry, conics and 3D graphs, the list editor, the numeric solver,
// probability, financial, the differential-equation windows and picture
// plot): the launcher is the one folder that sees them all.
#include "apps/addins/numsolve/NumSolveWindow.h"
#include "apps/conics3d/ConicsEditorWindow.h"
#include "apps/conics3d/ConicsGraphWindow.h"
#include "apps/conics3d/DDDGraphEditorWindow.h"
#include "apps/conics3d/DDDGraphRecords.h"
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/diffeq/VFieldDocument.h"
#include "apps/diffeq/VFieldEditorWindows.h"
#include "apps/diffeq/VFieldModuleWindow.h"
#include "apps/ezettel/EZettelStripHooks.h"
#include "apps/financial/FinancialModuleWindow.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/QDHotLinkGeometryClient.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statwizard/probability/ProbabilityWindow.h"

namespace {

// Opens the window for a module type over the strip's rectangle. The document argument matters
// only to geometry, vector field and picture plot, and folder and item go unread by the types that
// keep no named record here. An unknown type gives null, so the caller has to test the result.
QDModuleWindow* BuildStripWindow(int type, const KitRect& r, QDMainFrame* frame, QDModuleWindow* current,
                                 QDDocument* document, const char* folder, const char* item) {
    switch (type) {
    case GeometryModuleWindow::kModuleType: return new GeometryModuleWindow(r, frame, document, false);
    case DDDGraphWindow::kModuleType: return new DDDGraphWindow(r, frame);
    case DDDGraphEditorWindow::kModuleType: return new DDDGraphEditorWindow(r, current, nullptr, frame);
    case ConicsEditorWindow::kModuleType: return new ConicsEditorWindow(r, current, nullptr, frame);
    case 212: return new ListEditorWindowMW(r, frame, 0, 1, 1);
    case NumSolveWindow::kModuleType: return new NumSolveWindow(r, frame);
    case 222: {
        // This constructor takes no owner, unlike the two editors above that receive the current
        // window directly, so the link is set afterwards.
        auto* w = new ConicsGraphWindow(r, frame);
        w->SetOwnerWindow(current);
        return w;
    }
    case ProbabilityWindow::kModuleType: return new ProbabilityWindow(r, frame, QDString(folder), QDString(item));
    case FinancialModuleWindow::kModuleType: return new FinancialModuleWindow(r, current, nullptr, frame, folder, item);
    case 235: return new VFieldEditorWindow(r, frame, folder, item, false);
    case VFieldModuleWindow::kModuleType: {
        // The cast gives null both for no document and for a document of another kind; either way
        // the window is then opened from folder and item.
        if (auto* equations = dynamic_cast<VFieldDocument*>(document)) {
            auto* w = new VFieldModuleWindow(r, frame, equations, false);
            // A window built on a document was never told its folder and item, so they are handed
            // over here.
            w->SetSaveFileName(folder, item);
            return w;
        }
        return new VFieldModuleWindow(r, frame, folder, item, false);
    }
    case PicturePlotModuleWindow::kModuleType: {
        // Any non-null document is passed on without a check of its kind, unlike the vector field
        // case.
        if (document) {
            auto* w = new PicturePlotModuleWindow(r, document, frame, false);
            w->SetSaveFileName(folder, item);
            return w;
        }
        return new PicturePlotModuleWindow(r, frame, folder, item, false);
    }
    default: return nullptr;
    }
}

// Makes an empty object for a stored type code, or null for a code not handled here. No pointer is
// kept, so the object belongs to the caller.
QDSequenceableObject* NewStripObject(int code) {
    if (code == GeometryDocument::kDocType) return new GeometryDocument;
    if (code == QDHotLinkGeometryClient::kType) return new QDHotLinkGeometryClient;
    return nullptr;
}

// Tries the twenty records of the current 3D sheet and stops at the first that DDDGraphGetMCSGraph
// finds, dropping what it read. With Sheet3() at 2, records 41 to 60 are tried.
bool Has3DFunction() {
    for (int i = 1; i <= 20; ++i) {
        unsigned char* a = nullptr;
        unsigned char* b = nullptr;
        unsigned char* c = nullptr;
        _GRAPHTYPE g;
        if (DDDGetMCSGraph(i + 20 * Sheet3(), a, b, c, g)) return true;
    }
    return false;
}

// The constant exists for its initialiser, which fills the table during static initialisation.
[[maybe_unused]] const bool ezettelStripHooksInstalled = [] {
    EZettelStripHooks& h = ezettelStripHooks();
    h.BuildWindow = &BuildStripWindow;
    h.NewObject = &NewStripObject;
    h.Has3DFunction = &Has3DFunction;
    return true;
}();

} // namespace
