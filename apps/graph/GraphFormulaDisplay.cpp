// The formula of the item being drawn, shown at the top of the graph in
// its colour ("y3>...", "xt2=" and "yt2=", sequence and statistics names),
// and the colour rotation of list elements.
#include <cstring>
#include <string>

#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/shared/CalculatorTextConversions.h"

namespace {

// The order in which list elements change colour; SetListColor and GetRotationColorTable both
// index it.
const uint16_t kCycle[5] = {0x633F, 0xF986, 0x0660, 0xF99B, 0x0000};

// The name before a formula of kind k, in intermediate code.
const char* prefixOf(int kind) {
    switch (kind) {
    case 1:
    case 5: return "y";
    case 2:
    case 6: return "x";
    case 3:
    case 7:
    case 14:
    case 15: return "xt";
    case 4:
    case 8: return "r";
    default: return nullptr;
    }
}

// Kinds outside this set show the bare prefix: kind 1 with item number 3 gives "y3", kind 5 gives
// "y".
bool numbered(int kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 14; }

bool parametricKind(int kind) { return kind == 3 || kind == 7 || kind == 14 || kind == 15; }

std::string relationOf(uint32_t kindFlags) {
    // Bit 0x80 marks an inequality, and 0x10 and 0x20 choose which. Without 0x80 the result is
    // "=", even if the lower bits are set.
    switch (kindFlags & 0xB0) {
    case 0x80: return "<";
    case 0x90: return ">";
    case 0xA0: return "\xEE\x12";
    case 0xB0: return "\xEE\x13";
    default: return "=";
    }
}

// One display line: the intermediate text converted to display characters
// into a new buffer (new[]), replacing and freeing *buffer.
const char* showLine(unsigned char*& buffer, const std::string& code) {
    // The returned pointer is the buffer itself, so it holds only until the next call with the
    // same buffer. The copied length includes the closing zero.
    const QDString text = ConvertToAscii(reinterpret_cast<const unsigned char*>(code.c_str()));
    delete[] buffer;
    const size_t n = static_cast<size_t>(text.ByteLength()) + 1;
    buffer = new unsigned char[n];
    std::memcpy(buffer, text.Text(), n);
    return reinterpret_cast<const char*>(buffer);
}

} // namespace

void GraphDraw::ShikiDisp(int n) { ShikiDisp(n, 0); }

// Shows one or two prompt lines for item n, or for a pair of items packed into n. Nothing is shown
// if formulas are off, there is no owner, or the first item does not exist.
void GraphDraw::ShikiDisp(int n, int raw) {
    if (!formulaEnabled || !owner) return;
    int second = -1;
    // A pair is packed as second * 100 + first: 302 means first item 2 and second item 3. A second
    // index of 0 cannot be expressed, so item 0 can only come first.
    if (n >= 100) {
        second = n / 100;
        n %= 100;
    }
    if (n < 0 || n >= count || !items[n]) return;
    GraphFunction& f = *items[n];
    // Raw shows the formula text alone, without name or relation.
    if (raw) {
        owner->AddPrompt_Shiki(showLine(formulaBuffer, f.text ? f.text : ""), f.colour);
        owner->topText = QDString();
        return;
    }
    const int kind = f.NameKind();
    // These kinds carry a ready-made name, which is shown as it is instead of a prefix and
    // formula.
    if (kind == 12 || kind == 13) {
        const char* name = f.nameText ? f.nameText : "";
        if (f.kindFlags & GK_PREVIEW) {
            owner->AddPrompt_Shiki(name, f.colour);
            owner->topText = QDString(name);
        } else if (owner->windowKind != 3002 || f.firstGraph) {
            owner->AddPrompt_Shiki(name, f.colour);
        } else {
            // In this case the name goes to the top text only, so prompts from an earlier item are
            // removed first.
            DeleteShiki();
            owner->topText = QDString(name);
        }
        return;
    }
    if (kind >= 9 && kind <= 11) {
        static const char* const labels[3] = {"a\xEC\xFE\xEC\xFA\xEC\xF1", "a\xEC\xFE\xEC\xFA\xEC\xF2",
                                              "a\xEC\xFE\x45"};
        std::string label = labels[kind - 9];
        // The leading letter stands for the item number: item 1 keeps "a", item 3 becomes "c".
        label[0] = static_cast<char>(label[0] + (f.itemNumber - 1));
        formulaText = QDString(label.c_str());
        const QDString body = ConvertToAscii(reinterpret_cast<const unsigned char*>(f.text ? f.text : ""));
        formulaText += "=";
        formulaText += body;
        owner->AddPrompt_Shiki(formulaText.Text(), f.colour);
        return;
    }
    const char* prefix = prefixOf(kind);
    // A kind without a prefix leaves the present prompts untouched.
    if (!prefix) return;
    std::string first = prefix;
    if (numbered(kind)) first += std::to_string(f.itemNumber);
    first += relationOf(f.kindFlags);
    first += f.text ? f.text : "";

    std::string line2;
    uint16_t colour2 = f.colour;
    bool two = false;
    // An invalid second index is not an error: the first item is then shown as if it had been
    // asked for alone.
    if (second >= 0 && second < count && items[second]) {
        GraphFunction& g2 = *items[second];
        const int kind2 = g2.NameKind();
        const char* prefix2 = prefixOf(kind2);
        line2 = prefix2 ? prefix2 : "";
        if (kind2 == 1 || kind2 == 2 || kind2 == 4) line2 += std::to_string(g2.itemNumber);
        line2 += relationOf(g2.kindFlags);
        // A parametric second item shows its own y part.
        line2 += parametricKind(kind2) ? (g2.text2 ? g2.text2 : "") : (g2.text ? g2.text : "");
        colour2 = g2.colour;
        two = true;
    } else if (parametricKind(kind)) {
        // A parametric item on its own fills both lines, such as "xt2=" above and "yt2=" below, in
        // one colour.
        line2 = "yt";
        if (numbered(kind)) line2 += std::to_string(f.itemNumber);
        line2 += relationOf(f.kindFlags);
        line2 += f.text2 ? f.text2 : "";
        two = true;
    }
    const char* a = showLine(formulaBuffer, first);
    if (!two) {
        owner->AddPrompt_Shiki(a, f.colour);
        return;
    }
    // A buffer of its own, because a still points into the first one.
    const char* b = showLine(formulaBuffer2, line2);
    // Swapping applies only to a pair of items, and each line keeps its own item's colour. A
    // single parametric item always has its x part first.
    if (second >= 0 && swapPrompts) {
        owner->AddPrompt_Shiki(b, colour2);
        owner->AddPrompt_Shiki2(a, f.colour);
    } else {
        owner->AddPrompt_Shiki(a, f.colour);
        owner->AddPrompt_Shiki2(b, colour2);
    }
}

void GraphDraw::DeleteShiki() {
    if (owner) owner->RemoveFormulaPrompts();
}

// Sets the colour for one element of a list item. Elements have to be visited in order from the
// first, because later ones advance from the colour left by the call before.
void GraphDraw::SetListColor(int index, int element) {
    if (index < 0 || index >= count || !items[index]) return;
    GraphFunction& f = *items[index];
    if (!(f.kindFlags & GK_LIST)) return;
    if (element <= 1) {
        loopColour = f.colour;
        // Two item colours are replaced by a cycle colour chosen by item number: item 7 gives 7 %
        // 5 = 2 and so the second entry, while item 5 gives 0 and so 0x0000, the last entry.
        if (loopColour == 0x07FF || loopColour == 0xFFE0) {
            const int r = f.itemNumber % 5;
            loopColour = r > 0 ? kCycle[r - 1] : 0x0000;
        }
    } else {
        loopColour = NextLoopColour(loopColour);
    }
}

// Writes the cycle starting from the given colour, wrapping at the end: starting at the fourth
// entry gives entries 4, 5, 1, 2, 3. out needs room for five values, and is left unwritten if
// start is not in the cycle.
void GetRotationColorTable(uint16_t start, uint16_t* out) {
    for (int k = 0; k < 5; ++k) {
        if (kCycle[k] != start) continue;
        for (int j = 0; j < 5; ++j) out[j] = kCycle[(k + j) % 5];
        return;
    }
}
