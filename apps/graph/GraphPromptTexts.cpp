#include "apps/graph/GraphPromptTexts.h"

#include <string>

#include "numbers/format/DisplayFormat.h"

QDString MakeDispString(obcd* x, obcd* y) {
    char a[QD_TEXT_SIZE] = {}, b[QD_TEXT_SIZE] = {};
    QD_digit_OBC(x, a, 6, 2, 0);
    QD_digit_OBC(y, b, 6, 2, 0);
    return QDString((std::string("(") + a + "," + b + ")").c_str());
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
