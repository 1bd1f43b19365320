// The palette a drop-down tool button opens below itself: a panel with a
// soft shadow showing every item of the button's list as a cell, in rows
// and columns. The pen or the arrow keys highlight a cell; a release on a
// cell (or the button's Enter) picks it. It reports to its owner button,
// never to a parent. A breadth of 0 counts as 1; an empty list gives one
// empty cell.
#pragma once

#include "toolkit/kit/KitThing.h"

class QDDropDownButton;
struct KitBitmap;

class QDButtonGrid : public KitThing {
public:
    enum : unsigned char { TypeButtonGrid = 85 };
    enum : unsigned char { GridColumns = 0x01, GridPenDown = 0x02 };

    QDButtonGrid(QDDropDownButton* owner, KitRect cellRect, unsigned short id, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void DrawChildren() override;
    // Type 32144 + n to the owner, the data the highlighted index.
    void SendSignal(unsigned char n) override;
    void RecordMouseMessage(const KitMessage&) override {}

    void SetIndex(short index);
    // -1 outside the cells; the hit edges lie one pixel before the drawn
    // borders. May exceed the last item.
    short PointToIndex(const KitPoint& p);
    KitPoint IndexToPoint(short index);
    bool GetButtonRect(short index, KitRect& r);
    // 1-based.
    void IndexToRowCol(short index, short& row, short& column);
    short RowColToIndex(short row, short column);
    // Null for an index that names no item.
    KitBitmap* GetBitmap(short index);
    void MoveRow(short n);
    void MoveCol(short n);
    void KeyHandler(short key);
    void DrawFrame(int fill);
    void DrawBk(const KitRect& r);
    void DrawButton(short index, int highlighted);
    void DrawButton(KitRect& cell, KitBitmap* bitmap, int highlighted);

    short CellWidth() const { return (short)(cellRect.right - cellRect.left); }
    short CellHeight() const { return (short)(cellRect.bottom - cellRect.top); }

    QDDropDownButton* owner = nullptr;
    KitRect cellRect;
    short currentIndex = -1;
    unsigned char maxIndex = 0;
    unsigned char rows = 1;
    unsigned char columns = 1;
    unsigned char gridFlags = 0;

private:
    // Steps (rows or columns) by n with wrapping, past the empty cells.
    void Move(short dRow, short dCol);
    bool IsItem(short index);
};

// The popup panel of the palettes and the open drop-down lists, on r with a
// soft shadow along the bottom and right and the panel's top at panelTop;
// fill paints its inside white. Between the caller's BeginDraw and EndDraw.
void DrawPopupPanel(KitThing* thing, const KitRect& r, short panelTop, bool fill);
