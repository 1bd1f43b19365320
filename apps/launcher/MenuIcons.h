// The launcher's icon grid: lays the icons out in columns of 160 pixels
// and rows that fit the screen, splits them into pages (the first page's
// count decides the others), and starts applications by their name
// prompts in the grid's mode.
#pragma once

#include "toolkit/kit/KitWindow.h"

class IconPageWindow;
class QDNamedBitmapButton;

class MenuIcons : public KitWindow {
public:
    static constexpr int kMaxIcons = 31;

    explicit MenuIcons(const KitRect& r);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;

    // Records mode, scroll and (unless -1) value in "ICONMENP".
    void SaveDispInfo(int value);
    void ExecuteProgram(int index);
    // Operations of the device's icon editing that nothing here calls.
    void PageChange(int top);
    void SetMode(int mode, int top);
    void SetSelectMode(int v);
    int GetMode() const { return mode; }
    void KillIcon(int index);
    void DeleteIcon() {}
    void SwapIcon() {}
    void MoveIcon() {}

    IconPageWindow* PageWindow() const { return pageWindow; }
    int IconCount() const { return count; }
    QDNamedBitmapButton* Icon(int j) const { return j >= 0 && j < count ? icons[j] : nullptr; }
    int Columns() const { return columns; }

private:
    // Columns of 160 pixels, rows for every icon and one more, and the row
    // height of the display's orientation.
    void MeasureGrid();
    void PlaceIndicator();

    IconPageWindow* pageWindow = nullptr;
    KitThing* indicator = nullptr;
    int builtinCount = 0;
    int addinCount = 0;
    int count = 0;
    QDNamedBitmapButton* icons[kMaxIcons] = {};
    int mode = 0;
    int selection = -1;
    int selectFlag = 0;
    unsigned char selectionActive = 0;
    int columns = 0;
    int rows = 0;
    int rowHeight = 78;
};
