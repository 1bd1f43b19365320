// Statistics marks: the small bitmaps drawn at the points of statistics,
// table and sequence plots, and the box-and-whisker plots.
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/StatGraphData.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitGlobals.h"

namespace {

struct Mark {
    int size;
    unsigned char rows[7];
};

// Each row is one byte whose bit 0 is the right-most pixel.
const Mark kMarks[6] = {
    {7, {0x7F, 0x41, 0x41, 0x41, 0x41, 0x41, 0x7F}}, // hollow square
    {7, {0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41}}, // cross
    {5, {0x1F, 0x1F, 0x1F, 0x1F, 0x1F}},             // filled square
    {3, {0x07, 0x07, 0x07}},                         // dot
    {7, {0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}}, // large filled square
    {5, {0x1F, 0x11, 0x11, 0x11, 0x1F}},             // small hollow square
};

} // namespace

void GraphDraw::PlotPlot(int x, int y, int mark, uint16_t colour) {
    if (mark < 1 || mark > 6) {
        Plot(x, y, colour);
        return;
    }
    const Mark& m = kMarks[mark - 1];
    const int half = m.size / 2;
    for (int r = 0; r < m.size; ++r)
        for (int bit = 0; bit < m.size; ++bit)
            if (m.rows[r] & (1 << bit)) Plot(x + half - bit, y - half + r, colour);
}

namespace {

// Rows between the layer and the screen while the graph shows in the upper
// half of the frame.
int boxRowShift() {
    const int h = KIT_VIRTUAL_YSIZE;
    return (((h - 128) | 1) - ((((h - 107) / 2) - 25) | 1)) / 2;
}

} // namespace

int GraphDraw::DrawMedBox(int index) {
    if (index < 0 || index >= count || !items[index] || !items[index]->statData) return 0;
    GraphFunction& f = *items[index];
    const StatGraphData& d = *f.statData;
    const bool outliers = f.dataKind == 6;
    const int low = outliers ? d.GetBoxMinHigeLine() : 0;
    const int high = outliers ? d.GetBoxMaxHigeLine() : 0;
    const int b = f.columnsPerTerm + boxRowShift() - 1;
    const int c = b - 1;
    const uint16_t black = 0x0000;
    obcd v{};

    for (int i = 0; i < low; ++i) {
        if (i == 0) d.GetBoxMinData(&v);
        else d.GetBoxMinHigeData(i, &v, false);
        if (BreakCheck()) return 1;
        int column = 0;
        if (Xotoi2(column, v) == 0) PlotPlot(column, c, 5, black);
    }

    obcd values[5];
    if (low > 0) d.GetBoxMinHigeData(low, &values[0], false);
    else d.GetBoxMinData(&values[0]);
    d.GetBoxQ1Data(&values[1]);
    d.GetBoxMedData(&values[2]);
    d.GetBoxQ3Data(&values[3]);
    if (high > 0) d.GetBoxMaxHigeData(1, &values[4], false);
    else d.GetBoxMaxData(&values[4]);
    int columns[5] = {};
    unsigned sides[5] = {};
    for (int k = 0; k < 5; ++k) {
        if (BreakCheck()) return 1;
        sides[k] = Xotoi(columns[k], values[k]);
        const int x = columns[k];
        if (sides[k] == 0) {
            if (k == 0 || k == 4) Line(x, b - 5, x, b + 3, black, 6);
            else Line(x, b - 6, x, b + 4, black, 6);
        }
        if (k == 0) continue;
        // The line from the previous value to this one, cut at the edges.
        int from = columns[k - 1];
        if (sides[k - 1] & 2048) from = clientLeft;
        else if (sides[k - 1] != 0) continue;
        int to = x;
        if (sides[k] & 1024) to = clientRight;
        else if (sides[k] != 0) continue;
        if (k == 1 || k == 4) {
            Line(from, c, to, c, black, 6);
        } else {
            Line(from, b - 6, to, b - 6, black, 6);
            Line(from, b + 4, to, b + 4, black, 6);
        }
    }

    // The box's inside in a checkerboard of the item's colour.
    const int q1 = sides[1] == 0 ? columns[1] : 0;
    const int q3 = sides[3] == 0 ? columns[3] : 0;
    const int length = q3 < q1 ? clientRight - 1 : q3 - q1 - 1;
    for (int row = b - 5; row <= b + 3; ++row)
        for (int k = (row - (b - 5)) & 1; k < length; k += 2) Plot(q1 + 1 + k, row, f.colour);
    if (sides[2] == 0) Line(columns[2], c - 5, columns[2], c + 5, black, 6);

    for (int i = 0; i < high; ++i) {
        if (i == high - 1) d.GetBoxMaxData(&v);
        else d.GetBoxMaxHigeData(i + 2, &v, false);
        if (BreakCheck()) return 1;
        int column = 0;
        if (Xotoi2(column, v) == 0) PlotPlot(column, c, 6, black);
    }
    return 0;
}
