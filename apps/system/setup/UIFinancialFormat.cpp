#include "apps/system/setup/UIFinancialFormat.h"

#include "system/FinancialFormat.h"

namespace {

bool AsIs(int i) { return i == 2 || i == 7 || i == 8; }
int ChoiceZero(int i) { return i == 0 || i == 1 || i == 4 ? 1 : 0; }

} // namespace

int UIFinancialFormat::GetFlag(int i) const {
    if (i < 0 || i > 8)
        return -1;
    const int stored = format.GetFlag(i);
    if (AsIs(i))
        return stored;
    return stored == ChoiceZero(i) ? 0 : 1;
}

void UIFinancialFormat::SetFlag(int i, int choice) {
    if (i < 0 || i > 8)
        return;
    if (AsIs(i))
        format.SetFlag(i, choice);
    else
        format.SetFlag(i, choice == 0 ? ChoiceZero(i) : 1 - ChoiceZero(i));
}
