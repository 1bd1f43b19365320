// The financial application's engine and set-up flags as the CAS commands
// finCalc and getFinVal reach them. The application sits above the CAS and
// fills this table when the program loads; until then the flags read as
// their defaults (and are not kept) and every calculation answers 27.
#pragma once

#include "numbers/obcd.h"

// One calculation of the financial engine, checked and split by the CAS.
struct FinancialRequest {
    int code = 0;              // calculation group (0-13, 15, 16)
    int sub = 0;               // the result wanted within the group
    const obcd* values = nullptr;
    int count = 0;
    const obcd* cashFlows = nullptr;  // code 2
    int cashCount = 0;
    // Raw setting values: code 0, 6 day basis; 1 payment timing, odd
    // period; 3 payment timing; 8, 15, 16 day basis, compounding frequency,
    // bond interval; 9-13 profit mode, break-even mode.
    int options[3] = {0, 0, 0};
    // Date 1 and date 2 of codes 6, 8, 15 and 16 as year, month, day.
    int dates[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

struct FinancialHooks {
    // The flags' values before the application fills the table.
    static constexpr int kDefaultFlags[9] = {0, 0, 2, 0, 1, 0, 0, 0, 1};

    // The raw value of set-up flag 0-8, -1 for another index.
    int (*GetFlag)(int index) = [](int index) { return index >= 0 && index < 9 ? kDefaultFlags[index] : -1; };
    // Stores flag 0-8.
    void (*SetFlag)(int index, int value) = [](int, int) {};
    // Runs the request: up to three results; 0 or an error number.
    int (*Calculate)(const FinancialRequest& request, obcd* results) = [](const FinancialRequest&, obcd*) {
        return 27;
    };
};

FinancialHooks& financialHooks();
