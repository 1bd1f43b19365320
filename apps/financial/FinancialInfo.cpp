#include "apps/financial/FinancialInfo.h"

#include "system/Messages.h"

const int FinancialInfo::pageNames[kPages] = {1731, 1732, 1733, 1734, 1735, 1736, 1737, 1738,
                                              1739, 1740, 1741, 1742, 1743, 1744, 1745, 1567};

const char* FinancialInfo::GetPageName(int index) {
    if (static_cast<unsigned>(index) >= kPages)
        return "";
    return GetLang(pageNames[index]);
}
