// Helpers for math-object tests: a two-dimensional stand-in (a fixed-size
// box of cursor length 1 with an optional part, the way fractions and roots
// sit in rows) and builders of leaves and rows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/streams/QDWriteFile.h"
#include "mathedit/LMOFunctional.h"
#include "mathedit/MathFonts.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTestSupport.h"

namespace mathtest {

// A box w wide and h high with a cursor place before (0) and after (1) it.
// Its text is its name, followed by its part's text in parentheses when it
// has a part; editing operations at a location inside the part go there.
class TestBox : public LinearMathObject {
public:
    // A length of 1 gives the box exactly two cursor places, 0 and 1. The kind is only what Type()
    // reports, so a test can pass a different one without changing the behaviour here.
    TestBox(short w, short h, const char* name = "F", int kind = 30) : m_w(w), m_h(h), m_name(name), m_kind(kind) {
        m_length = 1;
    }

    using LinearMathObject::ConvertToText;
    using LinearMathObject::Delete;
    using LinearMathObject::Insert;
    using LinearMathObject::InsertText;

    int Type() const override { return m_kind; }
    short Baseline() override { return m_baseline; }
    // Only right and bottom are set, from the current left and top: a box 10 wide at left 10 ends
    // at 20. The part is measured too, but its size never widens the box.
    void ComputeBoundingBox(SCWindow* window) override {
        m_boundingBox.right = static_cast<short>(m_boundingBox.left + m_w);
        m_boundingBox.bottom = static_cast<short>(m_boundingBox.top + m_h);
        if (m_part.Get())
            m_part->ComputeBoundingBox(window);
    }
    // The part sits 2 pixels right of and below the box's corner, so its coordinates differ from
    // the box's own.
    void SetOrigin(const QDPoint& point) override {
        LinearMathObject::SetOrigin(point);
        if (m_part.Get())
            m_part->SetOrigin(QDPoint(static_cast<short>(point.x + 2), static_cast<short>(point.y + 2)));
    }
    // Leaves no ink unless m_filled is set, and never draws the part. The far corner is one less
    // than right and bottom, which lie a full width and height past left and top.
    void Draw(SCWindow* window, short) override {
        if (m_filled)
            window->RectangleR(KitRect(m_boundingBox.left, m_boundingBox.top, static_cast<short>(m_boundingBox.right - 1),
                                       static_cast<short>(m_boundingBox.bottom - 1)),
                               KitColor(0, 0, KitColor::Fill), 0, 0);
    }
    // A selection on this very box is handed to the base class's range conversion. Otherwise a box
    // F with part x gives "F(x)", where "F" and "(" map back to place 0 and ")" to place 1. The
    // selection is passed on, since it may lie in the part.
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override {
        if (selection && selection->m_object.Get() == this) {
            ConvertToTextRangeSelected(stream, selection->m_start, selection->m_end);
            return;
        }
        stream.Write(CursorLocation(CLinearMathObject(this), 0), m_name.c_str());
        if (m_part.Get()) {
            stream.Write(CursorLocation(CLinearMathObject(this), 0), "(");
            m_part->ConvertToText(stream, selection);
            stream.Write(CursorLocation(CLinearMathObject(this), 1), ")");
        }
    }
    // The box cannot be split: the range 0 to 1 writes all of it and 1 to 1 writes nothing.
    void ConvertToText(MathTextStream& stream, int from, int to) override {
        if (from < to)
            ConvertToText(stream, nullptr);
    }
    QDPoint GetCursorLocation(short index) override {
        const QDLine bar = CursorLine(index);
        return MidPoint(bar.start, bar.end);
    }
    // Out-of-range indices are clamped: zero or less means the left edge, anything above it the
    // right edge.
    QDLine CursorLine(short index) override {
        const short x = index <= 0 ? m_boundingBox.left : m_boundingBox.right;
        return QDLine(QDPoint(x, m_boundingBox.top), QDPoint(x, m_boundingBox.bottom));
    }
    // Equal ends give a box of no width. The ends are not sorted, so from must not exceed to.
    QDRect SelectionBox(short from, short to) override {
        QDRect box(m_boundingBox);
        box.left = from <= 0 ? m_boundingBox.left : m_boundingBox.right;
        box.right = to <= 0 ? m_boundingBox.left : m_boundingBox.right;
        return box;
    }
    // The middle counts as the right half: with edges 0 and 10, x = 4 gives 0 and x = 5 gives 1.
    short ClosestCursorIndex(const QDPoint& point) override {
        return point.x < (m_boundingBox.left + m_boundingBox.right) / 2 ? 0 : 1;
    }
    // Inside the box the left and right indices are 0 and 1; outside they are -1 and 0, wherever
    // the point lies.
    short LeftCursorIndex(const QDPoint& point) override { return m_boundingBox.IsInside(point) ? 0 : -1; }
    short RightCursorIndex(const QDPoint& point) override { return static_cast<short>(LeftCursorIndex(point) + 1); }
    // The part is cloned as well, so editing the copy leaves the original alone. The bounding box
    // is not carried over here, so lay the copy out before using its geometry.
    LinearMathObject* Clone() override {
        auto* copy = new TestBox(m_w, m_h, m_name.c_str(), m_kind);
        copy->m_baseline = m_baseline;
        copy->m_filled = m_filled;
        if (m_part.Get())
            copy->m_part = CLinearMathObject(m_part->Clone());
        return copy;
    }
    CursorLocation ClosestCursorLocation(const QDPoint& point) override {
        return CursorLocation(CLinearMathObject(this), ClosestCursorIndex(point));
    }
    // A location that is not on this box is offered to the part first. A step past the part's edge
    // rewrites the location to this box and still answers CursorAtEdge, so callers must look at
    // the location as well as the result. From the box's own places the cursor never enters the
    // part, even when deep is true.
    int MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) override {
        if (m_part.Get() && location.m_object.Get() != this) {
            const int inPart = m_part->MoveCursorLocation(location, direction, deep);
            if (inPart != CursorAtEdge)
                return inPart;
            // Leaving the part: the cursor stands beside the box.
            location = CursorLocation(CLinearMathObject(this), direction == CursorRight ? 1 : 0);
            return CursorAtEdge;
        }
        if (location.m_object.Get() != this)
            return CursorNotHere;
        if (direction == CursorLeft && location.m_index > 0) {
            --location.m_index;
            return CursorMoved;
        }
        if (direction == CursorRight && location.m_index < 1) {
            ++location.m_index;
            return CursorMoved;
        }
        return CursorAtEdge;
    }
    // The part gets the first chance; a zero answer from it leaves the selection to the base
    // class.
    int GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) override {
        if (m_part.Get())
            if (const int inPart = m_part->GetSelection(a, b, out))
                return inPart;
        return LinearMathObject::GetSelection(a, b, out);
    }
    // A non-empty interval gives a clone rather than the box itself; an empty one such as 1 to 1
    // gives an empty text leaf.
    CLinearMathObject GetSubObject(SCInterval interval) override {
        if (interval.start < interval.end)
            return CLinearMathObject(Clone());
        return CLinearMathObject(new StringMathObject(""));
    }
    // Only an interval covering 0 to 1 removes the box, and an empty leaf takes its place, so the
    // result always refers to an object.
    CLinearMathObject Delete(SCInterval interval) override {
        if (interval.start <= 0 && interval.end >= 1)
            return CLinearMathObject(new StringMathObject(""));
        return CLinearMathObject(this);
    }
    // The cursor ends up just after the inserted object, counted in the joined result and not in
    // this box. An object of length 2 inserted at index 0 leaves it at 2; inserted at index 1, it
    // leaves the cursor at the end of the result.
    CLinearMathObject Insert(CLinearMathObject& object, short index, CursorLocation& cursor) override {
        const CLinearMathObject self(this);
        const short added = object->m_length;
        if (index <= 0) {
            CLinearMathObject result = Concatenate(object, self, nullptr);
            cursor = CursorLocation(result, added);
            return result;
        }
        CLinearMathObject result = Concatenate(self, object, nullptr);
        cursor = CursorLocation(result, result->m_length);
        return result;
    }
    CLinearMathObject InsertText(const char* text, short index, CursorLocation& cursor) override {
        CLinearMathObject leaf(new StringMathObject(text));
        return Insert(leaf, index, cursor);
    }
    // Any cursor not on this box is taken to be in the part. The part is reassigned because an
    // insertion may answer a different object, as the indexed Insert above does by joining; the
    // box itself stays the same.
    CLinearMathObject Insert(CursorLocation& cursor, CLinearMathObject& object) override {
        if (m_part.Get() && cursor.m_object.Get() != this) {
            m_part = m_part->Insert(cursor, object);
            return CLinearMathObject(this);
        }
        return LinearMathObject::Insert(cursor, object);
    }
    CLinearMathObject InsertText(CursorLocation& cursor, const char* text) override {
        if (m_part.Get() && cursor.m_object.Get() != this) {
            m_part = m_part->InsertText(cursor, text);
            return CLinearMathObject(this);
        }
        return LinearMathObject::InsertText(cursor, text);
    }
    // A box with a part passes the functional on to the part and is not visited itself.
    void ApplyFunctional(LMOFunctional* functional) override {
        if (m_part.Get())
            functional->ApplyRecursive(m_part.Get());
        else
            functional->Apply(this);
    }
    void WriteData(QDWriteFile& file) override { file.WriteByte(0); }

    short m_w;
    short m_h;
    std::string m_name;
    int m_kind;
    // Returned as it stands and not derived from the height, so a test that needs another baseline
    // sets it here.
    short m_baseline = 0;
    bool m_filled = false;
    // An empty handle means no part; each method that uses the part checks for that first.
    CLinearMathObject m_part;
};

inline CLinearMathObject Leaf(const char* text) { return CLinearMathObject(new StringMathObject(text)); }

inline CLinearMathObject BoldLeaf(const char* text) {
    CLinearMathObject leaf = Leaf(text);
    static_cast<StringMathObject*>(leaf.Get())->SetFont(MathFontOfRole(BoldTextFontRole));
    return leaf;
}

inline CLinearMathObject Box(short w = 10, short h = 20, const char* name = "F") {
    return CLinearMathObject(new TestBox(w, h, name));
}

// A box holding a part that cursor and editing operations reach.
inline CLinearMathObject BoxWith(const CLinearMathObject& part, short w = 10, short h = 20) {
    auto* box = new TestBox(w, h);
    box->m_part = part;
    return CLinearMathObject(box);
}

// The casts in these three helpers are unchecked, so the caller must know what the handle holds.
inline TestBox* AsBox(const CLinearMathObject& o) { return static_cast<TestBox*>(o.Get()); }
inline StringMathObject* AsLeaf(const CLinearMathObject& o) { return static_cast<StringMathObject*>(o.Get()); }
inline VectoredCompoundLinearMathObject* AsRow(const CLinearMathObject& o) {
    return static_cast<VectoredCompoundLinearMathObject*>(o.Get());
}

// A row of the given members with their text leaves left unmerged, the way
// a converter builds one.
inline CLinearMathObject RowOf(std::initializer_list<CLinearMathObject> members) {
    // Inserting at -1 appends, so Member(0) is the first one listed.
    VectoredCompoundLinearMathObject::Container c;
    for (const CLinearMathObject& m : members)
        c.InsertAt(m, -1);
    return CLinearMathObject(new VectoredCompoundLinearMathObject(c));
}

// Text of a leaf or the kinds and texts of a row's members, for messages.
inline std::string Describe(const CLinearMathObject& o) {
    // Checked first because the kind tests below go through the pointer. A row of a leaf x and a
    // box reads "row['x' box]", and a bold leaf has a b after its closing quote.
    if (!o.Get())
        return "<none>";
    if (o->Type() == LinearMathObject::KindText)
        return std::string("'") + AsLeaf(o)->Text().Text() + "'" + (AsLeaf(o)->IsBold() ? "b" : "");
    if (o->IsRow()) {
        std::string s = o->Type() == LinearMathObject::KindMultiLineText ? "lines[" : "row[";
        for (int k = 0; k < AsRow(o)->MemberCount(); ++k)
            s += (k ? " " : "") + Describe(CLinearMathObject(AsRow(o)->Member(k)));
        return s + "]";
    }
    return "box";
}

inline std::string Text(const CLinearMathObject& o) { return o->ConvertToText().Text(); }

// Every piece a stream receives, with the location it is tagged with.
struct Piece {
    std::string text;
    // A bare pointer used for identity: pieces match only when they name the same object, not an
    // equal one. It does not keep the object alive, so the tested tree must outlive the
    // comparison.
    LinearMathObject* object;
    short index;
    bool flat;
    bool operator==(const Piece& o) const {
        return text == o.text && object == o.object && index == o.index && flat == o.flat;
    }
};

// Lets a failed comparison print readably. The object is left out, so two pieces that differ only
// there print alike.
inline std::ostream& operator<<(std::ostream& out, const Piece& p) {
    return out << "{'" << p.text << "' @" << p.index << (p.flat ? " flat" : "") << "}";
}

// Keeps the pieces apart instead of joining them, so a test can check where each separator maps
// back to.
class RecordingStream : public MathTextStream {
public:
    void Write(const CursorLocation& at, const char* text) override {
        pieces.push_back(Piece{text, at.m_object.Get(), at.m_index, false});
    }
    void WriteFlat(const CursorLocation& at, const char* text) override {
        pieces.push_back(Piece{text, at.m_object.Get(), at.m_index, true});
    }
    // Ignores the given text and drops the latest piece whole; at least one piece must have been
    // recorded.
    void Rewind(const char*) override { pieces.pop_back(); }
    std::vector<Piece> pieces;
};

// A headless screen with a math drawing window (black text, white paper)
// whose client area starts at (20, 30).
struct MathScreen {
    static constexpr uint16_t kPaper = 0xFFFF;

    // The kit member is already built when this body runs, so its screen can take the window.
    MathScreen() {
        window = new SCWindow(KitRect(20, 30, 299, 229), 0, 0, KitThing::BorderNone);
        kit.pm->Add(window, 0);
    }
    // Computes the box and puts its top-left corner at the point.
    void Layout(const CLinearMathObject& o, QDPoint at = QDPoint(0, 0)) {
        // Run this before drawing or hit testing, which rely on the bounding boxes set here.
        o->ComputeBoundingBox(window);
        o->SetOrigin(at);
    }
    void Draw(const CLinearMathObject& o, short from = 0) {
        kit.Begin();
        o->Draw(window, from);
        kit.End();
    }
    // A pixel in the window's coordinates.
    uint16_t At(int x, int y) { return kit.At(window->clientRect.left + x, window->clientRect.top + y); }
    // Pixels other than paper in the window rectangle left..right, top..bottom.
    int Ink(int left, int top, int right, int bottom) {
        // Both corners are included, so Ink(0, 0, 9, 9) looks at 100 pixels.
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                n += At(x, y) != kPaper;
        return n;
    }
    // Covers the whole window: 299 - 20 = 279 and 229 - 30 = 199 are its last column and row.
    int Ink() { return Ink(0, 0, 279, 199); }

    kittest::Toolkit kit;
    SCWindow* window = nullptr;
};

} // namespace mathtest
