// The split tool button of the application toolbars: the left part shows
// the icon of the current item of a tool list and applies it again when
// pressed; the right part, an arrow, opens a palette of all items, from
// which the user picks another. Escape, a press elsewhere or the loss of
// the input closes the palette without a change. Indexes are checked
// against the real number of items.
#pragma once

#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"

class QDButtonGrid;
class QDRolloverIconButton;
class QDRolloverArrowButton;

class QDDropDownButton : public KitBitmapButton {
public:
    enum : unsigned char { TypeDropDownButton = 83 };
    enum : unsigned short { ArrowId = 2000, GridId = 2001, IconId = 2002 };
    static constexpr short ArrowWidth = 24;

    // 63 x 36 pixels; the second char argument is ignored.
    QDDropDownButton(KitRect& rect, const QDMultiButtonDescription* items, char breadth, char ignored, int flags,
                     unsigned short style);
    // width + 24 wide and height high.
    QDDropDownButton(KitRect& rect, const QDMultiButtonDescription* items, char breadth, int flags,
                     unsigned short style, int width, int height);
    ~QDDropDownButton() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    // Type 128 + 16 x id + n to the parent, id the end entry's id when it
    // has one, else the current item's; the data is the current item's id.
    void SendSignal(unsigned char n) override;
    void RecordMouseMessage(const KitMessage&) override {}

    // Ignored for an index that names no item.
    void SetIndex(int index);
    int GetIndex(short id);
    // The current item's id; 0 when there is none.
    unsigned short ButtonId();
    // Selects the first item with the id; with lock the icon part is locked
    // again only when one matched.
    void ButtonId(unsigned short id, bool lock);
    // The number of items less one, at most 255; 255 for an empty list.
    int GetMaxIndex();
    void SetDescription(const QDMultiButtonDescription* items, char breadth, char ignored, int flags);
    // Answers the previous hidden flag.
    bool SetHidden(bool hide, bool redraw);
    void CreateButtonGrid();
    void DeleteButtonGrid();
    void SendPointerToChildren(const KitMessage& m);
    bool SendPointerToChild(const KitMessage& m, KitThing* child, int grow);

    const QDMultiButtonDescription* items = nullptr;
    KitThing* pointerChild = nullptr;
    QDButtonGrid* grid = nullptr;
    QDRolloverIconButton* iconButton = nullptr;
    QDRolloverArrowButton* arrowButton = nullptr;
    unsigned char currentIndex = 0;
    signed char gridBreadth = 0;
    unsigned char gridFlags = 0;
    unsigned char hiddenFlags = 0;

private:
    void Build(KitRect& rect, int breadth, int flags);
    void Hand(KitThing* to, const KitMessage& m);
    KitBitmap* ItemBitmap(int index) const;
};
