// The regression formula copied into a graph function: the formula the
// regression graph draws, stored as y`n` of the graph application.
#include <cstring>
#include <string>

#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/StatGraphData.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/stat-engine/DrawStatGraph.h"
#include "apps/stat-engine/StatCalculation.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"

namespace {

int sfStore(int yn, const std::string& text, short kind) {
    _GRAPHTYPE flags;
    flags.type = kind;
    flags.checked = 1;
    flags.color = SetDefaultGraphColor(yn);
    unsigned char bytes[8];
    std::memcpy(bytes, &flags, 8);
    unsigned char name[12] = {};
    GraphFunctionName("y", yn, name);
    const char* n = reinterpret_cast<const char*>(name);
    int position = 0;
    return InterMediate_ConvertMacro2("system", n, text.c_str(), InterMediate_GraphArg(n), bytes, &position);
}

} // namespace

bool StatCalculation::MakeFormula(int yn, bool flag) {
    formulaError = 0;
    if (yn <= 0 || calcType < 3 || calcType > 14)
        return true;
    // The record is read as the graph reads it and never changed.
    CalcResression record{};
    GetAnswer(&record);
    StatGraphData formula;
    if (!DrawStatGraph::MakeFunction(static_cast<short>(GetGraphType(calcType)), &record, &formula)) {
        formulaError = 32;
        return false;
    }
    const std::string& text = formula.formula;
    const short kind = flag ? 3232 : 3123;
    int e = sfStore(yn, text, kind);
    if (e == 4) {
        DeleteMCSGraph(yn);
        e = sfStore(yn, text, kind);
    }
    if (e != 0) {
        formulaError = e;
        return false;
    }
    GraphFunctionChanged(1);
    return true;
}
