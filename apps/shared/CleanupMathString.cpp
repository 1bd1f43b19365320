/*
 * Parses the text, prints the tree back with the 2D display flag on, and replaces the text only
 * when both steps succeed.
 */
#include "apps/shared/CleanupMathString.h"

#include <cstdlib>

#include "apps/shared/TextToMath.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "core/QDString.h"

bool CleanupMathString(QDString& text) {
    alg_expr_node* tree = display_parse(text, false);
    if (!tree) return false;
    // A parse error can also arrive as a tree, which still has to be released.
    if (tree->tag == TAG_ERROR) {
        extern_delete(tree, std::free);
        return false;
    }
    set_DisplayFlagFor2D(1);
    int code = 0;
    char* printed = extern_as_string(tree, std::malloc, 1, &code);
    set_DisplayFlagFor2D(0);
    extern_delete(tree, std::free);
    // A failed printing answers its error text; the caller's text stays.
    bool replaced = false;
    if (printed && code == 0) {
        str_subst_for_times(printed);
        text = QDString(printed);
        replaced = true;
    }
    // Reached after a failed printing as well; free accepts null.
    std::free(printed);
    return replaced;
}
