#include "cas/kernel/FinancialHooks.h"

namespace {

constexpr int kFinancialDefaultFlags[9] = {0, 0, 2, 0, 1, 0, 0, 0, 1};

} // namespace

FinancialHooks& financialHooks() {
    static FinancialHooks hooks{
        [](int index) { return index >= 0 && index < 9 ? kFinancialDefaultFlags[index] : -1; },
        [](int, int) {},
        [](const FinancialRequest&, obcd*) { return 27; },
    };
    return hooks;
}
