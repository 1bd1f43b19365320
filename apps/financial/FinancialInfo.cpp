/*
 * Holds the page titles' message numbers and the setting records as constant tables, and looks up
 * a title in the current language. Each text array runs parallel to its choices array, entry by
 * entry up to the closing 0, so the two must be changed together.
 */
#include "apps/financial/FinancialInfo.h"

#include "system/Messages.h"

const int FinancialInfo::pageNames[kPages] = {1731, 1732, 1733, 1734, 1735, 1736, 1737, 1738,
                                              1739, 1740, 1741, 1742, 1743, 1744, 1745, 1567};

namespace {

const int kPaymentTexts[] = {2182, 2181, 0};
const unsigned short kPaymentChoices[] = {1869, 1868, 0};
const int kDaysTexts[] = {2179, 2180, 0};
const unsigned short kDaysChoices[] = {1863, 1862, 0};
const int kOddTexts[] = {2183, 2184, 2194, 0};
const unsigned short kOddChoices[] = {1865, 1866, 140, 0};
const int kFrequencyTexts[] = {2185, 2186, 0};
const unsigned short kFrequencyChoices[] = {1871, 1872, 0};
const int kIntervalTexts[] = {2187, 2188, 0};
const unsigned short kIntervalChoices[] = {1875, 1874, 0};
const int kProfitTexts[] = {2189, 2190, 0};
const unsigned short kProfitChoices[] = {1877, 1878, 0};
const int kBreakEvenTexts[] = {2191, 2192, 0};
const unsigned short kBreakEvenChoices[] = {1880, 1881, 0};

} // namespace

// Setting() uses the flag as the index, so record k must describe flag k and callers must stay
// within 0 to 6.
const FinancialInfo::SettingsInfo FinancialInfo::settingRecords[7] = {
    {0, kPaymentTexts, 1870, kPaymentChoices},     {1, kDaysTexts, 1864, kDaysChoices},
    {2, kOddTexts, 1867, kOddChoices},             {3, kFrequencyTexts, 1873, kFrequencyChoices},
    {4, kIntervalTexts, 1876, kIntervalChoices},   {5, kProfitTexts, 1879, kProfitChoices},
    {6, kBreakEvenTexts, 1882, kBreakEvenChoices},
};

const char* FinancialInfo::GetPageName(int index) {
    // The cast turns a negative index into a very large one, so a single comparison rejects both
    // -1 and 16.
    if (static_cast<unsigned>(index) >= kPages)
        return "";
    return GetLang(pageNames[index]);
}
