// The regression formula copied into a graph function: the linear and
// polynomial forms written as calculator text from the record, then
// stored as y`n` of the graph application.
#include <cstdio>
#include <cstring>
#include <string>

#include "apps/graph-app/CalculatorTextConversions.h"
#include "apps/graph-app/GraphFunctionChanged.h"
#include "apps/graph-app/GraphFunctionRecords.h"
#include "apps/statistics/StatCalculation.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"

namespace {

// A coefficient as text the entry line reads back: "2.5", "(-3)",
// "1.25*10^(-7)".
std::string sfNumber(const obcd& value) {
    char buffer[32] = {};
    Cal_toascii_OBC_(&value, buffer);
    std::string text(buffer), exponent;
    if (const size_t e = text.find('E'); e != std::string::npos) {
        exponent = text.substr(e + 1);
        text.erase(e);
    }
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    if (!exponent.empty())
        text += "*10^(" + exponent + ")";
    return text[0] == '-' ? "(" + text + ")" : text;
}

bool sfIsNumber(const obcd& value) {
    obcd v = value;
    return Cal_jdata_OBC(&v) == CNUM;
}

// The formula of the record, or empty when there is none this form can
// write. Types 3 and 14 hold the slope first; 14 is shown intercept first,
// from a copy, so the record itself never changes.
std::string sfFormula(short type, const obcd* record) {
    const int terms = type == 3 || type == 4 || type == 14 ? 2 : (type >= 5 && type <= 7 ? type - 2 : 0);
    if (terms == 0)
        return {};
    for (int i = 0; i < terms; ++i)
        if (!sfIsNumber(record[i]))
            return {};
    if (type == 14)
        return sfNumber(record[1]) + "+" + sfNumber(record[0]) + "*x";
    std::string text;
    for (int i = 0; i < terms; ++i) {
        const int power = terms - 1 - i;
        if (i)
            text += "+";
        text += sfNumber(record[i]);
        if (power == 1)
            text += "*x";
        else if (power > 1)
            text += "*x^" + std::to_string(power);
    }
    return text;
}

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
    if (yn <= 0 || calcType < 3 || calcType > 14)
        return true;
    const std::string text = sfFormula(calcType, result);
    if (text.empty())
        return false;
    const short kind = flag ? 3232 : 3123;
    int e = sfStore(yn, text, kind);
    if (e == 4) {
        DeleteMCSGraph(yn);
        e = sfStore(yn, text, kind);
    }
    if (e != 0)
        return false;
    GraphFunctionChanged(1);
    return true;
}
