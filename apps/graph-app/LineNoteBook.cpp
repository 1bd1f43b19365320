/*
 * Polls for a break and reports it through the error window.
 */
#include "apps/graph-app/LineNoteBook.h"

#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"

bool LineNoteBookBreak() {
    if (!BreakCheck())
        return false;
    ErrWin(1, 0);
    return true;
}
