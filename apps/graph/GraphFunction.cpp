/*
 * Builds, labels and frees graph items. The constructors copy or borrow their texts, and formula
 * and parametric items pass through analyseFormula, which sets the list count and the flags read
 * from the texts. Table and sequence plots skip that pass and take listCount from the rows of a
 * matrix. The constructors pack a name kind and a display type into the low half of styleWord,
 * with the GT_ bits above. The destructor goes by the same flags and name kind, so a change to who
 * owns a text must change GK_OWNS_TEXT with it.
 */
#include "apps/graph/GraphFunction.h"

#include <cstdlib>
#include <cstring>

#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphSystemNames.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "core/storage/ClibList.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "runtime/SystemState.h"

namespace itemctor {

using namespace graphnames;

// A copy from malloc; a missing text becomes the empty text.
char* copyText(const char* text) {
    if (!text) text = "";
    const size_t n = std::strlen(text) + 1;
    char* out = static_cast<char*>(std::malloc(n));
    // A failed malloc gives null, so an item may own a null text; the destructor's free accepts
    // that.
    if (out) std::memcpy(out, text, n);
    return out;
}

// Elements of a list-valued text in variable name: 0 for no list or when
// the text cannot be read.
int listElements(const char* text, const char* name) {
    if (!text) return 0;
    int code = 0;
    unsigned char* flat = extern_str_to_flat(text, std::malloc, &code);
    if (!flat) return 0;
    int count = 0;
    const int e = get_graph_calc_list_num(flat, name, &count);
    // The buffer came from the malloc handed to the conversion, so free is its counterpart.
    std::free(flat);
    return e == 0 && count > 0 ? count : 0;
}

uint32_t codeFlags(const char* text) {
    if (!text) return 0;
    uint32_t flags = 0;
    int offset = 0;
    if (InterMediate_SearchCode(text, 0x7C, &offset)) flags |= GK_CONDITION;
    if (InterMediate_SearchCode(text, 0xE0A7, &offset)) flags |= GK_CODE_E0A7;
    if (InterMediate_SearchCode(text, 0xE08A, &offset)) flags |= GK_CODE_E08A;
    return flags;
}

// The result goes into bits 8-15 of styleWord.
uint32_t displayType(uint32_t kind) { return (kind & (GK_X | GK_Y)) ? 1 : 2; }

} // namespace itemctor

using namespace itemctor;

// Rewrites only the low 16 bits, so GT_ bits already set survive. A GK_X item with number 3 gets
// name 1 and display type 1, stored as 0x0101; an unnumbered GK_T item gets 0x0208.
void GraphFunction::setNameKind(int number) {
    int name = 0;
    // 0x700 covers GK_X, GK_Y and GK_T together; with none of them, or more than one, no case fits
    // and the name kind stays 0.
    switch (kindFlags & 0x700) {
    case GK_X: name = number ? 1 : 5; break;
    case GK_Y: name = number ? 2 : 6; break;
    case GK_T: name = number ? 4 : 8; break;
    default: break;
    }
    styleWord = (styleWord & ~0xFFFFu) | (displayType(kindFlags) << 8) | static_cast<uint32_t>(name);
}

// Counts the list elements and marks the special codes of the texts (one
// text, or the x and y parts of a parametric item).
void GraphFunction::analyseFormula(const char* const* texts, int n) {
    CalcBusyDispON();
    const char* name = "x";
    // The name must be the variable the formula is written in, since the list elements are counted
    // for that variable.
    if (n == 2) name = "t";
    else if (kindFlags & GK_Y) name = "y";
    else if (kindFlags & GK_X) name = "x";
    else name = kTheta;
    const int first = listElements(texts[0], name);
    listCount = first;
    // Both parts of a parametric item must have the same count. With 3 elements in x and 2 in y,
    // listCount is 3 but GK_LIST stays clear.
    if (first > 0 && (n == 1 || listElements(texts[1], name) == first)) kindFlags |= GK_LIST;
    for (int k = 0; k < n; ++k) kindFlags |= codeFlags(texts[k]);
}

GraphFunction::GraphFunction(unsigned kind, const char* text, int number, int lineStyle, uint16_t colour)
    : itemNumber(number), lineStyle(lineStyle), kindFlags(kind), colour(colour) {
    // Without GK_OWNS_TEXT the item only points at the caller's text, which must then outlive it.
    this->text = (kind & GK_OWNS_TEXT) ? copyText(text) : const_cast<char*>(text);
    const char* texts[1] = {this->text};
    analyseFormula(texts, 1);
    setNameKind(number);
}

// The text is not analysed here, so listCount stays 0. The style word 0x0105 is what setNameKind
// would give an unnumbered GK_X item.
GraphFunction::GraphFunction(unsigned kind, const char* text, int lineStyle, const obcd& lower, const obcd& upper,
                             uint16_t colour, bool shadeStyle)
    : bound1(lower), bound2(upper), lineStyle(lineStyle), kindFlags(kind | GK_OWNS_TEXT), styleWord(0x0105),
      colour(colour), altShadeStyle(shadeStyle ? 1 : 0) {
    this->text = copyText(text);
}

GraphFunction::GraphFunction(unsigned kind, const char* xText, const char* yText, int number, int lineStyle,
                             uint16_t colour)
    : itemNumber(number), lineStyle(lineStyle), kindFlags(kind), colour(colour) {
    if (kind & GK_OWNS_TEXT) {
        text = copyText(xText);
        text2 = copyText(yText);
    } else {
        text = const_cast<char*>(xText);
        text2 = const_cast<char*>(yText);
    }
    const char* texts[2] = {text, text2};
    analyseFormula(texts, 2);
    // Display type 3 with name kind 14 for a numbered item and 15 for an unnumbered one.
    styleWord = number ? 0x030E : 0x030F;
}

// listCount is the row count at the time of construction. Calling analyseFormula here would
// overwrite it with the number of list elements.
GraphFunction::GraphFunction(int mode, unsigned kind, const char* text, int number, int lineStyle, uint16_t colour,
                             bool derivativeColumns)
    : listCount(GetMatSize(kSystemFolder, kTableMatrix)), itemNumber(number), dataKind(mode ? 20 : 21),
      markKind(5), lineStyle(lineStyle), kindFlags(kind | GK_DATA), colour(colour) {
    this->text = copyText(text);
    kindFlags |= GK_OWNS_TEXT;
    setNameKind(number);
    if (derivativeColumns) styleWord |= GT_WIDE;
}

GraphFunction::GraphFunction(int mode, unsigned kind, const char* xText, const char* yText, int number, int lineStyle,
                             uint16_t colour, bool derivativeColumns)
    : listCount(GetMatSize(kSystemFolder, kTableMatrix)), itemNumber(number), dataKind(mode ? 20 : 21),
      markKind(5), lineStyle(lineStyle), kindFlags(kind | GK_DATA | GK_OWNS_TEXT),
      styleWord(number ? 0x0303 : 0x0307), colour(colour) {
    text = copyText(xText);
    text2 = copyText(yText);
    if (derivativeColumns) styleWord |= GT_WIDE;
}

// Flags 0x908 are GK_DATA, GK_X and GK_OWNS_TEXT; a web plot gets 0x80108, which has GK_WEB in
// place of GK_DATA.
GraphFunction::GraphFunction(const char* text, int number, int sequenceKind, int sumDisplay, int columnStep,
                             int connect, int web, uint16_t mark, uint16_t colour)
    : listCount(GetMatSize(kSystemFolder, kSequenceMatrix)), columnsPerTerm(columnStep), itemNumber(number),
      dataKind(22), markKind(mark), lineStyle(0), kindFlags(web ? 0x80108u : 0x908u), colour(colour) {
    this->text = copyText(text);
    int name = 0;
    int display = 0;
    if (sequenceKind == 3136 || sequenceKind == 3137) name = 9;
    else if (sequenceKind == 3138 || sequenceKind == 3139) name = 10;
    else if (sequenceKind == 3140) name = 11;
    // For number 1 the display type is 11, or 14 with sums, for kind 3140, and 5 or 8 for the
    // others. The mask below keeps it from spilling into the GT_ bits.
    if (sequenceKind == 3140) display = number + (sumDisplay ? 13 : 10);
    else display = number + (sumDisplay ? 7 : 4);
    styleWord = static_cast<uint32_t>(name) | ((static_cast<uint32_t>(display) & 0xFF) << 8);
    if (sumDisplay) styleWord |= GT_SUM;
    if (connect) styleWord |= GT_CONNECT;
}

GraphFunction::~GraphFunction() {
    if (kindFlags & GK_OWNS_TEXT) {
        // An item with one text still has text2 null, which free ignores.
        std::free(text);
        std::free(text2);
    }
    if (kindFlags & GK_OWNS_STAT) FreeStatGraphData(statData);
    if (NameKind() == 13) std::free(nameText);
}

void DeleteGraphItem(GraphFunction* item) { delete item; }

int GetMatSize(const char* folder, const char* name) {
    uint32_t rows = 0;
    if (ClibGetMatInfo(folder, name, nullptr, nullptr, nullptr, &rows, nullptr) != 0) return 0;
    return static_cast<int>(rows);
}

// The cycle has five colours and closes through the default branch: 0x0000 leads back to 0x633F,
// and so does a colour outside the cycle.
uint16_t NextLoopColour(uint16_t c) {
    switch (c) {
    case 0x633F: return 0xF986;
    case 0xF986: return 0x0660;
    case 0x0660: return 0xF99B;
    case 0xF99B: return 0x0000;
    default: return 0x633F;
    }
}
