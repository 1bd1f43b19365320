/*
 * Creates the document, sets its tab limit, and then hands it to the new entry module, which is
 * returned to the caller.
 */
#include "apps/diffcalc/IADiffCalcApp.h"

#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcEquationModule.h"
#include "apps/diffcalc/IADiffCalcNoteBook.h"

QDModuleWindow* CreateDiffCalcEquationModule(const KitRect& rect, QDMainFrame* frame) {
    auto* document = new IADiffCalcDocument(frame);
    document->SetNoteBookTabMaxSize(IADiffCalcNoteBook::kTabs);
    return new IADiffCalcEquationModule(rect, nullptr, document, frame);
}
