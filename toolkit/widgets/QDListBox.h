// The product's scrolling list of text lines, drawn directly (no widget per
// line), fed by a contents source that the list copies and owns. A pen
// press marks a line; a pen release (in two-click mode only a second one on
// the same line) or Enter signals the parent (signal 8); the arrow and page
// keys move the mark and scroll it into view.
#pragma once

#include "toolkit/kit/KitWindow.h"

// The lines of a list box. A source hands out null for an index it does
// not have.
class QDListBoxContents {
public:
    QDListBoxContents() = default;
    virtual ~QDListBoxContents() = default;
    virtual short GetTotalItems() const = 0;
    virtual const char* GetItemAt(short index) = 0;
    virtual QDListBoxContents* Clone() const = 0;

    short tag = 0;

protected:
    QDListBoxContents(const QDListBoxContents&) = default;
    QDListBoxContents& operator=(const QDListBoxContents&) = default;
};

// A fixed, null-ended array of texts, not owned.
class QDListBoxConstantContents : public QDListBoxContents {
public:
    explicit QDListBoxConstantContents(const char* const* items);
    short GetTotalItems() const override;
    const char* GetItemAt(short index) override;
    QDListBoxContents* Clone() const override;

    const char* const* items = nullptr;
    int totalItems = 0;
};

class QDListBox : public KitWindow {
public:
    enum : unsigned char { TypeListBox = 154 };
    enum : int { TwoClickMode = 0x1 };
    enum : unsigned short { KeyPageUp = 604, KeyPageDown = 605, KeyUp = 606, KeyDown = 607, KeyEnter = 13 };

    QDListBox(const KitRect& rect, QDListBoxContents* contents, unsigned short id, unsigned short style);
    ~QDListBox() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    void SetScrollMode(unsigned char mode) override;
    void GetVScrollInfo(KitScrollInfo* info) override;
    void GetHScrollInfo(KitScrollInfo* info) override;
    void DrawFrame(int fill) override;
    virtual void DrawBk(const KitRect& r);
    virtual void DrawTextLine(short line, KitPoint where, int selectedLook);

    void SetContents(const QDListBoxContents& c);
    // The marked line's text; null without a mark or a source.
    const char* GetSelectedItem() const;
    short GetRowIndexFromClick(KitPoint p);
    void SetTopLine(short line);
    void SetTopLineToEnd() { SetTopLine(totalLines); }
    void MoveMarkedLine(short delta);
    void UpdateLines();
    void UpdateWidestLine();
    bool LineUp();
    bool LineDown();
    void ClipToClient();
    void EndClipToClient();
    KitRect GetTrueClientRect() const;
    void DrawAllText();

    KitFont* font = nullptr;
    KitRect savedClip;
    short clipDepth = 0;
    short widest = 0;
    short hOffset = 0;
    short totalLines = 0;
    short visibleLines = 0;
    short lineHeight = 18;
    short hShiftTotal = 0;
    short topLine = 0;
    short markedLine = -1;
    short lastClickedLine = -1;
    int listFlags = 0;
    QDListBoxContents* contents = nullptr;

protected:
    // Invalidates the client rectangle and draws the list when shown.
    void Refresh();
    // The text colours of a normal line; the borderless list shadows them.
    virtual bool ShadowedText() const { return false; }

private:
    // The bar follows a top line set by the list itself.
    void ResetBar();
};

// The borderless list that the product combo box drops down.
class QDSoftKeyComboListBox : public QDListBox {
public:
    QDSoftKeyComboListBox(const KitRect& rect, QDListBoxContents* contents, unsigned short id, unsigned short style);
    void DrawBk(const KitRect& r) override;

protected:
    bool ShadowedText() const override { return true; }
};
