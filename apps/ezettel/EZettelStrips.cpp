/*
 * Builds the application window for a strip once the strip's data is where that window looks for
 * it. Strips with their own variable load it into main memory and pass folder and item to BuildOn;
 * system strips build at once and rely on the caller having loaded the snapshot; wrappers may hand
 * over a whole document instead. Applications that this folder can include are constructed here,
 * and the rest go through the hook table by module number. Each route can end in null, which
 * callers must expect.
 */
#include "apps/ezettel/EZettelStrips.h"

#include <cstring>

#include "apps/ezettel/EZettelStripHooks.h"
#include "apps/ezettel/MCSDataDocument.h"
#include "apps/ezettel/Notes2DModuleWindow.h"
#include "apps/ezettel/StripArt.h"
#include "apps/ezettel/VERIFYModuleWindow.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/table/SequenceEditorWindow.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/widgets/QDMainFrame.h"

using namespace strip_art;

namespace {

// Null when the launcher has not filled the hook or the strip has no frame; the frame is tested
// before its active window is asked for.
QDModuleWindow* viaHooks(int moduleType, const KitRect& rect, QDMainFrame* frame, QDDocument* document,
                         const char* folder, const char* item) {
    auto build = ezettelStripHooks().BuildWindow;
    if (!build || !frame) return nullptr;
    return build(moduleType, rect, frame, frame->ActiveWindow(), document, folder, item);
}

// GetDocument() is called just when the strip holds no document yet, and the strip is then asked
// again. A document of another kind fails the cast and comes back as null.
MCSDataDocument* dataOf(EZettelContainer* strip) {
    if (!strip->Document()) strip->GetDocument();
    return dynamic_cast<MCSDataDocument*>(strip->Document());
}

// Turns a missing text into an empty one, so the result can be passed on as a C string. No copy is
// made here.
const char* textOr(const QDString& s) { return s.Text() ? s.Text() : ""; }

} // namespace

// ---- strips on their own variable --------------------------------------------------------------

QDModuleWindow* EZettelReferenceContainer::CreateModuleWindow(const KitRect& rect) {
    MCSDataDocument* doc = dataOf(this);
    if (!doc) return nullptr;
    // The variable has to be loaded before the window that works on it is built.
    doc->LoadToMCS();
    QDMCSReference* ref = doc->Reference();
    return BuildOn(rect, ref ? textOr(ref->FolderName()) : "", ref ? textOr(ref->ItemName()) : "");
}

RunCasContainer::RunCasContainer() : EZettelReferenceContainer(&gbb_0001Bitmap) {}

QDModuleWindow* RunCasContainer::CreateModuleWindow(const KitRect& rect) {
    MCSDataDocument* doc = dataOf(this);
    if (!doc) return nullptr;
    doc->LoadToMCS();
    QDMCSReference* ref = doc->Reference();
    // Main keeps its history in the item "@RUNCAS" names while it exists.
    char item[8] = {};
    if (ref && ref->ItemName().Text()) std::strncpy(item, ref->ItemName().Text(), sizeof item);
    // Deleted first, so that the create below does not meet an entry left by an earlier opening.
    // Neither result is checked: the window is built even when the name could not be stored.
    BMCSDeleteVariable(QDMCSReference::kFolder, kRunCasItem);
    BMCSCreateVariable(QDMCSReference::kFolder, kRunCasItem, 5, sizeof item, item);
    return BuildOn(rect, ref ? textOr(ref->FolderName()) : "", item);
}

QDModuleWindow* RunCasContainer::BuildOn(const KitRect& rect, const char* folder, const char* item) {
    return new RUNCASModuleWindow(rect, Frame(), folder, item);
}

VerifyContainer::VerifyContainer() : EZettelReferenceContainer(&gbverifymBitmap) {}

QDModuleWindow* VerifyContainer::BuildOn(const KitRect& rect, const char* folder, const char* item) {
    return new VERIFYModuleWindow(rect, Frame(), QDString(folder), QDString(item));
}

ProbabilityContainer::ProbabilityContainer() : EZettelReferenceContainer(&gbProbabilityModBmpBitmap) {}

// 231 is also what ModuleType() answers, so change both together. The null document tells the hook
// to use the variable folder/item.
QDModuleWindow* ProbabilityContainer::BuildOn(const KitRect& rect, const char* folder, const char* item) {
    return viaHooks(231, rect, Frame(), nullptr, folder, item);
}

FinancialContainer::FinancialContainer() : EZettelReferenceContainer(&gbFinanceMBitmap) {}

QDModuleWindow* FinancialContainer::BuildOn(const KitRect& rect, const char* folder, const char* item) {
    return viaHooks(236, rect, Frame(), nullptr, folder, item);
}

Note2DEditorContainer::Note2DEditorContainer() : EZettelReferenceContainer(&gbb_0012Bitmap) {}

QDModuleWindow* Note2DEditorContainer::BuildOn(const KitRect& rect, const char* folder, const char* item) {
    return new Notes2DModuleWindow(rect, Frame(), QDString(folder), QDString(item));
}

// ---- strips on a "system" snapshot ---------------------------------------------------------------

QDModuleWindow* EZettelSystemContainer::CreateModuleWindow(const KitRect& rect) {
    QDMainFrame* f = Frame();
    if (!f) return nullptr;
    // Taken before anything is built: it becomes the parent of the editors and the owner of the
    // graph windows.
    QDModuleWindow* current = f->ActiveWindow();
    QDModuleWindow* w = nullptr;
    switch (module) {
    case 204: w = new GraphWindow(rect, f, false); break;
    case 208: w = new GraphEditorWindow(rect, current, nullptr, f); break;
    case 210: w = new SequenceEditorWindow(rect, current, nullptr, f); break;
    case 221: w = new StatGraphWindow(rect, f); break;
    // Reached by 207, 209, 211, 212, 217 and 222. The null names stand for the application's own
    // data, not for a missing variable.
    default: return viaHooks(module, rect, f, nullptr, nullptr, nullptr);
    }
    // The two graph windows are not given current in their constructors, so it is set afterwards;
    // editors 208 and 210 already received it. w is not null here, because hook results return
    // from inside the switch.
    if (module == 204 || module == 221) w->SetOwnerWindow(current);
    return w;
}

// The first number selects the branch in CreateModuleWindow(); the second is the answer of
// ModuleClickID(), which is 0 for strips that leave it out.
Graph2DContainer::Graph2DContainer() : EZettelSystemContainer(&gbb_0005Bitmap, 204, 3097) {}
Graph3DContainer::Graph3DContainer() : EZettelSystemContainer(&gbb_0006Bitmap, 207, 3101) {}
Edit2DContainer::Edit2DContainer() : EZettelSystemContainer(&gbb_0002Bitmap, 208) {}
Edit3DContainer::Edit3DContainer() : EZettelSystemContainer(&gbb_0003Bitmap, 209) {}
SequenceContainer::SequenceContainer() : EZettelSystemContainer(&gbb_0008Bitmap, 210) {}
ConicsContainer::ConicsContainer() : EZettelSystemContainer(&gbb_0009Bitmap, 211) {}
ListEditContainer::ListEditContainer() : EZettelSystemContainer(&gbb_0010Bitmap, 212) {}
NumSolveContainer::NumSolveContainer() : EZettelSystemContainer(&gbb_0015Bitmap, 217) {}
StatGraphContainer::StatGraphContainer() : EZettelSystemContainer(&gbb_0205Bitmap, 221, 3091) {}
ConicsGraphContainer::ConicsGraphContainer() : EZettelSystemContainer(&gbb_0007Bitmap, 222, 3098) {}

// ---- geometry ----------------------------------------------------------------------------------

GeometryContainer::GeometryContainer() : EZettelContainer(&gbb_0017Bitmap) {}

QDModuleWindow* GeometryContainer::CreateModuleWindow(const KitRect& rect) {
    // Passes the strip's document in place of a folder and item, so nothing is loaded into main
    // memory here.
    return viaHooks(206, rect, Frame(), GetDocument(), nullptr, nullptr);
}

// ---- wrappers ----------------------------------------------------------------------------------

QDModuleWindow* EZettelWrapperContainer::CreateModuleWindow(const KitRect& rect) {
    // dataOf() makes the document if needed; the second cast then refuses data documents that are
    // not wrappers.
    auto* doc = dynamic_cast<MCSWrapperDocument*>(dataOf(this));
    if (!doc) return nullptr;
    QDMCSReference* ref = doc->Reference();
    QDMainFrame* f = Frame();
    if (QDDocument* inner = doc->Inner()) {
        // An older worksheet's own sheet: the window takes it and from now
        // on stores it under the strip's variable.
        if (ref) ref->LoadToSystem();
        const char* folder = ref ? textOr(ref->FolderName()) : "";
        const char* item = ref ? textOr(ref->ItemName()) : "";
        QDModuleWindow* w = nullptr;
        if (module == 229) {
            auto* sheet = new SpreadSheetModuleWindow(rect, inner, f, false);
            sheet->SetSaveFileName(folder, item);
            w = sheet;
        } else {
            // The other applications set their own save names.
            w = viaHooks(module, rect, f, inner, folder, item);
        }
        // Given up just when a window was built to take it. If the hook answered null, the wrapper
        // keeps its inner document and a later opening can try again.
        if (w) doc->ReleaseInner();
        return w;
    }
    // Without an inner document the wrapper works like a reference strip: load first, then build
    // on folder and item.
    doc->LoadToMCS();
    const char* folder = ref ? textOr(ref->FolderName()) : "";
    const char* item = ref ? textOr(ref->ItemName()) : "";
    if (module == 229) return new SpreadSheetModuleWindow(rect, f, folder, item, false);
    return viaHooks(module, rect, f, nullptr, folder, item);
}

// 229 is the number CreateModuleWindow() tests for to build the spreadsheet itself; the other
// three wrappers go through the hooks.
SpreadSheetContainer::SpreadSheetContainer() : EZettelWrapperContainer(&gbSpreadSheetModBmpBitmap, 229) {}
VFieldEditorContainer::VFieldEditorContainer() : EZettelWrapperContainer(&gbVFieldTypeSFieldBitmap, 235) {}
VFieldContainer::VFieldContainer() : EZettelWrapperContainer(&gbVFieldModBitmap, 239) {}
PictPlotContainer::PictPlotContainer() : EZettelWrapperContainer(&gbpictureplot_launchBitmap, 244) {}
