// The modes of the older math window, plainly owned by the window or by a
// saved state: select (0), extend selection (1), drag and drop (2) and
// wait for drop (3). A mode hands over only through SetNextMode.
#pragma once

#include "mathedit/windows/SCMode.h"

class MathWindow;

class MathSelectMode : public SCMode {
public:
    explicit MathSelectMode(SCWindow* w, unsigned char pressedNow = 0) : SCMode(w), pressed(pressedNow) {}
    MathSelectMode(const MathSelectMode&) = default;
    // Lets go of the pen and stops an automatic scroll.
    ~MathSelectMode() override;

    int Id() override { return 0; }
    SCMode* Clone() override { return new MathSelectMode(*this); }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    int OnKeyEvent(SCEvent& e) override;
    int OnExtendedKeyEvent(SCEvent& e) override;

    MathWindow* Window() const;

    // The pen went down in the window and selects by dragging.
    unsigned char pressed = 0;
};

// The window has a selection; keys and the pen extend it.
class MathExtendSelectionMode : public MathSelectMode {
public:
    explicit MathExtendSelectionMode(SCWindow* w, unsigned char pressedNow = 0) : MathSelectMode(w, pressedNow) {}

    int Id() override { return 1; }
    // Saved states restore into selecting.
    SCMode* Clone() override { return new MathSelectMode(*this); }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    int OnKeyEvent(SCEvent& e) override;
    int OnExtendedKeyEvent(SCEvent& e) override;

private:
    void selectWhenEmpty(unsigned char pressedNext);
};

// The pen went down on the selection: moving drags it, lifting drops it.
class MathDragAndDropMode : public SCMode {
public:
    explicit MathDragAndDropMode(SCWindow* w) : SCMode(w) {}
    MathDragAndDropMode(const MathDragAndDropMode&) = default;

    int Id() override { return 2; }
    SCMode* Clone() override { return new MathDragAndDropMode(*this); }
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent&) override {}
    void OnMouseExitEvent(SCEvent& e) override;
    void OnGetDragObject(QDDragAndDropObject* d) override;

    MathWindow* Window() const;
};

// A window without the focus: takes only a dropped object.
class MathWaitForDropMode : public SCMode {
public:
    MathWaitForDropMode(SCWindow* w, unsigned char pressedNow, unsigned char dropNow)
        : SCMode(w), pressed(pressedNow), dropPossible(dropNow) {}
    MathWaitForDropMode(const MathWaitForDropMode&) = default;
    ~MathWaitForDropMode() override;

    int Id() override { return 3; }
    SCMode* Clone() override { return new MathWaitForDropMode(*this); }
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;

    MathWindow* Window() const;

    unsigned char pressed = 1;
    // Something the window can take hovers over it.
    unsigned char dropPossible = 0;
};
