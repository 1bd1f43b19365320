/*
 * Supplies the default behaviour a math object inherits when its kind overrides nothing: no
 * layout, no drawing, empty text, and edits that take effect when the cursor or selection names
 * this very object. Those cursor edits compare handles, then pass an index or interval to the
 * overloads a derived kind must provide, and hand back the object the parent should keep. Text
 * output funnels through the stream form of ConvertToText, so building a string and looking up a
 * text index differ mainly in the stream passed in. Measuring ends in TextSize, which needs a
 * screen.
 */
#include "mathedit/LinearMathObject.h"

#include <climits>

#include "core/SystemHooks.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/LMOFunctional.h"
#include "mathedit/MathFonts.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/StringMathObject.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

// ---------------------------------------------------------------- format

void LinearMathObject::Format::SetBold() { m_font = MathFontOfRole(BoldTextFontRole); }

// Selects the regular text font rather than clearing the pointer, so "not bold" stays distinct
// from "no format".
void LinearMathObject::Format::SetUnBold() { m_font = MathFontOfRole(RegularTextFontRole); }

bool LinearMathObject::Format::IsBold() const { return m_font == MathFontOfRole(BoldTextFontRole); }

// Differing fonts give a null format, which reads as "mixed"; two null formats compare equal and
// stay null.
LinearMathObject::Format LinearMathObject::Format::Intersection(const Format& other) const {
    return m_font == other.m_font ? *this : Format();
}

// ------------------------------------------------------ virtual operations

LinearMathObject::LinearMathObject() = default;

LinearMathObject::~LinearMathObject() = default;

int LinearMathObject::Type() const { return KindBase; }

// Both offsets are taken before any edge changes, because moving the left edge first would spoil
// the distance for the right one. A box from 10 to 30 moved to x = 25 gets dx = 15 and ends at 25
// to 45, its width kept.
void LinearMathObject::SetOrigin(const QDPoint& point) {
    const int dx = point.x - m_boundingBox.left;
    const int dy = point.y - m_boundingBox.top;
    m_boundingBox.SetLeft(m_boundingBox.left + dx);
    m_boundingBox.SetTop(m_boundingBox.top + dy);
    m_boundingBox.SetRight(m_boundingBox.right + dx);
    m_boundingBox.SetBottom(m_boundingBox.bottom + dy);
}

short LinearMathObject::Baseline() { return 0; }

void LinearMathObject::ComputeBoundingBox(SCWindow*) {}

void LinearMathObject::ComputeBoundingBox2(SCWindow*) {}

QDRect LinearMathObject::Compute2DObjectBoundingBox2(SCWindow*) { return QDRect(); }

// The incoming neighbour has no influence on this layout; it is replaced by this object so that
// the next one in the row sees the right predecessor.
void LinearMathObject::ComputeBoundingBoxAdjacent(SCWindow* window, CLinearMathObject& previous) {
    ComputeBoundingBox(window);
    previous = CLinearMathObject(this);
}

void LinearMathObject::Draw(SCWindow*, short) {}

void LinearMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    m_color = color;
    m_title = title;
    m_unitWidth = unitWidth;
    m_hasColorAndTitle = true;
}

// Even without text, the write passes the stream a location in this object.
void LinearMathObject::ConvertToText(MathTextStream& stream, CursorSelection*) {
    stream.Write(CursorLocation(CLinearMathObject(this), 0), "");
}

// The range is ignored here: a kind that does not override this overload emits its whole text for
// whatever stretch is asked.
void LinearMathObject::ConvertToText(MathTextStream& stream, int, int) { ConvertToText(stream, nullptr); }

QDString LinearMathObject::ConvertToRTF() { return ConvertToText(); }

// The result works as two bits, 1 for a and 2 for b. The selection is filled in just for 3;
// otherwise it is left untouched.
int LinearMathObject::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    const bool aHere = a.m_object.Get() == this;
    const bool bHere = b.m_object.Get() == this;
    if (aHere && bHere) {
        out = CursorSelection(CLinearMathObject(this), a.m_index, b.m_index);
        return 3;
    }
    return aHere ? 1 : bHere ? 2 : 0;
}

// The upper bound is inclusive, as an index equal to length is the place after the last item. With
// length 3, a right step from 2 reaches 3, and another one reports the edge with the location
// unchanged.
int LinearMathObject::StepIndex(CursorLocation& location, CursorDirection direction, short length) {
    if (direction == CursorLeft && location.m_index > 0) {
        --location.m_index;
        return CursorMoved;
    }
    if (direction == CursorRight && location.m_index < length) {
        ++location.m_index;
        return CursorMoved;
    }
    return CursorAtEdge;
}

// A selection in another object leaves both this object and the cursor as they were. Otherwise the
// cursor is set on the returned object, not on this one, since the interval overload may answer
// with a replacement.
CLinearMathObject LinearMathObject::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    if (selection.m_object.Get() != this)
        return CLinearMathObject(this);
    CLinearMathObject result = Delete(SCInterval{selection.m_start, selection.m_end});
    cursor = CursorLocation(result, selection.m_start);
    return result;
}

// Removes nothing: it just reports whether this object is the target, leaving the removal to the
// caller that holds it.
CLinearMathObject LinearMathObject::Delete(const CLinearMathObject& target, CursorDirection, CursorLocation&,
                                           DeleteResult& result) {
    result = target.Get() == this ? DeleteIsTarget : DeleteNotFound;
    return CLinearMathObject(this);
}

CLinearMathObject LinearMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    if (cursor.m_object.Get() != this)
        return CLinearMathObject(this);
    // The index travels by value beside the cursor reference, so the overload can rewrite the
    // cursor without losing the insertion place.
    return Insert(object, cursor.m_index, cursor);
}

CLinearMathObject LinearMathObject::InsertText(CursorLocation& cursor, const char* text) {
    if (cursor.m_object.Get() != this)
        return CLinearMathObject(this);
    return InsertText(text, cursor.m_index, cursor);
}

void LinearMathObject::Replace(LinearMathObject*, LinearMathObject*) {}

bool LinearMathObject::InSameString(short, short) { return false; }

MathInputArray* LinearMathObject::GetArray() { return nullptr; }

// Goes through the virtual GetArray, so a kind that overrides that one alone answers both.
MathInputArray* LinearMathObject::GetBaseArray() { return GetArray(); }

bool LinearMathObject::IsSubmatrix(LinearMathObject*) { return false; }

void LinearMathObject::ApplyFunctional(LMOFunctional* functional) { functional->Apply(this); }

void LinearMathObject::GatherStatistics(MathObjectStatistics& statistics) { ++statistics.m_objects; }

void LinearMathObject::WriteData(QDWriteFile&) {}

QDString LinearMathObject::GetString() { return QDString(); }

// --------------------------------------------------------------- measuring

QDPoint LinearMathObject::CharacterSize(int character, KitFont* font) {
    if (character == -1)
        return TextSize(nullptr, -1, font);
    const QDSingleCharacterString one(static_cast<unsigned short>(character));
    return TextSize(one.Text(), -1, font);
}

// The count limits the width alone; the height is measured on the full text. Without a screen the
// size is a zero point.
QDPoint LinearMathObject::TextSize(const char* text, short count, KitFont* font) {
    KitScreen* screen = KitThing::Screen();
    if (!screen)
        return QDPoint();
    if (!text)
        text = "d";
    if (!font)
        font = MathFontOfRole(MathFontRole);
    return QDPoint(screen->TextWidth(text, font, count), screen->TextHeight(text, font));
}

// The byte position lies beyond the end of the text, so the index found is the total count.
int LinearMathObject::CharacterCount(const char* text) { return QDString::ByteIndexToIndex(text, INT_MAX); }

// ------------------------------------------------------------- text output

QDString LinearMathObject::ConvertToText(CursorSelection* selection) {
    MathTextStringStream stream;
    ConvertToText(stream, selection);
    return stream.Text();
}

QDString LinearMathObject::ConvertToTextNullBecomesZero(CursorSelection* selection) {
    QDString text = ConvertToText(selection);
    if (text.IsEmpty())
        text.Init("0");
    return text;
}

// Writes up to three stretches: with length 5 and 1..3 selected, 0..1 comes plain, 1..3 inside the
// marker and 3..5 plain. An empty stretch gets no marker, and its two neighbours still join into
// the full text.
void LinearMathObject::ConvertToTextRangeSelected(MathTextStream& stream, int from, int to) {
    if (from > 0)
        ConvertToText(stream, 0, from);
    if (from < to) {
        const CursorLocation here(CLinearMathObject(this), 0);
        stream.Write(here, "select(");
        ConvertToText(stream, from, to);
        stream.Write(here, ")");
    }
    if (to < m_length)
        ConvertToText(stream, to, m_length);
}

// Runs a complete conversion into a stream that looks for the index instead of collecting text. No
// selection is passed, as the added marker characters would shift the positions.
CursorLocation LinearMathObject::TextIndexToCursorLocation(short index, bool bytes) {
    MathTextIndexStream stream(index, bytes);
    ConvertToText(stream, nullptr);
    if (stream.Found())
        return stream.m_location;
    return CursorLocation(CLinearMathObject(this), m_length);
}

// ----------------------------------------------------------------- storage

void LinearMathObject::Write(QDWriteFile& file) {
    const int type = Type();
    // A multi-line text or vectored row is stored as a plain row, so the distinction between them
    // is not kept in the kind byte.
    file.WriteByte(type == KindMultiLineText || type == KindVectoredRow ? KindRow : type);
    WriteData(file);
}

// ------------------------------------------------------------- annotations

void LinearMathObject::Get_Title() {
    // The order matters: entry i fills m_measureNames[i], and both arrays must keep six entries. A
    // message that is not found becomes an empty name.
    static const int numbers[6] = {1392, 1655, 1654, 2125, 2608, 1660};
    for (int i = 0; i < 6; ++i) {
        const char* text = systemHooks().GetLang(numbers[i]);
        m_measureNames[i].Init(text ? text : "");
    }
}

// A text leaf is judged by its last character alone, while other text-like kinds are searched with
// a functional passed through their parts. Null and kinds that are not text-like answer false.
bool ContainsMultiLineMathObject(LinearMathObject* object) {
    if (!object || !IsTextLikeKind(object->Type()))
        return false;
    if (object->Type() == LinearMathObject::KindText)
        return object->GetLastChar() == LinearMathObject::kLineBreak;
    IsMultilineMOFunctional functional;
    object->ApplyFunctional(&functional);
    return functional.m_found != 0;
}
