/*
 * Looks the name up in a table that starts at 0: unit 4 reads entry 3, "km".
 */
#include "mathedit/windows/UnitNames.h"

QDString GetUnitMain(int unit, bool squared) {
    static const char* const names[] = {"mm", "cm", "m", "km", "in", "ft", "yd", "mi"};
    QDString text;
    if (unit < 1 || unit > 8)
        return text;
    text.Init(names[unit - 1]);
    if (squared)
        text += "\xED\xF2";
    return text;
}
