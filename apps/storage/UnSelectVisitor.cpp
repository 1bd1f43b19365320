/*
 * Clears the selection of each window it is given, ignoring null.
 */
#include "apps/storage/UnSelectVisitor.h"

#include "mathedit/windows/MathWindowQD.h"

void UnSelectVisitor::Action(MathWindowQD* w) {
    if (w) w->UnSelectAll();
}
