// A typed cell entry: ranges and absolute marks rewritten, parsed into a
// formula tree with reference nodes, and printed back as the text it is
// edited in.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SheetFormulaPrint.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/QDExpression.h"
#include "core/storage/MCSStore.h"
#include "system/SetupFlags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Cell entries longer than this only repeat what shorter ones reach.
    if (size > 1000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        return true;
    }();
    (void)started;
    const std::string text(reinterpret_cast<const char*>(data), size);
    do_free_all();
    QDExpression formula;
    int position = 0;
    ParseSheetExpression(text.c_str(), &position, formula);
    if (formula.GetInternalExpression()) {
        alg_expr_node* names = CleanupSheetReferences(formula.GetInternalExpression());
        QDString shown;
        FormulaString(names, shown, true);
        extern_delete(names, std::free);
        StdExpressionString(formula.GetInternalExpression(), shown, false);
    }
    return 0;
}
