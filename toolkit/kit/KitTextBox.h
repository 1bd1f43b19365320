// A window that shows a long text as lines: line ends always break, and by
// style the text also wraps at the box's width, at blanks, commas and
// dashes or at any character. It scrolls by lines and pages and sideways by
// pixels, appends text for log-like displays (dropping old text from the
// front at its maximum length) and keeps the starts of up to 100 lines
// around the top line so that long texts are not rescanned on every draw.
#pragma once

#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitWindow.h"

class KitTextBox : public KitWindow, public KitTextThing {
public:
    enum : unsigned char { TypeTextBox = 154 };
    enum : unsigned short {
        StyleRightAligned = 0x0020,
        StyleCentred = 0x0080,
        StyleEditable = 0x0100,
        StyleWordWrap = 0x0400,
        StyleCharWrap = 0x1000,
        StyleCopyText = 0x2000,
        StyleEnabled = 0x8000,
    };
    static constexpr int WindowLines = 100;
    static constexpr unsigned short NoLine = 0xFFFF;
    static constexpr unsigned short NoMaximum = 0xFFFF;
    static constexpr unsigned short LargestMaximum = 0xF000;

    KitTextBox(const KitRect& rect, unsigned short id, unsigned short style, char* text, unsigned short maxLen);
    ~KitTextBox() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    void SetScrollMode(unsigned char mode) override;
    void GetVScrollInfo(KitScrollInfo* info) override;
    void GetHScrollInfo(KitScrollInfo* info) override;

    // Cuts to the maximum length (between characters).
    void DataSet(const char* text) override;
    // Adds at the end, dropping whole characters from the front to stay
    // within the maximum, and shows the last page.
    virtual void Append(const char* text, int redraw);
    void SetFont(KitFont* font) override;
    virtual void DrawTextLine(short line, KitPoint at, int fill);

    void RewindDataSet(const char* text);
    void SetTopLine(short line);
    void SetTopLineToEnd() { SetTopLine(lineCount); }
    void UpdateLineStarts();
    // Answers 1 when the vertical bar took a line step.
    int LineDown();
    int LineUp();
    void ClipToClient();
    void EndClipToClient();
    void CheckBufLen(short n);
    // The start of a line, and its length without its line end; null when
    // there is no such line.
    const char* GetLineStart(short line, short* length);
    unsigned short GetLineIndex(short line);
    const char* FindLinePointer(short n);
    // The start of the line after the one at start; null after the last.
    const char* FindNextLine(const char* start, short width, short step);
    void FillLineStarts(short first, int recount);
    void DrawAllText();

    char* lineBuffer = nullptr;
    KitRect savedClip;
    short clipNesting = 0;
    short widestLine = 0;
    short hOffset = 0;
    short lineCount = 1;
    short visibleLines = 1;
    short windowFirst = 0;
    short windowLast = 0;
    short lineHeight = 0;
    short lineBufferSize = 0;
    short hShift = 0;
    unsigned short maxLength = NoMaximum;
    unsigned short* lineStarts = nullptr;
    short topLine = 0;
    short highlightedLine = -1;

protected:
    bool AutoBars() const { return (scrollMode & (ScrollVerticalAuto | ScrollHorizontalAuto)) != 0; }
    void ComputeVisibleLines();
    // Keeps top line + visible lines within the line count, not below 0.
    void PullBackTopLine();
    // Visible lines, a counting scan from 25 lines above the top and the
    // pull-back.
    void Rescan();
    // Rescans once more when the automatic bars changed.
    void SettleAutoBars(bool recomputeVisible);
    short TextLength() const { return text ? (short)(textLength - 1) : 0; }

private:
    void ScrollToLine(short line);
};
