// The last statistics calculation as the result display loads it. Only
// its type is kept so far: the calculations themselves and their results
// come with the statistics application's calculation work.
#pragma once

class StatCalculation {
public:
    // 0 when "STATCALC" records a calculation, else 33 (nothing to show).
    int GetSystemMeomory();

    int calcType = 0;
};
