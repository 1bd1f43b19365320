// The toolkit's window of tabbed pages: a row of tabs along the top and one
// page area below it. Each page has one client; only the current page's
// client is linked into the notebook. Tabs are texts the notebook draws
// (style bit 0x0400) or widgets the caller supplies. When the tabs do not
// fit, a tab scroller at the right end scrolls the row one tab at a time.
// A visible notebook that changes page tells its parent (signal 8, the page
// index as the long value).
#pragma once

#include "toolkit/kit/KitWindow.h"
#include "toolkit/kit/KitSignal.h"

class KitTabSpinButton;

class KitNotebook : public KitWindow {
public:
    enum : unsigned char { TypeNotebook = 158 };
    enum : unsigned short { StyleTextTabs = 0x0400, ScrollerId = 1000 };
    // The tab scroller's signals as they reach the notebook.
    enum : unsigned short { MsgScrollForward = SignalType(ScrollerId), MsgScrollBack = SignalType(ScrollerId, 9) };

    KitNotebook(const KitRect& rect, unsigned short style, unsigned char pageCount, unsigned char tabExtraWidth);
    ~KitNotebook() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void DrawFrame(int fill) override;

    virtual void SelectTab(unsigned char i);
    // 1 when the point selected a new tab.
    virtual int CheckTabClick(KitPoint p);
    virtual void DrawTabs(int selectedPass);
    virtual void RedrawTabs();
    virtual void CalculateTabPositions();

    void SetTabString(unsigned char i, const char* text);
    void SetTabClient(unsigned char i, KitThing* w);
    KitThing* GetTabClient(unsigned char i);
    void SetPageClient(unsigned char i, KitThing* c);
    KitThing* GetPageClient(unsigned char i);
    // Hands the client back to the caller undeleted.
    KitThing* RemovePageClient(unsigned char i);
    void DrawBk(const KitRect& tab, int selected);
    void AddCurrentPageClient(int redraw);
    void ResetNumTabs(unsigned char n);
    void ResetTabStyle(unsigned short newStyle);
    int HasDuplicateTab(int i, int from);
    int HasDuplicateString(int i, int from);
    void ClearDuplicates();

    char** tabTexts = nullptr;
    KitThing** tabClients = nullptr;
    KitThing** pageClients = nullptr;
    KitFont* tabFont = nullptr;
    KitTabSpinButton* tabScroller = nullptr;
    int suppressFrame = 0;
    unsigned char tabExtraWidth = 0;
    unsigned char currentPage = 0;
    unsigned char pageCount = 0;
    unsigned char visibleTabs = 0;
    unsigned char firstVisibleTab = 0;
    short tabWidth = 0;
    short tabHeight = 0;
    KitRect pageRect;

protected:
    bool HasTextTabs() const { return tabTexts != nullptr; }
    bool NoBorder() const { return (style & 0x001F) == BorderNone; }
    // The current page's client, unlinked when it is linked here.
    void UnlinkCurrentClient(int redraw);
    // Posts signal 8 with the page index to the parent.
    void SignalPageChange();
    // Makes page i current once the row has scrolled: the old client goes,
    // the new one shows, and a visible notebook redraws and signals.
    void ShowPage(unsigned char i);
    // Fills or outlines in one colour.
    void Fill(const KitRect& r, unsigned short colour);
    void HLine(int x1, int x2, int y, unsigned short colour);
    void VLine(int x, int y1, int y2, unsigned short colour);
    // A tab's text in colour 2, centred; `roundDown` counts the text's width
    // less one, as the side notebooks centre it.
    void DrawTabText(const KitRect& tab, unsigned char i, bool roundDown);
    // Widget tabs: each non-null widget takes the next slot of the row.
    void PlaceTabWidgets();
    // How many tabs of `pitch` fit in `length`, within 0..255.
    static unsigned char FitCount(int length, int pitch);
    // Whether a page other than i, below `limit`, holds the same client.
    bool ClientHeldElsewhere(int i, int limit);
    // Whether an earlier tab holds the same text (null counts as held).
    bool TextHeldBefore(int i);
};

// The notebook of the editors' sheet tabs: it keeps its tab layout and its
// current page in step when it is resized or moved with its parent.
class KitResizableNotebook : public KitNotebook {
public:
    using KitNotebook::KitNotebook;

    void Resize(KitRect r) override;
    void ParentShift(short dx, short dy) override;
};
