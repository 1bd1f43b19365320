// The notebook of the soft-keyboard pages. Its pages come in groups (upright:
// 0-5 and 6 on; rotated: 0-2, 3-5 and 6 on) that the tab scroller jumps
// between, and one keyboard page (5 upright, 7 rotated) has a fixed page
// area of its own. The keyboard manager derives from it.
#pragma once

#include "toolkit/widgets/QDVNotebook.h"
#include "toolkit/kit/KitSignal.h"

class QDCKeyboadNotebook : public QDVNotebook {
public:
    // Signal 8 of a child with id 777: back to the home page, 6 rotated,
    // else 0.
    enum : unsigned short { MsgHomePage = SignalType(777) };

    QDCKeyboadNotebook(const KitRect& rect, unsigned short style, unsigned char pageCount,
                       unsigned char tabExtraWidth, int compactTabs);

    unsigned short Message(const KitMessage& m) override;
    void SelectTab(unsigned char i) override;
    void CalculateTabPositions() override;

    // Dialogs and applications switch the keyboard here: the page's group
    // comes into view and the page is selected.
    void AppSelectTab(unsigned char page);

    // The keypad in use is the one of the turned display.
    static bool Rotated();
    static unsigned char SpecialPage();
    static unsigned char GroupFirstPage(unsigned char page);
    // The page area of a page: the special page's fixed area, else the
    // area right of the tab column.
    KitRect PageRectFor(unsigned char page) const;

private:
    void SetPageMetrics(unsigned char page);
};
