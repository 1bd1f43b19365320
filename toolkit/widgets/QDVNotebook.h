// The product's side-tab notebooks of the soft keypad: a column of bitmap
// tabs along the left edge (QDVNotebook) or the right edge (QDVRNotebook)
// beside the page area. When the tabs do not fit, a tab-group spin button
// at the bottom of the column (up: back one tab, down: forward one tab)
// scrolls them.
#pragma once

#include "toolkit/widgets/KitNotebook.h"

class QDTabSpinButton;
struct KitBitmap;

class QDVNotebook : public KitNotebook {
public:
    static constexpr short SideTabWidth = 62;

    QDVNotebook(const KitRect& rect, unsigned short style, unsigned char pageCount, unsigned char tabExtraWidth,
                int compactTabs);

    void DrawFrame(int fill) override;
    void SelectTab(unsigned char i) override;
    int CheckTabClick(KitPoint p) override;
    void DrawTabs(int selectedPass) override;
    void RedrawTabs() override;
    void CalculateTabPositions() override;

    // The tab bitmap at the tab's top-left.
    void DrawBk(const KitRect& tab, int selected);

    QDTabSpinButton* tabSpin = nullptr;
    // The keyboard notebook's tab pitch: 30 pixels when set, else 35.
    int compactTabs = 0;

protected:
    // The scroller field in use (the right-hand notebook keeps its own).
    virtual QDTabSpinButton*& SideScroller() { return tabSpin; }
    virtual bool TabsOnRight() const { return false; }
    virtual const KitBitmap* TabBitmap(bool selected) const;
    // Builds, moves or drops the column's scroller; firstVisibleTab stays
    // when it goes.
    void UpdateSideScroller(bool needed, int maximum);
    // The page area beside the tab column.
    KitRect SidePageRect() const;
    // Scrolls the column so that tab i shows.
    void ScrollColumnTo(unsigned char i);
    // The fit of the tab column: first from `fitHeight`, then, with a
    // scroller, from the page height less the scroller.
    void FitSideTabs(int fitHeight, int scrollerMaximum);
};

class QDVRNotebook : public QDVNotebook {
public:
    QDVRNotebook(const KitRect& rect, unsigned short style, unsigned char pageCount, unsigned char tabExtraWidth);

    QDTabSpinButton* tabSpinRight = nullptr;

protected:
    QDTabSpinButton*& SideScroller() override { return tabSpinRight; }
    bool TabsOnRight() const override { return true; }
    const KitBitmap* TabBitmap(bool selected) const override;
};

