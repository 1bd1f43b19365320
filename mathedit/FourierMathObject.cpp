/*
 * Implements the transform object: three editable slots (expression, source variable, target
 * variable) drawn in one row after a stroke-drawn letter. Measuring and placing share one layout
 * routine, which also sets the baseline, so the box pass must precede drawing and hit tests.
 * Operand() and Param() supply the bracketed wrappers for layout and drawing, while cursor moves,
 * edits, text and storage go to the slots through shared slot helpers. Subclasses supply the name,
 * the letter code and the Make used for cloning.
 */
#include "mathedit/FourierMathObject.h"

#include <iterator>

#include "mathedit/BinaryMathObject.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/windows/RectArray.h"
#include "mathedit/windows/SCWindow.h"

using twod::GlyphStroke;

namespace {

// The baseline and the subscript's place are both worked out from this height, so it has to change
// together with the 13 and the 5 in ComputeLocalOrigins.
constexpr int kTransformLetterHeight = 18;

constexpr GlyphStroke kLetterF[] = {
    {4, 0, 14, 0, 1},  {4, 8, 10, 8, 1},  {1, 16, 4, 16, 1},  {5, 1, 5, 3, 2},    {4, 4, 4, 7, 2},
    {3, 8, 3, 12, 2},  {2, 13, 2, 15, 2}, {9, 9, 9, 10, 1},   {10, 6, 10, 7, 1},  {13, 0, 13, 1, 1},
    {14, 0, 14, 2, 1},
};

constexpr GlyphStroke kLetterL[] = {
    {8, 0, 11, 0, 1},   {7, 1, 8, 1, 1},   {10, 1, 11, 1, 1}, {3, 14, 5, 14, 1}, {2, 15, 7, 15, 1},
    {13, 15, 14, 15, 1}, {5, 16, 13, 16, 1}, {1, 16, 2, 16, 1}, {6, 2, 6, 4, 2},   {5, 5, 5, 8, 2},
    {4, 9, 4, 11, 2},   {3, 12, 3, 13, 2},
};

// The inverse mark after the letter.
constexpr GlyphStroke kInverseMark[] = {
    {16, 3, 20, 3, 1}, {16, 4, 20, 4, 1}, {22, 6, 25, 6, 1}, {22, 1, 22, 1, 0}, {23, 0, 23, 5, 2},
};

} // namespace

// The wrappers are built from the members, not the arguments, so they share whatever slot
// SlotOrEmpty settled on. This relies on the slots being declared before the wrappers in the
// class, since members are initialised in declaration order.
FourierMathObject::FourierMathObject(const CLinearMathObject& expression, const CLinearMathObject& sourceVariable,
                                     const CLinearMathObject& targetVariable)
    : m_expression(twod::SlotOrEmpty(expression)), m_sourceVariable(twod::SlotOrEmpty(sourceVariable)),
      m_targetVariable(twod::SlotOrEmpty(targetVariable)), m_parenthesized(new ParenthesesMathObject(m_expression)),
      m_bracketed(new MatrixMathObject(m_targetVariable)) {}

FourierMathObject::~FourierMathObject() = default;

// Clone calls this virtual to get an object of the right kind. A subclass without its own Make
// would be cloned as its parent's kind.
LinearMathObject* FourierMathObject::Make(const CLinearMathObject& e, const CLinearMathObject& s,
                                          const CLinearMathObject& t) const {
    return new FourierMathObject(e, s, t);
}

LinearMathObject* InvFourierMathObject::Make(const CLinearMathObject& e, const CLinearMathObject& s,
                                             const CLinearMathObject& t) const {
    return new InvFourierMathObject(e, s, t);
}

LinearMathObject* LaplaceMathObject::Make(const CLinearMathObject& e, const CLinearMathObject& s,
                                          const CLinearMathObject& t) const {
    return new LaplaceMathObject(e, s, t);
}

LinearMathObject* InvLaplaceMathObject::Make(const CLinearMathObject& e, const CLinearMathObject& s,
                                             const CLinearMathObject& t) const {
    return new InvLaplaceMathObject(e, s, t);
}

// Only the slots are cloned; the constructor reached through Make builds new wrappers around the
// copies.
LinearMathObject* FourierMathObject::Clone() {
    return Make(CLinearMathObject(m_expression->Clone()), CLinearMathObject(m_sourceVariable->Clone()),
                CLinearMathObject(m_targetVariable->Clone()));
}

// Call this instead of reading m_parenthesized, which may still hold an expression that an edit
// has since replaced.
const CLinearMathObject& FourierMathObject::Operand() {
    return ParenthesesMathObject::Around(m_parenthesized, m_expression);
}

const CLinearMathObject& FourierMathObject::Param() {
    auto* brackets = static_cast<UnaryMathObject*>(m_bracketed.Get());
    // Identity decides: the brackets are kept while they hold the very object now in the target
    // slot. A wrapper built here has not been measured yet, so a box pass must follow before its
    // box is used.
    if (!brackets || !brackets->HasChild(m_targetVariable))
        m_bracketed = CLinearMathObject(new MatrixMathObject(m_targetVariable));
    return m_bracketed;
}

// Compares object identity with the three slots; the wrappers do not count as children.
bool FourierMathObject::HasChild(const CLinearMathObject& object) {
    LinearMathObject* o = object.Get();
    return o == m_expression.Get() || o == m_sourceVariable.Get() || o == m_targetVariable.Get();
}

// The inverse mark widens the cell of the F from 16 to 20, while both forms of the L take 17.
int FourierMathObject::LetterWidth() const {
    switch (GetFontChar()) {
    case 34:
        return 20;
    case 35:
    case 36:
        return 17;
    default:
        return 16;
    }
}

// ------------------------------------------------------------------ layout

QDRect FourierMathObject::ComputeLocalOrigins(Places& places) {
    // Positions start from the object's own bounding box, so that box must already stand in its
    // final place when the results are used to set origins.
    const QDPoint origin(m_boundingBox.left, m_boundingBox.top);
    QDRectWithBaseline letter = twod::BoxAt0(LetterWidth(), kTransformLetterHeight, 0);
    // The subscript's top stands 13 pixels above the common baseline.
    QDRectWithBaseline source = twod::BoxOf(m_sourceVariable.Get());
    // The baseline is the part of a box below the common line: a subscript 16 high gets 16 - 13 =
    // 3, so 13 pixels stand above the line and 3 hang below.
    source.m_baseline = QDSaturate16(twod::HeightOf(m_sourceVariable.Get()) - 13);
    QDRectWithBaseline expression = twod::BoxOf(Operand().Get());
    QDRectWithBaseline target = twod::BoxOf(Param().Get());
    RectArray line;
    line.Add(&letter);
    line.Add(&source);
    line.Add(&expression);
    line.Add(&target);
    // The row holds pointers to the four local boxes and aligning moves them, so their corners may
    // be read only after this call.
    const QDRectWithBaseline box = line.AlignHorizontalBaseline(origin);
    places.glyph = twod::TopLeft(letter);
    places.expression = twod::TopLeft(expression);
    places.target = twod::TopLeft(target);
    // The 5 agrees with the alignment: the letter rises 18 above the line and the subscript 13,
    // and 18 - 13 = 5. The - 1 pulls the subscript a pixel closer to the letter.
    places.source = twod::Pt(source.left - 1, places.glyph.y + 5);
    // The whole object's baseline is the letter's bottom edge. A letter top at 10 puts that edge
    // at 28, so a box bottom at 31 gives 3. Baseline() returns this stored value and is current
    // only after a layout pass.
    m_baseline = QDSaturate16(box.bottom - (places.glyph.y + kTransformLetterHeight));
    return box;
}

QDRect FourierMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    // All three parts need their sizes before the row is aligned. The places are thrown away here;
    // the call is made for the box and the baseline.
    Operand()->ComputeBoundingBox(window);
    Param()->ComputeBoundingBox(window);
    m_sourceVariable->ComputeBoundingBox(window);
    Places places;
    return ComputeLocalOrigins(places);
}

// The origin argument is ignored and the places are worked out again from m_boundingBox. The
// wrappers are moved rather than their slots, so the brackets travel with the contents.
void FourierMathObject::Set2DObjectOrigin(const QDPoint&) {
    Places places;
    ComputeLocalOrigins(places);
    Operand()->SetOrigin(places.expression);
    Param()->SetOrigin(places.target);
    m_sourceVariable->SetOrigin(places.source);
    m_glyphOrigin = places.glyph;
}

void FourierMathObject::DrawLetter(SCWindow* window) {
    const unsigned short colour = window->GetTextColor();
    const int code = GetFontChar();
    const bool laplace = code == 35 || code == 36;
    if (laplace)
        twod::DrawGlyph(window, m_glyphOrigin, kLetterL, int(std::size(kLetterL)), colour);
    else
        twod::DrawGlyph(window, m_glyphOrigin, kLetterF, int(std::size(kLetterF)), colour);
    // One mark serves both inverse letters, with -3 passed for the L and 0 for the F. Code 36
    // therefore draws the L and then the mark, and code 35 the L alone.
    if (code == 34 || code == 36)
        twod::DrawGlyph(window, m_glyphOrigin, kInverseMark, int(std::size(kInverseMark)), colour, laplace ? -3 : 0);
}

void FourierMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    DrawLetter(window);
    // Drawing the wrappers brings out the parentheses and square brackets; the subscript has none
    // and is drawn directly.
    Operand()->Draw(window, 0);
    m_sourceVariable->Draw(window, 0);
    Param()->Draw(window, 0);
}

// ------------------------------------------------------------------ cursor

CursorLocation FourierMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    // Tested from right to left against the wrappers' left edges, while the answer comes from the
    // slot inside. With edges at 40 and 80, x = 85 goes to the target, 80 to the expression and 40
    // to the source variable, which also takes hits on the letter.
    if (point.x > Param()->m_boundingBox.left)
        return m_targetVariable->ClosestCursorLocation(point);
    if (point.x > Operand()->m_boundingBox.left)
        return m_expression->ClosestCursorLocation(point);
    return m_sourceVariable->ClosestCursorLocation(point);
}

int FourierMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    // These are the outermost slots on screen, the source variable leftmost and the target
    // variable rightmost.
    return EnterSlot(location, direction, m_sourceVariable, m_targetVariable);
}

int FourierMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    // Results are stored in the order of the slot list below: expression, source, target. The
    // chain at the end follows screen order instead, hence its indices 1, 0, 2; reordering one
    // list means adjusting the other.
    int a[3] = {CursorNotHere, CursorNotHere, CursorNotHere};
    const int settled = MoveIntoOrAmongSlots(location, direction, deep,
                                             {&m_expression, &m_sourceVariable, &m_targetVariable}, a);
    if (settled >= 0)
        return settled;
    // On screen: subscript, expression, target.
    return StepAlongChain(location, direction,
                          {{&m_sourceVariable, a[1]}, {&m_expression, a[0]}, {&m_targetVariable, a[2]}});
}

int FourierMathObject::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    return SelectAcrossSlots(this, a, b, out, {m_sourceVariable.Get(), m_targetVariable.Get(), m_expression.Get()});
}

// ----------------------------------------------------------------- editing

CLinearMathObject FourierMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    // Slots are passed by address so that the helper can put a different object into them. The
    // wrappers are not touched here; Operand() and Param() catch up when next called.
    return InsertInSlots(cursor, object, {&m_sourceVariable, &m_targetVariable, &m_expression});
}

CLinearMathObject FourierMathObject::InsertText(CursorLocation& cursor, const char* text) {
    return InsertTextInSlots(cursor, text, {&m_sourceVariable, &m_targetVariable, &m_expression});
}

CLinearMathObject FourierMathObject::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    return DeleteInSlots(selection, cursor, {&m_sourceVariable, &m_targetVariable, &m_expression});
}

CLinearMathObject FourierMathObject::Delete(const CLinearMathObject& target, CursorDirection direction,
                                            CursorLocation& cursor, DeleteResult& result) {
    return DeleteTargetInSlots(target, direction, cursor, result,
                               {&m_expression, &m_sourceVariable, &m_targetVariable});
}

// ------------------------------------------------- visiting, text, storage

void FourierMathObject::ApplyFunctional(LMOFunctional* functional) {
    ApplyToSlots(functional, {&m_expression, &m_sourceVariable, &m_targetVariable});
}

void FourierMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    GatherSlotStatistics(statistics, {&m_expression, &m_sourceVariable, &m_targetVariable});
}

void FourierMathObject::WriteData(QDWriteFile& file) {
    // The order is that of the constructor's parameters and is part of the stored form. The
    // wrappers are left out because they can be rebuilt from the slots.
    WriteSlots(file, {&m_expression, &m_sourceVariable, &m_targetVariable});
}

void FourierMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    // The leading blank, the opening parenthesis and the first comma are all tied to the end of
    // the expression, while the name is tied to the position before the whole object. A Laplace
    // object with slots f(t), t and s gives " laplace(f(t),t,s)".
    const CursorLocation expressionEnd(m_expression, m_expression->m_length);
    stream.Write(expressionEnd, " ");
    stream.Write(CursorLocation(Self(), 0), GetTextName());
    stream.Write(expressionEnd, "(");
    m_expression->ConvertToText(stream, selection);
    stream.Write(expressionEnd, ",");
    m_sourceVariable->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_sourceVariable, m_sourceVariable->m_length), ",");
    m_targetVariable->ConvertToText(stream, selection);
    // The closing parenthesis belongs to the target variable, written last.
    stream.Write(CursorLocation(m_targetVariable, m_targetVariable->m_length), ")");
}
