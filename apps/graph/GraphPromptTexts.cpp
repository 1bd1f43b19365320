#include "apps/graph/GraphPromptTexts.h"

#include <string>

#include "apps/graph/GraphBcd.h"
#include "numbers/CalArith.h"
#include "numbers/format/DisplayFormat.h"

namespace {

// A value in 6 characters; a minus sign stands before them and takes none
// of their room, so that -v shows the digits v shows.
std::string PointValueText(const obcd& v) {
    obcd shown = v;
    const bool negative = graphbcd::IsNegative(v);
    if (negative)
        Cal_abs_OBC(&shown);
    char text[QD_TEXT_SIZE] = {};
    QD_digit_OBC(&shown, text, 6, 2, 0);
    std::string shownText = negative ? "-" : "";
    shownText += text;
    return shownText;
}

} // namespace

QDString MakeDispString(obcd* x, obcd* y) {
    std::string pair = "(";
    pair += PointValueText(*x);
    pair += ",";
    pair += PointValueText(*y);
    pair += ")";
    return QDString(pair.c_str());
}

int SearchMin(unsigned* values, int count) {
    if (!values || count < 2)
        return 0;
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (values[i] < values[best])
            best = i;
    return best;
}
