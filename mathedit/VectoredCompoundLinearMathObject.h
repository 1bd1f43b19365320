// The row (kind 35): a flat sequence of any number of member objects laid
// out side by side on a common baseline and addressed by one run of cursor
// indices (member k's index j is row index prefix(k) + j). Every
// juxtaposition in the system becomes one.
//
// After every edit a row is in normal form: no member is a row or a
// multi-line object (they are spliced in), no text leaf is empty, no two
// neighbouring text leaves share a format, and there are at least two
// members. A row that would keep one member is replaced by it, one that
// would keep none by an empty text leaf; editing operations return the
// handle that replaces the row in its parent. A cursor lying directly in a
// member is lifted into the row's own indices, so it keeps its place
// through merges and collapses.
//
// A row's length is always the sum of its members' lengths: an edit that
// would take it past the largest cursor index (32767) is refused and leaves
// the row as it was.
#pragma once

#include "mathedit/CLinearMathObjectVector.h"
#include "mathedit/LinearMathObject.h"

class VectoredCompoundLinearMathObject : public LinearMathObject {
public:
    enum MergeType { MergeAll = 0, MergeMultiLineOnly = 1 };

    class Container : public CLinearMathObjectVector {
    public:
        // A position in a container; invalid stands for "after the last".
        class Iterator {
        public:
            Iterator() = default;
            Iterator(Container* container, int index) : m_container(container), m_index(index) {}
            bool IsValid() const;
            LinearMathObject* Get() const;
            void Set(const CLinearMathObject& object);
            Iterator& operator++();
            // Both invalid, or both designating the same member object.
            bool operator==(const Iterator& other) const;
            bool operator!=(const Iterator& other) const { return !(*this == other); }

            Container* m_container = nullptr;
            int m_index = 0;
        };

        Container() = default;
        Container(const Container& other) = default;
        Container& operator=(const Container& other) = default;

        Iterator Begin() { return Iterator(this, 0); }
        Iterator At(int i) { return Iterator(this, i); }
        bool Owns(const Iterator& it) const { return it.m_container == this && it.IsValid(); }
        LinearMathObject* Member(int i) const { return GetAt(i); }
        int LengthOf(int i) const;

        // The member holding row index i and i in its own indices. The
        // boundary between two members belongs to the right one (with atEnd,
        // to the left one at its end); beyond the end is the end of the last.
        Iterator AtCursorIndex(int i, int& local, bool atEnd);
        // Sum of the lengths before the position (of all, for a position
        // that is not one of this container).
        int CursorIndexAt(Iterator it) const;
        int Prefix(int position) const;
        int TotalLength() const;
        // The member under a screen point, by binary search on the boxes.
        Iterator AtPoint(const QDPoint& point);
        // Shares the members from begin up to end (invalid: the last).
        Container Get(Iterator begin, Iterator end);
        void Insert(Iterator& at, Iterator first, Iterator last);
        void Insert(const CLinearMathObject& object, Iterator& at);
        void Delete(Iterator& at);
        void Delete(Iterator& begin, Iterator& end);

        // 1 when the members are lines stacked top to bottom.
        int32_t m_stacked = 0;
    };

    // Walks the members covered by a stretch of row indices and gives each
    // member's share in its own indices.
    class IntervalIterator {
    public:
        IntervalIterator(VectoredCompoundLinearMathObject& row, SCInterval stretch);
        IntervalIterator& operator++();
        void operator++(int) { ++*this; }
        // Restarts the current member's share at start.
        void GrabIntervalForObject(int start);
        bool IsValid() const { return m_position.IsValid(); }
        LinearMathObject* Member() const { return m_position.Get(); }
        // Whether a walk goes on after advancing: users stop at an invalid
        // position or at a share that ends at 0.
        bool Continues() const { return IsValid() && m_interval.end != 0; }

        Container::Iterator m_position;
        SCInterval m_interval{0, 0};
        int32_t m_remaining = 0;
    };

    // The split of a stretch over the members.
    struct SubInterval {
        Container::Iterator m_head;
        SCInterval m_headInterval{0, 0};
        Container::Iterator m_tail;
        SCInterval m_tailInterval{0, 0};
        Container::Iterator m_wholeBegin;
        Container::Iterator m_wholeEnd;
    };

    // Members (a, b) with nested rows spliced in; the cursor is lifted into
    // the row when it pointed directly into a spliced row.
    VectoredCompoundLinearMathObject(const CLinearMathObject& a, const CLinearMathObject& b,
                                     CursorLocation* cursor);
    explicit VectoredCompoundLinearMathObject(const Container& members);
    VectoredCompoundLinearMathObject(const VectoredCompoundLinearMathObject& other);
    ~VectoredCompoundLinearMathObject() override;

    using LinearMathObject::ConvertToSingleLine;
    using LinearMathObject::ConvertToText;
    using LinearMathObject::Delete;
    using LinearMathObject::Insert;
    using LinearMathObject::InsertText;

    // ---- virtual operations ----------------------------------------------
    int Type() const override { return KindVectoredRow; }
    void SetOrigin(const QDPoint& point) override;
    short Baseline() override;
    void ComputeBoundingBox(SCWindow* window) override;
    void ComputeBoundingBoxAdjacent(SCWindow* window, CLinearMathObject& previous) override;
    void Draw(SCWindow* window, short from) override;
    void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    void ConvertToText(MathTextStream& stream, int from, int to) override;
    QDString ConvertToRTF() override;
    QDPoint GetCursorLocation(short index) override;
    QDLine CursorLine(short index) override;
    QDRect SelectionBox(short from, short to) override;
    short ClosestCursorIndex(const QDPoint& point) override;
    short LeftCursorIndex(const QDPoint& point) override;
    short RightCursorIndex(const QDPoint& point) override;
    LinearMathObject* Clone() override;
    CursorLocation ClosestCursorLocation(const QDPoint& point) override;
    int MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) override;
    int GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) override;
    CLinearMathObject GetSubObject(SCInterval interval) override;
    CLinearMathObject Delete(SCInterval interval) override;
    CLinearMathObject Delete(const CursorSelection& selection, CursorLocation& cursor) override;
    CLinearMathObject Delete(const CLinearMathObject& target, CursorDirection direction, CursorLocation& cursor,
                             DeleteResult& result) override;
    CLinearMathObject Insert(CLinearMathObject& object, short index, CursorLocation& cursor) override;
    CLinearMathObject InsertText(const char* text, short index, CursorLocation& cursor) override;
    CLinearMathObject Insert(CursorLocation& cursor, CLinearMathObject& object) override;
    CLinearMathObject InsertText(CursorLocation& cursor, const char* text) override;
    bool InSameString(short a, short b) override;
    void ApplyFunctional(LMOFunctional* functional) override;
    void GatherStatistics(MathObjectStatistics& statistics) override;
    void WriteData(QDWriteFile& file) override;

    // Appended virtual operations: the deep and shallow steps. The vertical
    // ones do not move in a row; multi-line text moves between its lines.
    virtual int MoveCursorLocationDeepRight(CursorLocation& location);
    virtual int MoveCursorLocationDeepLeft(CursorLocation& location);
    virtual int MoveCursorLocationDeepUp(CursorLocation& location);
    virtual int MoveCursorLocationDeepDown(CursorLocation& location);
    virtual int MoveCursorLocationShallowUp(CursorLocation& location);
    virtual int MoveCursorLocationShallowDown(CursorLocation& location);
    // Normalises after members changed; answers the replacing handle.
    virtual CLinearMathObject OnMembersChanged(CursorLocation* location, Container::Iterator it);

    int MoveCursorLocationDeepOrShallow(CursorLocation& location, CursorDirection direction, bool deep);
    int MoveCursorLocationDeep(CursorLocation& location, CursorDirection direction);
    int MoveCursorLocationShallow(CursorLocation& location, CursorDirection direction);

    // ---- members and normal form ----------------------------------------
    Container& Members() { return m_members; }
    int MemberCount() const { return m_members.Count(); }
    LinearMathObject* Member(int i) const { return m_members.GetAt(i); }
    // Sets m_length to the members' sum (which edits keep within 32767).
    short UpdateLength();
    void OnMembersInit(CursorLocation* cursor);
    void MergeCompounds(CursorLocation* cursor, MergeType type);
    CLinearMathObject MergeStrings(CursorLocation* cursor);
    CLinearMathObject DropCompoundIfSingle(CursorLocation* cursor);
    // Lifts a location lying directly in a member (the one at it, or any
    // member for an invalid it) into the row's indices.
    void FlattenCursorLocation(CursorLocation& location, Container::Iterator it);
    // A location at the row's own level goes down into the member holding it.
    void UnFlattenCursorLocation(CursorLocation& location);
    // A new row (a, b) with neighbouring leaves merged: a row, or the one
    // object left. An empty handle when the join would be longer than the
    // largest cursor index.
    static CLinearMathObject ConcatenateUsingCompound(const CLinearMathObject& a, const CLinearMathObject& b,
                                                      CursorLocation* cursor);

    // ---- editing and formatting ------------------------------------------
    void ComputeSubInterval(const SCInterval& interval, SubInterval& out);
    // Text with a line break typed into a two-dimensional member goes
    // beside it, on the side of the cursor.
    static CLinearMathObject InsertTextOutside(CLinearMathObject member, CursorLocation& cursor, const char* text,
                                               const Format& format);
    bool GetFormatAt(const CursorLocation& location, Format& format);
    bool GetFormatOfSelection(const CursorSelection& selection, Format& format);
    bool CanFormatSelection(const CursorSelection& selection);
    bool CanFormatAt(const CursorLocation& location);
    CLinearMathObject FormatSelection(CursorSelection* selection, const Format& format);

    // ---- line breaks -------------------------------------------------------
    static bool ContainsLineBreakChars(const char* text);
    static void StripLineBreakChars(QDString& text);
    unsigned short GetLastChar();
    // The row index just after the first hard line break, or the length.
    int GetLineBreakIndex();
    // Only a trailing character of the whole row can be hidden; answers
    // whether the last member is a text leaf.
    bool HideLastChar(bool hide);
    short VisibleLength();
    short GetWidthIncludingHidden();
    bool InTopLevelCompoundOrString(const CursorLocation& location);
    CLinearMathObject ConvertLineBreaksToSpaces(CursorLocation& cursor, int mode);
    CLinearMathObject ConvertToSingleLine(CursorLocation& cursor);
    CursorLocation LineBreakLocationBefore(short width, bool& found, int& breakChar);

protected:
    // Takes the members as they are, without splicing (multi-line text keeps
    // rows as its lines).
    struct Unmerged {};
    VectoredCompoundLinearMathObject(const Container& members, Unmerged);
    VectoredCompoundLinearMathObject(const VectoredCompoundLinearMathObject& other, Unmerged);

    // Whether an insertion at the location lengthens this row: the location
    // lies at the row's own level, in a member's own level, or so within a
    // member that is a row.
    bool GrowsAt(const CursorLocation& location);
    // Refuses growth past the largest cursor index.
    bool CanGrowBy(int added) const { return m_length + added <= 0x7FFF; }
    CLinearMathObject Self() { return CLinearMathObject(this); }
    void WriteRange(QDWriteFile& file, int from, int to, bool top);
    int StepIntoMember(CursorLocation& location, CursorDirection direction);

    Container m_members;
};
