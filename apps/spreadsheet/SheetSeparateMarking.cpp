/*
 * Decides how a press on a column letter or row number combines with the marking before it, and
 * joins two such markings. A range whose row0 is 0 stands for whole columns, one whose col0 is 0
 * for whole rows. The button functions build ranges from RANGE_DATA and hand them to
 * CheckSeparateMarking, which leaves the classifying of a press to Relation.
 */
#include "apps/spreadsheet/SheetSeparateMarking.h"

#include <algorithm>

namespace {

int Relation(const QDCellRange& s, const QDCellRange& p) {
    // A column press on a row marking, or the reverse, starts over, since the two cannot be
    // joined.
    if ((p.row0 == 0 && p.col0 != 0 && s.col0 == 0) || (p.col0 == 0 && p.row0 != 0 && s.row0 == 0))
        return kMarkingReplace;
    if (p.row0 == 0 && s.row0 == 0 && p.col0 != 0) {
        if (s.row1 == p.row1 && s.col1 == p.col1) return kMarkingSame;
        // Only a single marked column can take a second one: C then E joins, but C to D then E
        // replaces.
        return s.col0 == s.col1 ? kMarkingJoin : kMarkingReplace;
    }
    if (p.col0 == 0 && s.col0 == 0 && p.row0 != 0 && s.row0 == s.row1) {
        if (s.row0 == p.row1 && s.col1 == p.col1) return kMarkingSame;
        return kMarkingJoin;
    }
    return kMarkingReplace;
}

QDCellRange FromCorners(const int* c) {
    QDCellRange r;
    r.Set(c[0], c[1], c[2], c[3]);
    return r;
}

} // namespace

int CheckSeparateMarking(QDCellRange* previous, QDCellRange* pressed, int phase) {
    if (!previous || !pressed) return 0;
    if (phase == 0) {
        if (previous->separateFlag) {
            // The flag works once: it is cleared in the caller's range, so the next press is
            // compared normally.
            previous->separateFlag = 0;
            return kMarkingFresh;
        }
        return Relation(*previous, *pressed);
    }
    if (phase == 1)
        return (previous->row0 != 0 && previous->col0 != 0) ||
               (previous->col0 != previous->col1 && previous->row0 != previous->row1);
    return 0;
}

int CheckSeparateMarkingLButtonDown(RANGE_DATA* data) {
    if (!data) return 0;
    QDCellRange current = FromCorners(data->current), pressed = FromCorners(data->pressed);
    return CheckSeparateMarking(&current, &pressed, 0);
}

int CheckSeparateMarkingLButtonUp(RANGE_DATA* data) {
    if (!data) return 0;
    QDCellRange current = FromCorners(data->current), pressed = FromCorners(data->pressed);
    return CheckSeparateMarking(&current, &pressed, 1);
}

void PressWords(const QDCellRange& pressed, int& count, int& kind) {
    count = kind = 0;
    if (pressed.row0 == 0 && pressed.col0 != 0) {
        count = 1;
        kind = 2;
    } else if (pressed.col0 == 0 && pressed.row0 != 0) {
        count = 1;
        kind = 1;
    }
}

bool CamouflageCellRange(const QDCellRange* a, const QDCellRange* b, QDCellRange* out) {
    if (!a || !b || !out) return false;
    // These two words are copied even when the function then returns false.
    out->separateCount = b->separateCount;
    out->separateKind = b->separateKind;
    if (a->row0 != 0 || b->row0 != 0) {
        if (a->col0 != 0 || b->col0 != 0) return false;
        // The press order does not matter: rows 7 and 3 give a range from row 3 to row 7, with the
        // end taken from the lower marking.
        const QDCellRange& lower = a->row0 > b->row0 ? *a : *b;
        out->Set(std::min(a->row0, b->row0), a->col0, lower.row1, a->col1);
        return true;
    }
    const QDCellRange& right = a->col0 > b->col0 ? *a : *b;
    out->Set(a->row0, std::min(a->col0, b->col0), a->row1, right.col1);
    return true;
}
