// The financial flags as the format dialog offers them: flags 2, 7 and 8
// as they are; the others as two choices, choice 0 standing for the stored
// value s and 1 for the other (s = 1 for flags 0, 1 and 4, else 0).
#pragma once

class FinancialFormat;

class UIFinancialFormat {
public:
    explicit UIFinancialFormat(FinancialFormat& format) : format(format) {}
    // The choice of flag i (0-8), -1 for another index.
    int GetFlag(int i) const;
    void SetFlag(int i, int choice);

private:
    FinancialFormat& format;
};
