// How an insertion, deletion, paste or fill moves cells: the affected region
// (the inherited corners) and the offset of the cells. References follow the
// cell they name, absolute or not; references into deleted cells become the
// invalid reference (0, 0).
#pragma once

#include "apps/spreadsheet/QDCellRange.h"

class QDCellAdjustment : public QDCellRange {
public:
    QDCellAdjustment() = default;
    QDCellAdjustment(const QDCellRange& region, const QDCellReference& offset) : QDCellRange(region), delta(offset) {}

    // Each answers whether it altered its argument and then sets changed.
    bool Adjust(QDCellReference& r);
    bool Adjust(QDCellRange& r);

    // One dimension of the range rule on magnitudes (signs are kept):
    // lo..hi against the region a0..a1. The caller caps the new end.
    bool ExpandRange(int& lo, int& hi, int a0, int a1);
    bool ShrinkRange(int& lo, int& hi, int a0, int a1);
    bool AdjustRange(int& lo, int& hi, int a0, int a1, int delta);

    QDCellReference delta;
    bool changed = false;
};
