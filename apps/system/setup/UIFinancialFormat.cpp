/*
 * Converts between stored financial flags and dialog choices; setting an index outside 0 to 8
 * changes nothing.
 */
#include "apps/system/setup/UIFinancialFormat.h"

#include "system/FinancialFormat.h"

int UIFinancialFormat::GetFlag(int i) const {
    if (i < 0 || i > 8)
        return -1;
    return FinaMapToUIFormat(i, format.GetFlag(i));
}

void UIFinancialFormat::SetFlag(int i, int choice) {
    if (i < 0 || i > 8)
        return;
    format.SetFlag(i, FinaMapToInternalFormat(i, choice));
}
