/*
 * Reports no sequence function for any arguments, clearing the outputs supplied.
 */
#include "apps/table/SequenceGetMCSGraph.h"

int SequenceGetMCSGraph(int, char** text, int* selected, int) {
    if (text)
        *text = nullptr;
    if (selected)
        *selected = 0;
    return 0;
}
