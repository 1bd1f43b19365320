// The container widget: every dialog, frame and message window, and the
// presentation manager itself. A window draws its frame by border style,
// grows and drops scroll bars as its content needs, scrolls its client
// children, moves and resizes by pen drag, runs modally until a standard
// button, a close or the exit message ends the run, and lays out the row of
// standard buttons of dialogs.
#pragma once

#include "toolkit/kit/KitThing.h"

class KitVScroll;
class KitHScroll;
struct KitScrollInfo;

class KitWindow : public KitThing {
public:
    enum : unsigned char {
        ScrollVertical = 0x01,
        ScrollVerticalAuto = 0x02,
        ScrollHorizontal = 0x04,
        ScrollHorizontalAuto = 0x08,
        ScrollContinuous = 0x80,
    };
    enum : unsigned char { MoveTop = 0x01, MoveBottom = 0x02, MoveLeft = 0x04, MoveRight = 0x08, MoveWhole = 0x80 };
    static constexpr short ScrollBarSize = 25;
    static constexpr short StandardButtonWidth = 97;

    KitWindow(const KitRect& r, unsigned short style);
    explicit KitWindow(unsigned short style);
    ~KitWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Add(KitThing* thing, int draw) override;
    void Resize(KitRect r) override;
    void InitClient() override;
    KitThing* GetDefaultFocus() override;

    virtual unsigned short ExecuteFlush(bool flush, bool destroyAfter);
    virtual unsigned short Execute();
    virtual void SetScrollMode(unsigned char mode);
    virtual unsigned char GetScrollMode();
    virtual void GetVScrollInfo(KitScrollInfo* info);
    virtual void GetHScrollInfo(KitScrollInfo* info);
    virtual void DrawFrame(int fill);
    virtual void MoveFocusToFirstClientChild();
    virtual unsigned short ExecuteDispatch(KitMessage& m);
    virtual unsigned char BorderContains(KitPoint p);
    virtual void MoveClientObjects(short dx, short dy, int redraw);

    unsigned short Popup(bool flush);
    // The rectangle is taken relative to the client's top-left corner.
    void AddR(KitThing* thing, int draw);
    void DeleteChildren();
    void RemoveChildren();
    KitRect ChildrenRect();
    // Answers 1 when a bar came or went.
    int CheckAutoScroll();
    void ScrollRectOnScreen(const KitRect& r);
    // axes: 1 horizontal, 2 vertical, 3 both.
    void ScrollHVRectOnScreen(const KitRect& r, int axes);
    void CheckResizeRect(KitRect& r);
    void DrawMoveFrame(int erase);
    void FillScrollCorner();
    void CalcButtonWidth(short* buttonWidth, short* totalWidth, short style, short extra);
    void AddButtons(short style, short extra);

    KitVScroll* vScroll = nullptr;
    KitHScroll* hScroll = nullptr;
    int executing = 0;
    int moveFrameShown = 0;
    unsigned char scrollMode = 0;
    unsigned char moveMode = 0;
    KitPoint moveStart;
    KitPoint moveCurrent;

private:
    void InitWindow();
    // The rectangle of the move in progress, limited by CheckResizeRect.
    KitRect MoveRect();
    // Keeps the pointer of a move inside the parent's client area.
    void ClampMovePoint();
    // Creates or drops one bar for SetScrollMode (fixed modes).
    void SetFixedBar(bool vertical, bool wanted, bool otherAlsoWanted);
    // The extent of the client children along one axis.
    void FillScrollInfo(KitScrollInfo* info, bool vertical);
    // One axis of CheckAutoScroll; answers 1 when the bar came or went.
    int AutoScrollAxis(bool vertical);
};

// Signal 8 of the standard buttons that end a modal run (1000, 1002-1009,
// 1020-1025, 1042, 1043).
bool KitIsEndingSignal(unsigned short type);
