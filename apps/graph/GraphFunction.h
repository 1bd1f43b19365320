// A graph item: one thing the draw engine draws and traces: a formula graph
// (y=f(x), x=f(y), polar, parametric, inequality, shaded region), a plot of
// table rows, a statistics plot or curve, or a sequence plot. The engine's
// draw list owns its items (at most 32). Texts are calculator intermediate
// code ended by a zero byte. Evaluation turns one parameter value into one
// point through the CAS graph entry; values where the function has no real
// value come back as undefined points, not as failures.
#pragma once

#include <cstdint>
#include <functional>

#include "apps/graph/GraphPoints.h"
#include "numbers/obcd.h"

class GraphExactDerivative;
class StatGraphData;
struct _COORD_;

// Kind flags of an item.
enum GraphKind : uint32_t {
    GK_PARAMETRIC = 0x1,         // two texts (with GK_T)
    GK_POLAR = 0x2,
    GK_OWNS_TEXT = 0x8,          // the item copied its texts and frees them
    GK_GREATER = 0x10,           // inequality "greater" / shade above or right
    GK_OR_EQUAL = 0x20,          // inequality "or equal"
    GK_BOUNDED = 0x40,           // shaded between bounds
    GK_INEQUALITY = 0x80,
    GK_X = 0x100,                // y=f(x)
    GK_Y = 0x200,                // x=f(y)
    GK_T = 0x400,                // t or theta item
    GK_DATA = 0x800,             // data points (table, sequence, statistics)
    GK_LIST = 0x2000,            // the text stands for listCount graphs
    GK_CONDITION = 0x4000,       // the text holds the condition operator "|"
    GK_SHADE = 0x8000,           // shaded region: the text yields two bounds
    GK_OWNS_STAT = 0x10000,      // owns statData
    GK_CODE_E0A7 = 0x20000,
    GK_CODE_E08A = 0x40000,
    GK_WEB = 0x80000,            // sequence web plot
    GK_SHADE_TO_FIRST = 0x100000,// shaded between this item and list item 1
    GK_PREVIEW = 0x200000,       // modify preview: label also into the entry line
    GK_NO_FOUND_POINTS = 0x400000,
    GK_NO_AUX_LINES = 0x800000,
    GK_NO_COORD_OVERLAY = 0x1000000,
    GK_NO_CONNECT = 0x2000000,   // no connecting line
    GK_AUXILIARY = 0x4000000,    // never offered to a command; always joined
    GK_IMAGE_OVERLAY = 0x20000000, // the point shows the window's image, not its value
};

// Bits of the type word above its name kind (bits 0-7) and display type
// (bits 8-15).
constexpr uint32_t GT_SUM = 0x10000;     // sequence plots read the sum column
constexpr uint32_t GT_CONNECT = 0x20000; // data points are joined
constexpr uint32_t GT_WIDE = 0x40000;    // table plots: derivative columns present

class GraphFunction {
public:
    // Formula item: y=, x=, polar and inequality items. The text is copied
    // when kind has GK_OWNS_TEXT, else the item refers to the caller's text.
    GraphFunction(unsigned kind, const char* text, int number, int lineStyle, uint16_t colour);
    // Shaded region between lower and upper x; the text is always copied.
    GraphFunction(unsigned kind, const char* text, int lineStyle, const obcd& lower, const obcd& upper,
                  uint16_t colour, bool shadeStyle);
    // Parametric item.
    GraphFunction(unsigned kind, const char* xText, const char* yText, int number, int lineStyle, uint16_t colour);
    // Table plots (mode nonzero: points joined); texts always copied.
    GraphFunction(int mode, unsigned kind, const char* text, int number, int lineStyle, uint16_t colour,
                  bool derivativeColumns);
    GraphFunction(int mode, unsigned kind, const char* xText, const char* yText, int number, int lineStyle,
                  uint16_t colour, bool derivativeColumns);
    // Statistics graph: takes data over (a curve frees it at once).
    GraphFunction(StatGraphData* data, int, bool first, uint16_t colour);
    // Sequence plot of the recursion table.
    GraphFunction(const char* text, int number, int sequenceKind, int sumDisplay, int columnStep, int connect, int web,
                  uint16_t mark, uint16_t colour);
    ~GraphFunction();

    GraphFunction(const GraphFunction&) = delete;
    GraphFunction& operator=(const GraphFunction&) = delete;

    // y (or x) at input; sequence (1-3) first puts the sequence term in
    // place of "x". Publishes the point in E4 30/31.
    int XY(obcd& result, obcd& input, int listIndex, int exact, int sequence);
    // On an already converted expression; exact 0, nothing published.
    int XY(obcd& result, obcd& input, int listIndex, unsigned char* flat);
    // Both values of a pair-valued converted expression (shading between
    // two curves); an undefined point makes both undefined.
    int XY(obcd& input, obcd& lower, obcd& upper, unsigned char* flat);
    // Parametric (x, y at t) or polar (r at theta, then x, y); publishes.
    int XtYtr(obcd& x, obcd& y, obcd& r, obcd& t, int exact, int listIndex);
    int XtYtr(obcd& x, obcd& y, obcd& r, obcd& t, int listIndex, unsigned char* flatX, unsigned char* flatY);
    int Theta(obcd& r, obcd& theta, int listIndex, unsigned char* flat);
    // x = round(round(cos theta) * r), y likewise with sin, in the set-up's
    // angle unit.
    static int KyokuZahyou(obcd& x, obcd& y, obcd& r, obcd& theta);
    // The n-th point (from 1) of a data plot.
    int PlotData(int n, obcd& x, obcd& y, int column);

    // Derivatives at the point of the record (GraphFunctionDerivative.cpp):
    // the formula's derivative (exact, taken once by the caller that shows
    // many points, else here) valued to the digits it proves, or else a
    // symmetric quotient with a step from the size of the point, cut to
    // the digits its rounding leaves. flag is the evaluation flag; the flat
    // form evaluates a converted formula and, with no exact derivative
    // given, is the searches' plain quotient. Errors 3, 17 and 29 stay in
    // the fields and answer 0.
    int CalcDerivative(_COORD_& record, int element, int flag);
    int CalcDerivativeXY(_COORD_& record, int element, int flag, const GraphExactDerivative* exact = nullptr);
    int CalcDerivativeT(_COORD_& record, int element, int flag, const GraphExactDerivative* exact = nullptr);
    int CalcDerivative0(_COORD_& record, int element, int flag, const GraphExactDerivative* exact = nullptr);
    int CalcDerivativeXY(_COORD_& record, int element, unsigned char* flat,
                         const GraphExactDerivative* exact = nullptr);
    // dy/dx of a y= item (not a list) at x from the CAS's derivative of the
    // formula: the difference quotient's sign is noise close to a flat
    // extremum. False when the CAS gives no real number.
    bool ExactSlopeXY(const obcd& x, obcd& slope) const;
    int CalcDerivative0S(_COORD_& record, int element, unsigned char* flat);

    // Name kind (bits 0-7 of styleWord).
    int NameKind() const { return static_cast<int>(styleWord & 0xFF); }

    char* text = nullptr;   // for a parametric item the x part
    int listCount = 0;      // graphs of a list text; points of a data plot
    int columnsPerTerm = 0; // box plots: pixel row; sequence plots: column step
    int itemNumber = 0;     // 1-20 plus 20 per sheet; 0 unnumbered
    int dataKind = 0;       // statistics types 1-23, 20/21 table, 22 sequence
    StatGraphData* statData = nullptr;
    // x range of a shaded region (kept apart from the fields above).
    obcd bound1{};
    obcd bound2{};
    char* text2 = nullptr;    // y part of a parametric item
    char* nameText = nullptr; // shown name; owned when the name kind is 13
    uint16_t markKind = 0;
    int lineStyle = 0;
    uint32_t kindFlags = 0;
    uint32_t styleWord = 0;
    uint16_t shadeState = 0;
    uint16_t colour = 0;
    uint64_t plotCacheValue = 0;
    void* plotCache = nullptr;
    GRAPHPOINT_INFO points{};
    uint8_t firstGraph = 0;
    uint8_t hidden = 0;
    uint8_t altShadeStyle = 0;

private:
    void analyseFormula(const char* const* texts, int n);
    void setNameKind(int number);
    // The points of statistics plots (true when the kind is one of them).
    bool plotStatData(int n, obcd& x, obcd& y);
    int evaluatePolar(obcd& x, obcd& y, obcd& r, obcd& t, int listIndex, int exact, const unsigned char* flat);
    int SlopeXY(_COORD_& record, obcd v, const GraphExactDerivative* exact,
                const std::function<int(const obcd&, obcd&)>& value, bool proven = true);
};

// Boolean values as numbers: true gives 1, false 0 (result 0); any other
// class is returned unchanged and v stays.
int Graph_convert_OBC(obcd& v);
// e in the undefined-point set: v becomes undefined (0); e = 0: 0; other: 1.
int Graph_convert_error(int e, obcd& v);
// True for the kernel errors that only mean there is no real value there.
bool GraphUndefinedPointError(int e);
// Rows of a matrix variable, 0 when it cannot be read.
int GetMatSize(const char* folder, const char* name);
// Which sequence (0 a, 1 b, 2 c) is the k-th selected one, -1 when fewer.
int Sequencefindselectnumber(int k);
// The sequence kind of the current sequence sheet: 3140 on the explicit
// sheet, else 3136 plus the recursion type of the set-up.
int CurrentSequenceKind();

// Deletes statistics data an item owned.
void FreeStatGraphData(StatGraphData* data);
// Half the class width of a statistics item's data (histograms and broken
// lines are drawn about it); 0 without data.
obcd StatHalfClassWidth(const GraphFunction& f);

// The kind word of a graph-type code of the graph editor (0 for none).
unsigned ConvertGraphType(int code);
// The program's colour number of a colour (1 black ... 7 yellow, 0 other).
int ConvertColorDataToColorNumber(uint16_t colour);
// The colour number at a pixel (program rows and columns) or a world point
// of the graph window: -1 without a graph window, -2 outside the graph.
int PixelTest_(int column, int row);
int PlotTest_(const obcd& x, const obcd& y);

// Colour cycle of list elements: the colour after c.
uint16_t NextLoopColour(uint16_t c);
// The five colours of the cycle from start; out stays for a start outside
// the cycle.
void GetRotationColorTable(uint16_t start, uint16_t* out);

// The derivative step for v: ten to the power of v's exponent minus 8 (minus
// n), 1E-8 (1E-n) for 0, error 3 when it cannot be formed.
obcd* SetDelta(obcd& v, obcd& h);
obcd* SetDelta_n(obcd& v, obcd& h, int n);
