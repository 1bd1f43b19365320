// The root class of the math-object tree behind every entry line, result
// line, document row and clipboard item. Every kind (text, fraction, root,
// matrix ...) derives from it and is laid out, drawn, edited by cursor,
// turned into the CAS's linear input text and stored through the virtual
// operations declared here. Objects are held only through the counted
// handle CLinearMathObject; locations and selections address positions
// inside them.
//
// Several operations exist only for text leaves and rows; the base offers
// them as plain functions that switch on Type() (the kind code), so that the
// math windows can call them on any object of a tree.
#pragma once

#include <cstdint>

#include "toolkit/kit/QDGeometry.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/CursorLocation.h"

class QDReadFile;
class QDWriteFile;
class SCWindow;
class MathInputArray;
class MathTextStream;
class LMOFunctional;
struct KitFont;

// Objects and characters met by GatherStatistics; callers start both at 0.
struct MathObjectStatistics {
    int32_t m_objects = 0;
    int32_t m_characters = 0;
};

class LinearMathObject {
public:
    // Kind codes: the byte storage writes ahead of each object and the value
    // the base's dispatching operations switch on. 0, 5 and 12 belong to
    // base classes; 22 and 23 name no kind.
    enum : int {
        KindBase = 0,
        KindRow = 1,
        KindText = 2,
        KindDivide = 3,
        KindSquareRoot = 4,
        KindUnary = 5,
        KindParentheses = 6,
        KindAbs = 7,
        KindPower = 8,
        KindSum = 9,
        KindProduct = 10,
        KindLimit = 11,
        KindBinary = 12,
        KindRoot = 13,
        KindDerivative = 14,
        KindIntegral = 15,
        KindArray = 16,
        KindSubarray = 17,
        KindMatrix = 18,
        KindList = 19,
        KindSimEq = 20,
        KindLog = 21,
        KindMultiLineText = 24,
        KindDelta = 25,
        KindDeltaDeriv = 26,
        KindGamma = 27,
        KindHeaviside = 28,
        KindFourier = 29,
        KindInvFourier = 30,
        KindLaplace = 31,
        KindInvLaplace = 32,
        KindNthDerivative = 33,
        KindNumber = 34,
        KindVectoredRow = 35,
        KindPieceWise = 36,
        KindDMS = 37,
        KindLimitCode = 38, // stored codes from here on are invalid
    };
    // The line break of the editor's text.
    static constexpr unsigned short kLineBreak = 0x0D;

    // Text format of a leaf: its font, null for no format.
    class Format {
    public:
        Format() = default;
        explicit Format(KitFont* font) : m_font(font) {}
        void SetBold();
        void SetUnBold();
        bool IsBold() const;
        bool IsNull() const { return m_font == nullptr; }
        // The common font, or no format when the two differ.
        Format Intersection(const Format& other) const;
        bool operator==(const Format& other) const { return m_font == other.m_font; }
        bool operator!=(const Format& other) const { return m_font != other.m_font; }

        KitFont* m_font = nullptr;
    };

    LinearMathObject();
    LinearMathObject(const LinearMathObject&) = delete;
    LinearMathObject& operator=(const LinearMathObject&) = delete;

    // ---- virtual operations, in their order ----------------------------
    virtual ~LinearMathObject();
    virtual int Type() const;
    // Moves the box so that its top-left corner is the point; kinds with
    // parts then place their parts.
    virtual void SetOrigin(const QDPoint& point);
    // Height of the part of the box below the line the object sits on.
    virtual short Baseline();
    // Size of the box for the window; the top-left corner stays.
    virtual void ComputeBoundingBox(SCWindow* window);
    virtual void ComputeBoundingBox2(SCWindow* window);
    virtual QDRect Compute2DObjectBoundingBox2(SCWindow* window);
    // Lays out knowing the object laid out just before it in a row;
    // previous then refers to the last object laid out.
    virtual void ComputeBoundingBoxAdjacent(SCWindow* window, CLinearMathObject& previous);
    // Parts lying wholly before cursor index from are skipped.
    virtual void Draw(SCWindow* window, short from);
    // Marks the object as a geometry annotation.
    virtual void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth);
    // The linear CAS text; a selection lying in this object is marked.
    virtual void ConvertToText(MathTextStream& stream, CursorSelection* selection);
    // The text of the stretch from..to.
    virtual void ConvertToText(MathTextStream& stream, int from, int to);
    // Text for RTF output: bold stretches enclosed in 0xEF 0x01 .. 0xEF 0x02.
    virtual QDString ConvertToRTF();
    // Middle of the cursor bar at the index.
    virtual QDPoint GetCursorLocation(short index) = 0;
    virtual QDLine CursorLine(short index) = 0;
    virtual QDRect SelectionBox(short from, short to) = 0;
    virtual short ClosestCursorIndex(const QDPoint& point) = 0;
    // The cell holding the point, counted from its left edge.
    virtual short LeftCursorIndex(const QDPoint& point) = 0;
    virtual short RightCursorIndex(const QDPoint& point) = 0;
    // A new, unshared deep copy with count 0.
    virtual LinearMathObject* Clone() = 0;
    virtual CursorLocation ClosestCursorLocation(const QDPoint& point) = 0;
    // CursorMoved, CursorAtEdge or CursorNotHere.
    virtual int MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) = 0;
    // Orders two locations into a selection: 3 both lie here, 1 only a,
    // 2 only b, 0 neither.
    virtual int GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out);
    // An object holding the stretch: new, or a whole part (or this object)
    // when the stretch is exactly that.
    virtual CLinearMathObject GetSubObject(SCInterval interval) = 0;
    // Editing operations return the object that replaces this one in its
    // parent, often this object itself changed in place.
    virtual CLinearMathObject Delete(SCInterval interval) = 0;
    virtual CLinearMathObject Delete(const CursorSelection& selection, CursorLocation& cursor);
    virtual CLinearMathObject Delete(const CLinearMathObject& target, CursorDirection direction,
                                     CursorLocation& cursor, DeleteResult& result);
    // The cursor is left after the inserted object or text.
    virtual CLinearMathObject Insert(CLinearMathObject& object, short index, CursorLocation& cursor) = 0;
    virtual CLinearMathObject InsertText(const char* text, short index, CursorLocation& cursor) = 0;
    virtual CLinearMathObject Insert(CursorLocation& cursor, CLinearMathObject& object);
    virtual CLinearMathObject InsertText(CursorLocation& cursor, const char* text);
    virtual void Replace(LinearMathObject* oldObject, LinearMathObject* newObject);
    virtual bool InSameString(short a, short b);
    virtual MathInputArray* GetArray();
    virtual MathInputArray* GetBaseArray();
    virtual bool IsSubmatrix(LinearMathObject* object);
    // The base visits itself; kinds with parts visit their parts instead.
    virtual void ApplyFunctional(LMOFunctional* functional);
    virtual void GatherStatistics(MathObjectStatistics& statistics);
    // The data after the kind byte.
    virtual void WriteData(QDWriteFile& file);
    virtual QDString GetString();

    // ---- measuring (no object state) -----------------------------------
    // Size of one character (-1: the text "d", the size of an empty
    // placeholder); a null font means the default math font.
    static QDPoint CharacterSize(int character, KitFont* font);
    // Width of the first count bytes (-1: all) and line height; a null text
    // measures "d".
    static QDPoint TextSize(const char* text, short count, KitFont* font);

    // Characters of a text as the cursor steps them: a lead byte 0xEC-0xEE
    // takes the next byte with it.
    static int CharacterCount(const char* text);

    // ---- text output ---------------------------------------------------
    QDString ConvertToText(CursorSelection* selection = nullptr);
    // As ConvertToText, but an empty text becomes "0".
    QDString ConvertToTextNullBecomesZero(CursorSelection* selection = nullptr);
    // This object's text with the stretch from..to marked as "select(...)".
    void ConvertToTextRangeSelected(MathTextStream& stream, int from, int to);
    // The location whose text holds the text index (characters, or bytes);
    // the end of this object when the text is shorter.
    CursorLocation TextIndexToCursorLocation(short index, bool bytes);

    // ---- storage -------------------------------------------------------
    // The kind byte (the row kinds 24 and 35 as 1), then the data.
    void Write(QDWriteFile& file);
    // One stored object, new with count 0; null with error 95 on the file
    // when it cannot be read.
    static LinearMathObject* Read(QDReadFile& file);

    // ---- operations that dispatch on the kind ---------------------------
    CursorLocation LineBreakLocationBefore(short limit, bool& found, int& breakChar);
    CLinearMathObject FormatSelection(CursorSelection* selection, const Format& format);
    bool CanFormatSelection(const CursorSelection& selection);
    bool CanFormatAt(const CursorLocation& location);
    bool GetFormatAt(const CursorLocation& location, Format& format);
    bool GetFormatOfSelection(const CursorSelection& selection, Format& format);
    unsigned short GetLastChar();
    short GetWidthIncludingHidden();
    CLinearMathObject ConvertLineBreaksToSpaces(CursorLocation& cursor, int flags);
    CLinearMathObject ConvertToSingleLine(CursorLocation& cursor);
    bool InTopLevelCompoundOrString(const CursorLocation& location);
    // Reading order of two screen points.
    bool IsPointBefore(const QDPoint& a, const QDPoint& b);
    CLinearMathObject WrapLines(CursorLocation& cursor, int width);
    CLinearMathObject UnwrapLines(CursorLocation& cursor);
    SCInterval TrimLineInterval(int from, int to);
    int TrimLineStart(int index);
    int TrimLineEnd(int index);
    CLinearMathObject ClearLine(CursorLocation& cursor);
    CLinearMathObject ClearLines(const CursorSelection& selection, CursorLocation& cursor);
    // Rectangle n of the stretch from..to (several for multi-line text).
    QDRect MultiSelectionBox(short from, short to, short n, bool& last);

    // ---- common tree operations ------------------------------------------
    // Inserts text in a format (unformatted when the format is null or the
    // text begins with a line break).
    CLinearMathObject InsertText(CursorLocation& cursor, const char* text, const Format& format);
    // The join of two objects as a row in which neighbouring text leaves of
    // one format are merged; an empty handle when the join would be longer
    // than the largest cursor index.
    static CLinearMathObject Concatenate(const CLinearMathObject& a, const CLinearMathObject& b,
                                         CursorLocation* location);
    // The whole object, or for multi-line text the line or paragraph around
    // the location; extend bit 0 and bit 1 take one more step left or right.
    CursorSelection GetLineOrParagraphSelection(const CursorLocation& location, bool paragraph, int extend);
    CursorLocation ClosestCursorLocationRightOf(const QDPoint& point);
    // Searches below this object (a kind with parts does not test itself).
    bool Contains(LinearMathObject* object);
    bool ContainsMatrix();
    // Whether an array met below this object is the object or holds it.
    bool InsideMatrix(LinearMathObject* object);
    // The object that is or frames the array whose cell holds the object,
    // with that cell's row and column (-1 and an empty handle when none).
    CLinearMathObject ContainingArrayElement(LinearMathObject* object, short& row, short& column);
    // Walk numbering: the root is 0, then depth first; -1 when not met.
    bool IsInside(LinearMathObject* object);
    int GetChildObjectNumber(LinearMathObject* object);
    LinearMathObject* FindChildObjectAtNumber(int n);
    // The object of copy's tree standing where object stands in this tree.
    LinearMathObject* GetObjectInCopy(LinearMathObject* copy, LinearMathObject* object);
    CursorLocation MoveCursorToCopy(LinearMathObject* copy, const CursorLocation& location);
    CursorSelection MoveSelectionToCopy(LinearMathObject* copy, const CursorSelection& selection);
    // 1 with missing set when opening parentheses outnumber closing ones (and
    // for an empty text, leaving missing), 2 for the reverse, 0 balanced.
    static int CheckParenthesis(QDString text, int& missing);

    // ---- annotations -----------------------------------------------------
    // Fills the six geometry measurement names from the message tables.
    void Get_Title();

    // One cursor step left or right within 0..length (CursorMoved or
    // CursorAtEdge); other directions are at an edge.
    static int StepIndex(CursorLocation& location, CursorDirection direction, short length);

    bool IsTextLeaf() const { return Type() == KindText; }
    bool IsRow() const { return Type() == KindVectoredRow || Type() == KindMultiLineText; }

    QDCompactRect m_boundingBox;
    // Highest cursor index: indices run from 0 to m_length inclusive.
    short m_length = 0;
    QDString m_measureNames[6];
    unsigned short m_color = 0;
    QDString m_title;
    int32_t m_unitWidth = 0;
    bool m_hasColorAndTitle = false;
    // Holders; counted by CLinearMathObject only.
    int32_t m_refCount = 0;
};

bool ContainsMultiLineMathObject(LinearMathObject* object);
