#include "cas/kernel/FinancialHooks.h"

FinancialHooks& financialHooks() {
    static FinancialHooks hooks;
    return hooks;
}
