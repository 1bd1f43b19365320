// The older single-line container with narrow arrow keys: a key appears at
// an edge while the inner window reaches past it and brings that part into
// view; the pen can pan the inner window; the content is kept left- or
// right-justified and the container's height follows the inner window.
#pragma once

#include "mathedit/windows/AbstractMathWindow.h"
#include "toolkit/kit/KitSignal.h"

class QDKey;
struct KitBitmap;

class TabArrowMathWindow : public SlidingMathWindow {
public:
    enum : unsigned short { LeftArrowId = 401, RightArrowId = 402, ArrowWidth = 4, KeyGap = 2, PanThreshold = 5 };
    enum : unsigned char { FlagPanMode = 0x01, FlagPanning = 0x02, JustifyMask = 0x0C };
    enum : int { JustifyLeft = 0, JustifyRight = 4 };
    static constexpr unsigned short LeftArrowClicked = SignalType(LeftArrowId);
    static constexpr unsigned short RightArrowClicked = SignalType(RightArrowId);

    TabArrowMathWindow(const KitRect& rect, int justification, unsigned short id, unsigned short style, bool readOnly,
                       short maxObjects, short maxCharacters);
    ~TabArrowMathWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void CopyMathWindow(MathWindow* other) override;

    void PositionButtons();
    KitRect LeftTabRectangle() const;
    KitRect RightTabRectangle() const;
    void AddLeftArrow();
    void AddRightArrow();
    void RemoveLeftArrow();
    void RemoveRightArrow();
    bool AddLeftTabIfNecessary();
    bool AddRightTabIfNecessary();
    void AddTabsIfNecessary();
    void SetMathClipRectangle();
    // Justifies the inner window and keeps it against the edges; true
    // when it moved.
    bool ResizeMathWindow();
    void ResizeToFitMath();
    void Justify();
    void TabRight();
    void TabLeft();
    void PanModeOn();
    void PanModeOff();
    void Pan(short x);
    void PanDelta(short dx);

    int Justification() const { return flags & JustifyMask; }

    QDKey* rightArrow = nullptr;
    QDKey* leftArrow = nullptr;
    short leftX = 0;
    short rightX = 0;
    short panAnchor = 0;
    short lastRight = 0;
    unsigned char flags = 0;

private:
    // The frame's own resize, the keys' room kept.
    void frameResize(const KitRect& r);
    void slideInner(int dx);
    void showPoint(short x, short y, int edge);
    void redraw(const KitRect& area);
    QDKey* makeKey(const KitRect& at, unsigned short keyId, KitBitmap* art);
    void dropKey(QDKey*& key, bool left);
    int layoutDepth = 0;
};
