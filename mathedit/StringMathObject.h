// The text leaf (kind 2): a run of calculator text with one cursor position
// per character. The empty leaf is the placeholder box the user types into.
// A leaf is bold or regular, can keep its last character hidden (multi-line
// text stores each display line's break that way) and can be drawn as a
// geometry annotation with a unit suffix.
#pragma once

#include "mathedit/LinearMathObject.h"

class StringMathObject : public LinearMathObject {
public:
    // How a leaf with nothing visible shows.
    enum : unsigned char { EmptyShowsBox = 0, EmptyKeepsSize = 1, EmptyHasNoWidth = 2 };
    // Not used: a leaf's font does not depend on its depth in the tree.
    enum FontSize : int { FontNormal = 0 };

    explicit StringMathObject(const QDString& text);
    explicit StringMathObject(const char* text = "") : StringMathObject(QDString(text)) {}
    StringMathObject(const QDString& text, FontSize, unsigned char emptyStyle);
    StringMathObject(const QDString& text, int fontSize, int emptyStyle, int hideLastChar);
    StringMathObject(const QDString& text, int fontSize, int emptyStyle, int hideLastChar, const QDString& title);
    StringMathObject(const QDString& text, const QDString& title);

    using LinearMathObject::ConvertToSingleLine;
    using LinearMathObject::ConvertToText;
    using LinearMathObject::Delete;
    using LinearMathObject::Insert;
    using LinearMathObject::InsertText;

    // ---- virtual operations ----------------------------------------------
    int Type() const override { return KindText; }
    short Baseline() override { return 5; }
    void ComputeBoundingBox(SCWindow* window) override;
    void ComputeBoundingBox2(SCWindow* window) override { ComputeBoundingBox(window); }
    void Draw(SCWindow* window, short from) override;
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
    CLinearMathObject GetSubObject(SCInterval interval) override;
    CLinearMathObject Delete(SCInterval interval) override;
    CLinearMathObject Insert(CLinearMathObject& object, short index, CursorLocation& cursor) override;
    CLinearMathObject InsertText(const char* text, short index, CursorLocation& cursor) override;
    bool InSameString(short, short) override { return true; }
    void GatherStatistics(MathObjectStatistics& statistics) override;
    void WriteData(QDWriteFile& file) override;
    QDString GetString() override { return m_text; }

    // ---- own operations ---------------------------------------------------
    // Bytes and characters without a hidden last character.
    short VisibleByteLength() const;
    short VisibleLength() const;
    // The bold font when bold, else the regular text font.
    KitFont* GetFont() const;
    // Bold exactly when the font is the bold text font; answers that.
    bool SetFont(KitFont* font);
    void GetFormat(Format& format) const { format.m_font = GetFont(); }
    void HideLastChar(bool hide);
    bool IsLastCharHidden() const { return m_hideLastChar; }
    // m_length from the text.
    void OnResetString();
    // Pixel width of the first min(n, visible length) characters.
    short TextWidth(int n) const;
    short VisibleTextWidth(int n) const { return TextWidth(n); }
    short CharacterWidth(const char* position) const;
    short CursorOffset(short index) const { return TextWidth(index); }
    short CursorOffsetI(short index) const { return TextWidth(index); }
    // The box less 5 pixels of air at the top and at the bottom.
    QDRect TextBox() const;
    // The outline of the placeholder.
    QDRect EmptyBox() const;
    static bool IsBreakCharacter(unsigned short character);
    // A new leaf of this leaf's empty style and weight.
    CLinearMathObject CreateStringObjectSameFormat(const QDString& text, bool hideLastChar) const;
    QDString GetTitle() const { return m_title; }
    const QDString& Text() const { return m_text; }
    bool IsBold() const { return m_bold != 0; }
    // The weight itself, whatever fonts the roles hold (stored leaves).
    void SetBold(bool bold) { m_bold = bold ? 1 : 0; }
    unsigned char EmptyStyle() const { return m_emptyStyle; }

    // The leaf versions of the base's dispatching operations.
    CursorLocation LineBreakLocationBefore(short limit, bool& found, int& breakChar);
    CLinearMathObject ConvertLineBreaksToSpaces(CursorLocation& cursor, int flags);
    CLinearMathObject ConvertToSingleLine(CursorLocation& cursor);
    CLinearMathObject FormatSelection(CursorSelection* selection, const Format& format);
    bool CanFormatSelection(const CursorSelection& selection) const { return selection.m_object.Get() == this; }
    bool CanFormatAt(const CursorLocation& location) const { return location.m_object.Get() == this; }
    bool GetFormatAt(const CursorLocation& location, Format& format) const;
    bool GetFormatOfSelection(const CursorSelection& selection, Format& format) const;
    unsigned short GetLastChar() const { return m_text.GetLastChar(); }
    short GetWidthIncludingHidden() const;
    // The box display mode (one of the Empty... values).
    void SetEmptyStyle(unsigned char style) { m_emptyStyle = style; }

protected:
    // Replaces the text and re-measures (m_length).
    void ResetText(const QDString& text);

private:
    void Init(const QDString& text, int emptyStyle, bool hideLastChar);
    // The text with the characters from..to (character indices).
    QDString Characters(int from, int to) const;
    void DrawAnnotation(SCWindow* window);

    QDString m_text;
    short m_bold = 0;
    bool m_hideLastChar = false;
    unsigned char m_emptyStyle = EmptyShowsBox;
};
