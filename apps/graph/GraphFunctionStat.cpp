// Statistics items: a plot keeps its statistics data and reads its points
// from it; a regression curve becomes a formula item and lets the data go.
#include <cstdlib>
#include <cstring>

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphSystemNames.h"
#include "apps/graph/StatGraphData.h"
#include "system/SystemReals.h"

namespace {

bool isCurve(int t) { return t == 7 || (t >= 9 && t <= 19) || t == 23; }

char* copyOf(const char* text) {
    const size_t n = std::strlen(text) + 1;
    char* out = static_cast<char*>(std::malloc(n));
    if (out) std::memcpy(out, text, n);
    return out;
}

void publishStat(const char* name, const obcd& v) {
    if (WriteSystemRealData(name, &v) != 0) CreateSystemReal(name, &v);
}

} // namespace

GraphFunction::GraphFunction(StatGraphData* data, int, bool first, uint16_t colour)
    : firstGraph(first ? 1 : 0) {
    this->colour = colour;
    if (!data) return;
    const int t = data->graphType;
    if (isCurve(t)) {
        int status = 0;
        const QDString code = ConvertToInterMediate(QDString(data->formula.c_str()), &status);
        text = copyOf(status == 0 ? code.Text() : "");
        nameText = copyOf(data->name.c_str());
        kindFlags = 0x1C00108;
        styleWord = 0x010D;
        delete data;
        return;
    }
    if (t == 2 || t == 8) styleWord |= GT_CONNECT;
    if (t >= 1 && t <= 8 && t != 7) {
        statData = data;
        dataKind = t;
        nameText = const_cast<char*>(data->name.c_str());
        kindFlags = 0x1C10900;
        markKind = data->mark;
        if (t == 5) listCount = 5;
        else if (t == 6) listCount = data->GetBoxMinHigeLine() + data->GetBoxMaxHigeLine() + 5;
        else listCount = data->GetListLineX();
        const uint32_t display = (t == 4 || t == 8) ? 17 : t == 5 ? 18 : t == 6 ? 19 : 1;
        styleWord = (styleWord & GT_CONNECT) | (display << 8) | 12;
        return;
    }
    // A type this item cannot draw: an empty item; the data it was handed
    // is not kept anywhere, so it goes now.
    delete data;
}

void FreeStatGraphData(StatGraphData* data) { delete data; }

obcd StatHalfClassWidth(const GraphFunction& f) {
    obcd zero{};
    return f.statData ? f.statData->halfClassWidth : zero;
}

// The n-th point of a statistics plot; false for kinds read elsewhere.
bool GraphFunction::plotStatData(int n, obcd& x, obcd& y) {
    using namespace graphnames;
    const StatGraphData* d = statData;
    if (!d || dataKind < 1 || dataKind > 8) return false;
    obcd v;
    Cal_setundef_OBC(&v);
    auto value = [&](bool ok, const obcd& got) { return ok ? got : v; };
    obcd got{};
    switch (dataKind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8: {
        const bool hx = d->GetListOBCDX(n, &got);
        x = value(hx, got);
        const bool hy = d->GetListOBCDY(n, &got);
        y = value(hy, got);
        publishStat(kPointX, x);
        publishStat((dataKind == 4 || dataKind == 8) ? kStatPointY : kPointY, y);
        return true;
    }
    case 5: {
        const bool hx = d->GetListOBCDX(n, &got);
        x = value(hx, got);
        return true;
    }
    case 6: {
        // Minimum and low outliers, the five box values, then the high
        // outliers and the maximum.
        const int low = d->GetBoxMinHigeLine();
        const int high = d->GetBoxMaxHigeLine();
        if (n == 1) {
            d->GetBoxMinData(&x);
        } else if (n <= low) {
            x = value(d->GetBoxMinHigeData(n - 1, &got, false), got);
        } else if (n == low + 1) {
            if (low > 0) x = value(d->GetBoxMinHigeData(low, &got, false), got);
            else d->GetBoxMinData(&x);
        } else if (n == low + 2) {
            d->GetBoxQ1Data(&x);
        } else if (n == low + 3) {
            d->GetBoxMedData(&x);
        } else if (n == low + 4) {
            d->GetBoxQ3Data(&x);
        } else if (n == low + 5) {
            if (high > 0) x = value(d->GetBoxMaxHigeData(1, &got, false), got);
            else d->GetBoxMaxData(&x);
        } else if (n == low + high + 5) {
            d->GetBoxMaxData(&x);
        } else {
            x = value(d->GetBoxMaxHigeData(n - low - 4, &got, false), got);
        }
        return true;
    }
    default: return false;
    }
}
