// The entry line: a single-line math window that grows with its content
// and slides inside the container. An arrow key appears at an edge while
// content is hidden past it; pressing or holding it brings that part into
// view. The container fits its height to the content, keeps the content
// left- or right-justified and can be panned with the pen.
#pragma once

#include <cstdint>

#include "mathedit/windows/SlidingMathWindowQD.h"
#include "toolkit/kit/KitSignal.h"

class QDTabArrowKey;

class TabArrowMathWindowQD : public SlidingMathWindowQD {
public:
    enum : unsigned short { LeftArrowId = 401, RightArrowId = 402, ArrowWidth = 18, PanThreshold = 5 };
    enum : unsigned char { FlagPanMode = 0x01, FlagPanning = 0x02, JustifyMask = 0x0C };
    enum : int { JustifyLeft = 0, JustifyRight = 1 };
    // The clicked signals of the two arrow keys.
    static constexpr unsigned short LeftArrowClicked = SignalType(LeftArrowId);
    static constexpr unsigned short RightArrowClicked = SignalType(RightArrowId);

    TabArrowMathWindowQD(const KitRect& rect, int justification, unsigned short id, unsigned short style,
                         bool readOnly, MathWindowType type, short maxObjects, short maxCharacters, int inset,
                         int graphNumber, unsigned short colourSource);
    ~TabArrowMathWindowQD() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    int GetLineWrapWidth() override { return rightX - leftX - 1; }
    void CopyMathWindow(MathWindowQD* other) override;

    // Places the arrows at the window's edges; clear paints their old
    // places with the paper colour first.
    void PositionButtons(bool clear = true);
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
    // Justifies the inner window and keeps it against the edges; true when
    // it moved.
    bool ResizeMathWindow(bool addTabs);
    // Fits the container's height to the inner window; true when anything
    // changed.
    bool ResizeToFitMath();
    void Justify();
    void TabRight();
    void TabLeft();
    void PanModeOn();
    void PanModeOff();
    void Pan(short x);
    void PanDelta(short dx);

    int Justification() const { return (flags & JustifyMask) >> 2; }
    void SetJustification(int j) { flags = static_cast<unsigned char>((flags & ~JustifyMask) | ((j & 3) << 2)); }

    QDTabArrowKey* rightArrow = nullptr;
    QDTabArrowKey* leftArrow = nullptr;
    short leftX = 0;
    short rightX = 0;
    short panAnchor = 0;
    short lastRight = 0;
    unsigned char flags = 0;
    int32_t inset = 0;

private:
    void SetLimits(const KitRect& r);
    // Moves the inner window sideways, invalidating where it was and is.
    void SlideInner(int dx);
    // Brings a rectangle into view, shows the keys that are needed and
    // redraws.
    void ShowInView(const KitRect& r, int edge);
    void RedrawAll() {
        if (IsVisible())
            DrawNow(fullRect);
    }
    bool CaretHidden();
    bool JustifyStep(bool rightOnly);
};
