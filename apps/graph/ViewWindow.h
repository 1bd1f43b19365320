// The view window: which part of the plane the 2D graph shows, kept as
// system reals of "system" under two-byte names, its fixed presets, the
// check of a stored window and the two spare windows kept for zoom (the
// base window and the previous window). One view window is current for the
// whole calculator; every graph-drawing application reads and writes it
// through these routines.
#pragma once

#include "numbers/obcd.h"

// Eleven reals, 132 bytes, copied whole. In user form (as stored) every
// value is linear; in engine form a logarithmic axis holds decimal
// logarithms in min and max, decades per pixel in dot and a tick-mode code
// in scale (see GraphDraw::GetVWin).
struct _ViewWindow {
    obcd xmin;
    obcd xmax;
    obcd xscale;
    obcd xdot;
    obcd ymin;
    obcd ymax;
    obcd yscale;
    obcd ydot;
    obcd tmin;
    obcd tmax;
    obcd tstep;
};
static_assert(sizeof(_ViewWindow) == 132);

// Quick-zoom codes of the presets.
constexpr int kPresetInitial = 3045;
constexpr int kPresetTrig = 3046;
constexpr int kPresetLog = 3047;
constexpr int kPresetExp = 3048;
constexpr int kPresetSquare = 3049;
constexpr int kPresetMinusSquare = 3050;
constexpr int kPresetStandard = 3051;
constexpr int kPresetDistribution = 3203;

// Error numbers of the view-window checks.
constexpr int kErrInvalidRange = 28;
constexpr int kErrInvalidViewWindow = 48;
constexpr int kErrMaxBelowMin = 81;
constexpr int kErrLogNotPositive = 82;
constexpr int kErrNegativeScale = 83;
constexpr int kErrViewWindowRange = 84;

// The system-real names (two calculator bytes and a NUL) of field i of the
// record (0-10), and of the angle unit the parameter range was stored under.
const char* ViewWindowRealName(int field);
const char* ViewWindowAngleUnitName();
inline obcd& ViewWindowField(_ViewWindow& w, int field) { return (&w.xmin)[field]; }
inline const obcd& ViewWindowField(const _ViewWindow& w, int field) { return (&w.xmin)[field]; }

// Graph-area metrics from the virtual screen size (308, 0, 184 and 184 on
// the upright 320 by 528 screen).
int GraphClientWidth();
int GraphClientTopRow();
int GraphHalfBottomRow();
int GraphHalfClientHeight();
// The full-screen bottom row and height (400 and 400 upright).
int GraphFullBottomRow();
int GraphFullClientHeight();

void InitialViewWin();
// Fills the x and y fields from a preset and recentres them; the parameter
// range stays. A code not in the table changes nothing.
void QuickZoom(_ViewWindow& w, int code);
void InitRangeSub(_ViewWindow& w);
void StoreVWin(_ViewWindow& w);
// Reads, recentres and checks the stored window: 0, 48 or 84. The record
// is filled even when the answer is an error; a real that cannot be read
// leaves its field as it was.
int LoadVWin(_ViewWindow& w);
// The checks of LoadVWin alone, on a window it has filled.
int CheckLoadedVWin(const _ViewWindow& w);
// 84 when the value is not a finite number or its decimal exponent is 998
// or more, else 0.
int Check1e98(obcd& value);
int Check1e98(obcd& value, int);

int SetOrigVWin(_ViewWindow& w, int toEngine);
// 1 when no base window is kept; else copies it out, restores its log
// flags and answers 0.
int GetOrigVWin(_ViewWindow& w);
void SetPreVWin(_ViewWindow& w);
int GetPreVWin(_ViewWindow& w);

// Element (row, column), counted from 1, of a matrix variable: 4 when it
// cannot be found, else 0 with the number or an undefined value.
int GetMatBCD(const char* folder, const char* name, int row, int column, obcd& out);

// Combines two side codes of the world-to-pixel mappings: their union
// without the low byte, plus 1 when both are 0 or both the same single code.
unsigned PlotConditionCheck(unsigned a, unsigned b);
