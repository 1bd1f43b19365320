// The computed parts of statistical graphs: the formulas drawn for the
// normal distribution and the regression graphs, the coefficients of the
// previous regression read back from the result variables, and the
// automatic view window framing a prepared set of descriptions.
#pragma once

#include "numbers/obcd.h"

class StatCalculation;
class StatGraphData;
struct CalcResression;

class DrawStatGraph {
public:
    // The normal density of a one-variable calculation (mean and population
    // standard deviation) as the item's formula, its peak as the item's
    // only X value: 0, 53 when the peak is no number (a deviation of 0).
    static int MakeNDisFunction(StatCalculation* calculation, StatGraphData* item);
    // The coefficients of the last regression into record, laid out as the
    // calculation of calculationType (3-14) leaves them; the linear forms 3
    // and 14 stand in for each other. False when "STATCALC" holds another
    // type or a coefficient cannot be read.
    static bool SetSystemVariable(CalcResression* record, int calculationType);
    // The formula of a regression graph type (9-19, 23) from its record, as
    // calculator text in x with 15-digit coefficients; false for any other
    // type or a record without numbers in the places the form uses.
    static bool MakeFunction(short graphType, const CalcResression* record, StatGraphData* item);
    // The view window framing x from xmin to xmax and the y values of the
    // items 1 to count - 1 that are drawn: 0, 53 for a range of no width,
    // 84 for a bound out of range, 4 without memory. An x range already
    // stored stays when y fails; only x is set when no item has y values.
    static int SetAutomaticGraphWin(const obcd& xmin, const obcd& xmax, StatGraphData** items, int count);
};

// The calculation type that draws a regression graph type (9 → 3 ... 19 →
// 13, 23 → 14); 0 for a type that is no regression.
int StatGraphCalcType(int graphType);
