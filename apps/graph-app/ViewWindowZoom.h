// Rescaling of view-window ranges when a picture is laid behind the graph
// or the graph changes between the half-height and the full-height layout.
#pragma once

#include "apps/graph/ViewWindow.h"

// Makes [min, max] a / b times as wide about its centre; on a logarithmic
// axis the centre and the width are those of the decimal logarithms.
void ZoomedViwWin(obcd* min, obcd* max, double a, double b, int logAxis);

// The graph heights in pixel steps at the present virtual screen height,
// or at a given one.
int FittingFullHeight();
int FittingHalfHeight();
int FittingFullHeight(int screenHeight);
int FittingHalfHeight(int screenHeight);

// Converts the y range between the full-height graph (toHalf 1: from full
// to half) and the half-height graph, keeping the centre and the y step
// (first derived from the range with recompute). A logarithmic y axis works
// on the logarithms and is left alone when a bound is not positive. Only
// the conversion to the half height clamps bounds beyond the BCD range.
void YViewWindowWiden_(_ViewWindow& vw, int yLog, int toHalf, int recompute);
// The same for a screen of the given height; the picture fit converts for
// the device's screen without changing the process-wide size.
void YViewWindowWiden_(_ViewWindow& vw, int yLog, int toHalf, int recompute, int screenHeight);
