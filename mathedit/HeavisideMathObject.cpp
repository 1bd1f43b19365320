/*
 * Lays out, draws and writes as text a function shown as one drawn letter before a bracketed
 * argument. The gamma and delta classes supply their own kind, letter code, text name and factory,
 * and share the rest. Measuring sizes the brackets first; placing repeats the same arithmetic from
 * the box's corner, and drawing relies on the glyph origin and bracket position left by that pass.
 * Baselines are distances up from a box's bottom edge.
 */
#include "mathedit/HeavisideMathObject.h"

#include <iterator>

#include "mathedit/MathTextStream.h"
#include "mathedit/windows/RectArray.h"
#include "mathedit/windows/SCWindow.h"

using twod::GlyphStroke;

namespace {

constexpr GlyphStroke kLetterH[] = {
    {4, 0, 7, 0, 1},   {12, 0, 15, 0, 1},  {3, 8, 13, 8, 1},   {1, 16, 4, 16, 1},   {9, 16, 12, 16, 1},
    {5, 1, 6, 3, 2},   {13, 1, 14, 3, 2},  {4, 4, 5, 7, 2},    {12, 4, 13, 7, 2},   {3, 9, 4, 12, 2},
    {11, 9, 12, 12, 2}, {2, 13, 3, 15, 2}, {10, 13, 11, 15, 2},
};

constexpr GlyphStroke kLetterGamma[] = {
    {1, 0, 13, 0, 1}, {1, 16, 4, 16, 1}, {2, 1, 2, 15, 2}, {12, 0, 12, 1, 1}, {13, 0, 13, 2, 1},
};

constexpr GlyphStroke kLetterDelta[] = {
    {4, 2, 7, 2, 1},   {3, 3, 4, 3, 1},   {7, 3, 8, 3, 1},   {3, 6, 4, 6, 1},     {3, 7, 6, 7, 1},
    {2, 8, 3, 8, 1},   {6, 8, 7, 8, 1},   {5, 15, 6, 15, 1}, {1, 15, 2, 15, 1},   {2, 16, 5, 16, 1},
    {2, 4, 2, 5, 2},   {1, 9, 1, 10, 2},  {7, 9, 7, 12, 2},  {0, 11, 0, 14, 2},   {6, 13, 6, 14, 2},
};

} // namespace

void DeltaDraw(SCWindow* window, int x, int y) {
    twod::DrawGlyph(window, twod::Pt(x, y), kLetterDelta, int(std::size(kLetterDelta)), window->GetTextColor());
}

// The base is constructed first, so m_child is already set when the wrapper takes it.
HeavisideMathObject::HeavisideMathObject(const CLinearMathObject& argument)
    : UnaryMathObject(argument), m_parenthesized(new ParenthesesMathObject(m_child)) {}

HeavisideMathObject::~HeavisideMathObject() = default;

LinearMathObject* HeavisideMathObject::Make(const CLinearMathObject& argument) const {
    return new HeavisideMathObject(argument);
}

LinearMathObject* GammaMathObject::Make(const CLinearMathObject& argument) const {
    return new GammaMathObject(argument);
}

LinearMathObject* DeltaMathObject::Make(const CLinearMathObject& argument) const {
    return new DeltaMathObject(argument);
}

// Make is virtual, so a gamma clones to a gamma; a subclass that does not override it would clone
// to its parent's type. The child is cloned too, so the copy can be edited apart from the source.
LinearMathObject* HeavisideMathObject::Clone() { return Make(CLinearMathObject(m_child->Clone())); }

const CLinearMathObject& HeavisideMathObject::Operand() {
    return ParenthesesMathObject::Around(m_parenthesized, m_child);
}

void HeavisideMathObject::ComputeDeltas(short& left, short& right, short& top, short& bottom) {
    left = 0;
    right = 0;
    top = 0;
    bottom = 0;
}

// ------------------------------------------------------------------ layout

QDRect HeavisideMathObject::ComputeLocalOrigins(QDPoint& bracketsOrigin) {
    const QDPoint origin(m_boundingBox.left, m_boundingBox.top);
    QDRectWithBaseline letter = twod::BoxAt0(kSpecialLetterWidth, kSpecialLetterHeight, 0);
    LinearMathObject* brackets = Operand().Get();
    QDRectWithBaseline argument = twod::BoxOf(brackets);
    RectArray line;
    line.Add(&letter);
    line.Add(&argument);
    QDRectWithBaseline box = line.AlignHorizontalBaseline(origin);
    m_glyphOrigin = twod::TopLeft(letter);
    bracketsOrigin = twod::TopLeft(argument);
    // The box reaches at least down to the bottom of the brackets.
    if (box.bottom < argument.bottom) {
        // The baseline counts up from the bottom, so it must grow by as much as the bottom drops,
        // or the text line would slip. With bottom 20, baseline 3 and brackets ending at 24 it
        // becomes 7, and the line stays at 17.
        box.m_baseline = QDSaturate16(box.m_baseline + argument.bottom - box.bottom);
        box.bottom = argument.bottom;
    }
    m_baseline = box.m_baseline;
    return box;
}

QDRect HeavisideMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    Operand()->ComputeBoundingBox(window);
    QDPoint brackets;
    return ComputeLocalOrigins(brackets);
}

void HeavisideMathObject::ComputeBoundingBox(SCWindow* window) { SetBox(Compute2DObjectBoundingBox(window)); }

// The parameter is not used: the corner comes from m_boundingBox, which must already hold the new
// position.
void HeavisideMathObject::Set2DObjectOrigin(const QDPoint&) {
    QDPoint brackets;
    ComputeLocalOrigins(brackets);
    Operand()->SetOrigin(brackets);
}

// ----------------------------------------------------------------- drawing

void HeavisideMathObject::DrawLetter(SCWindow* window) {
    const unsigned short colour = window->GetTextColor();
    switch (GetFontChar()) {
    case 37:
        twod::DrawGlyph(window, m_glyphOrigin, kLetterH, int(std::size(kLetterH)), colour);
        break;
    case 38:
        twod::DrawGlyph(window, m_glyphOrigin, kLetterGamma, int(std::size(kLetterGamma)), colour);
        break;
    // Any code but 37 and 38 lands here, so a subclass with another letter needs its own case.
    default:
        DeltaDraw(window, m_glyphOrigin.x + 1, m_glyphOrigin.y);
        break;
    }
}

void HeavisideMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    DrawLetter(window);
    Operand()->Draw(window, 0);
}

// -------------------------------------------------------------------- text

void HeavisideMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    const CursorLocation here(Self(), 0);
    stream.Write(here, " ");
    stream.Write(here, GetTextName());
    stream.Write(here, "(");
    // The brackets are written here, so the bare child is converted, not the wrapper.
    m_child->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_child, m_child->m_length), ")");
}
