/*
 * Readies the type record of a graph function before it is stored. The settings come from the
 * record itself, the stored function or the defaults; then the function's sheet is made current,
 * competing forms of the same number are deleted, and the record is written back in place. The
 * stored settings must be read before the deletion, which would remove them.
 */
#include "apps/program/GraphComEntry.h"

#include <cstdio>
#include <cstring>

#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"

namespace {

// Forms as the function store numbers them.
enum GraphForm { FormX = 0, FormY = 1, FormR = 2, FormXt = 3, FormYt = 4, FormZ = 5, FormXst = 6, FormYst = 7, FormZst = 8 };

// Prefix and number make the variable name: "xt" and 3 give "xt3". The result is not looked at, so
// a form that does not exist is no error.
void DeleteGraphForm(const char* prefix, int n) {
    char name[12] = {};
    std::snprintf(name, sizeof name, "%s%d", prefix, n);
    BMCSDeleteVariable("system", name);
}

} // namespace

int GraphCom_GraphExpEntly(unsigned char* record, int number, int graphType, int graphFlag) {
    _GRAPHTYPE flags;
    std::memcpy(&flags, record, 8);
    if (graphFlag == 0) {
        flags.type = 0;
        flags.checked = 1;
        _GRAPHTYPE stored;
        if (GetMCSGraph(number, nullptr, nullptr, &stored)) {
            flags.lineType = stored.lineType;
            flags.color = stored.color;
        } else {
            flags.lineType = GetSetupLineType();
            flags.color = SetDefaultGraphColor(number);
        }
    }
    // A sheet holds 20 numbers and is counted from 0 here: 20 belongs to sheet 0, 21 to sheet 1.
    const int sheet = (number - 1) / 20;
    if (graphType >= FormZ) {
        Sheet3(sheet);
        static const char* const k3D[] = {"z", "Xst", "Yst", "Zst"};
        if (graphType == FormZ) {
            for (const char* prefix : k3D)
                DeleteGraphForm(prefix, number);
        } else {
            // One of the three parametric forms replaces z and its own old text; the other two
            // parts of the triple stay. Xst is 6, so its prefix is k3D[1].
            DeleteGraphForm("z", number);
            DeleteGraphForm(k3D[graphType - FormZ], number);
        }
        flags.type = graphType == FormZ ? 0 : GRAPH_TYPE_PARAM;
    } else if (flags.type != GRAPH_TYPE_PICTURE_PLOT) {
        Sheet(sheet);
        for (const char* prefix : {"x", "y", "r"})
            DeleteGraphForm(prefix, number);
        // The halves of a parametric pair are stored one after the other.
        if (graphType != FormYt)
            DeleteGraphForm("xt", number);
        // Storing xt3 keeps yt3 and the other way round, while y3 removes both.
        if (graphType != FormXt)
            DeleteGraphForm("yt", number);
        if (graphFlag == 0) {
            // The set-up type counts for a matching form alone: even values from 4 are y
            // inequalities and odd ones from 5 are x inequalities. Value 4 makes a new y function
            // type 3127, but an x function defined under it is a plain GRAPH_TYPE_X.
            const int f = GetGSETUP_FLAG(GSETUP_GRAPH_TYPE);
            switch (graphType) {
            case FormX:
                flags.type = static_cast<int16_t>(f == 5 || f == 7 || f == 9 || f == 11 ? 3123 + f : GRAPH_TYPE_X);
                break;
            case FormY:
                flags.type = static_cast<int16_t>(f == 4 || f == 6 || f == 8 || f == 10 ? 3123 + f : GRAPH_TYPE_Y);
                break;
            case FormR:
                flags.type = GRAPH_TYPE_R;
                break;
            default:
                flags.type = GRAPH_TYPE_PARAM;
                break;
            }
        }
    }
    std::memcpy(record, &flags, 8);
    return 0;
}
