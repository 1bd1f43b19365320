// The conic equation turned into graph items of the draw engine: classified
// and brought to standard form by conicsForm, then given as one function
// item (parabolas in x or y, lines; two for a line pair) or one parametric
// item (the other conics), each marked with its conic type and standard
// form, which the conics G-Solve reads. The engine redraws afterwards.
#pragma once

#include <cstdint>

#include "core/QDString.h"

class GraphDraw;
class GraphFunction;

// The conic colour of the items, and the construction colour that the
// second line of a line pair keeps.
constexpr uint16_t kConicColour = 0x633F;
constexpr uint16_t kConicSecondLineColour = 0xBDE0;
// The kind bit of every conic item.
constexpr uint32_t kConicItemBit = 0x1000;

// The conic type an item carries (0 for none) and its standard form.
int ConicTypeOf(const GraphFunction& item);
const char* ConicFormOf(const GraphFunction& item);
// The first conic item of the draw list, -1 when there is none.
int FirstConicItem(const GraphDraw& engine);

// Draws the stored equation, or the engine's modification text when
// fromModification: 0, 1 after a shown error or a break (1 through
// breakOut then, when given), or the redraw's answer.
int ConicsDraw(GraphDraw& engine, bool fromModification, int* breakOut);

// Draws an equation given as text (a dropped conic) in place of the draw
// list: 0, or the error number, which is not shown.
int ConicsDrawEquation(GraphDraw& engine, const QDString& text);

// The classification of an equation (calculator text): 0 with type, the
// standard form, the six coefficients and the drawing parts;
// kConicNotDrawable for types 0 and 1; or the CAS error.
constexpr int kConicNotDrawable = -1;
struct ConicDrawing {
    int type = 0;
    QDString form;
    QDString coefficients;
    QDString parts[2];
};
int ConicClassify(const QDString& equation, ConicDrawing& out);
