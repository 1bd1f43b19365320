// The description of one statistics plot as the graph engine draws it: the
// paired X and Y values and, for box plots, the five summary values, the
// whisker ends and the values beyond the whiskers; for a curve (normal
// distribution, regressions) its formula. The statistics application fills
// it; the engine only reads it. The same values are left in main memory as
// the hidden lists of the StatGraph for programs and later redraws.
#pragma once

#include <string>
#include <vector>

#include "numbers/obcd.h"

class StatGraphData {
public:
    // The n-th value (from 1) into out; false past the end.
    bool GetListOBCDX(int n, obcd* out) const { return get(x, n, out); }
    bool GetListOBCDY(int n, obcd* out) const { return get(y, n, out); }
    int GetListLineX() const { return static_cast<int>(x.size()); }

    void GetBoxMinData(obcd* out) const { *out = boxMin; }
    void GetBoxQ1Data(obcd* out) const { *out = boxQ1; }
    void GetBoxMedData(obcd* out) const { *out = boxMed; }
    void GetBoxQ3Data(obcd* out) const { *out = boxQ3; }
    void GetBoxMaxData(obcd* out) const { *out = boxMax; }
    // A box value by what it is: 1 minimum, 2 Q1, 3 median, 4 Q3, 5 maximum,
    // 6 lower and 7 upper whisker end (only when values lie beyond that
    // fence); false for anything else. Read by name, never by position in
    // the box list, whose length depends on the fences.
    bool GetMedBoxData(int kind, obcd* out) const {
        switch (kind) {
        case 1: *out = boxMin; return true;
        case 2: *out = boxQ1; return true;
        case 3: *out = boxMed; return true;
        case 4: *out = boxQ3; return true;
        case 5: *out = boxMax; return true;
        case 6: if (!lowerFlag) return false; *out = boxLowEnd; return true;
        case 7: if (!upperFlag) return false; *out = boxHighEnd; return true;
        default: return false;
        }
    }
    // How many values lie beyond the lower and the upper whisker.
    int GetBoxMinHigeLine() const { return static_cast<int>(belowWhisker.size()); }
    int GetBoxMaxHigeLine() const { return static_cast<int>(aboveWhisker.size()); }
    // The k-th (from 1) of them; false past the end.
    bool GetBoxMinHigeData(int k, obcd* out, bool) const { return get(belowWhisker, k, out); }
    bool GetBoxMaxHigeData(int k, obcd* out, bool) const { return get(aboveWhisker, k, out); }

    // The settings of the plot: graph type (1 Scatter ... 19 LogisticR, 23),
    // whether it is drawn, its colour and point mark, its name and, for a
    // regression, its formula as calculator text; half the class width of
    // histograms and broken lines.
    int graphType = 0;
    unsigned char on = 0;
    unsigned short colour = 0;
    unsigned short mark = 0;
    std::string name;
    std::string formula;
    obcd halfClassWidth{};

    std::vector<obcd> x;
    std::vector<obcd> y;
    obcd boxMin{}, boxQ1{}, boxMed{}, boxQ3{}, boxMax{};
    // Whisker ends inside the fences, kept when values lie beyond them.
    obcd boxLowEnd{}, boxHighEnd{};
    unsigned char lowerFlag = 0, upperFlag = 0;
    std::vector<obcd> belowWhisker;
    std::vector<obcd> aboveWhisker;

private:
    static bool get(const std::vector<obcd>& v, int n, obcd* out) {
        if (n < 1 || n > static_cast<int>(v.size()))
            return false;
        *out = v[static_cast<size_t>(n - 1)];
        return true;
    }
};
