#include "apps/statistics/StatCalculation.h"

#include "apps/statistics/StatRecords.h"

int StatCalculation::GetSystemMeomory() {
    calcType = StatCalcData::GetCalcType();
    return calcType != 0 ? 0 : 33;
}
