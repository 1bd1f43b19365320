/*
 * Collects the variables used in the given lines, opens a local folder and declares those
 * variables in it; the destructor closes the folder if it was opened.
 */
#include "apps/addins/vexo/VexoFreeVariables.h"

#include "apps/addins/vexo/CParser.h"
#include "core/storage/ClibLocal.h"
#include "core/storage/MCSStore.h"

VexoFreeVariables::VexoFreeVariables(const std::vector<QDString>& lines) {
    bool used[CParser::kVariableCount] = {};
    for (const QDString& line : lines) {
        bool table[CParser::kVariableCount];
        CParser::FindVariables(table, line);
        for (int k = 0; k < CParser::kVariableCount; ++k)
            used[k] = used[k] || table[k];
    }
    char folder[9] = {};
    int previous = 0;
    unsigned char number = 0;
    const int opened = ClibCreateLocalFolder(folder, &previous, &number);
    // A folder that could not be made still counts as a level.
    if (opened != 0) {
        // At the level limit no level was added, so there is none to take back. open stays false
        // and the destructor leaves the folders alone.
        if (previous < MCS_LOCAL_LEVEL_MAX)
            ClibDeleteLocalFolder(0);
        return;
    }
    open = true;
    for (int k = 0; k < CParser::kVariableCount; ++k) {
        if (!used[k])
            continue;
        // The rest of the array is zero, which ends the one-letter name.
        const char name[9] = {CParser::VariableLetter(k)};
        int level = 0;
        ClibCreateLocalVal(name, &level, &number);
    }
}

VexoFreeVariables::~VexoFreeVariables() {
    if (open)
        ClibDeleteLocalFolder(0);
}
