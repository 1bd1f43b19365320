// The four interaction modes of a math window. The focused window selects
// (pen and keys place the cursor, select, type and delete); a selection
// made by keys or the pen puts it into the extend-selection mode; a
// pen-down on the selection starts dragging it; a window without the focus
// waits for an object dragged over it from elsewhere.
#pragma once

#include "mathedit/windows/SCWMode.h"

class MathWindowQD;

class MathSelectModeQD : public SCWMode {
public:
    explicit MathSelectModeQD(SCWindow* w, unsigned char pressedNow = 0) : SCWMode(w), pressed(pressedNow) {}
    MathSelectModeQD(const MathSelectModeQD& other)
        : SCWMode(other), pressed(other.pressed), dragStarted(other.dragStarted) {}
    // Gives the pen back unless a drag took it over.
    ~MathSelectModeQD() override;

    int Id() override { return 0; }
    SCWMode* Clone() override { return new MathSelectModeQD(*this); }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    int OnKeyEvent(SCEvent& e) override;
    int OnExtendedKeyEvent(SCEvent& e) override;

    MathWindowQD* Window() const;

    // The pen went down in the window and a pen selection runs.
    unsigned char pressed = 0;
    // A drag of the selection started from this mode.
    unsigned char dragStarted = 0;
};

// The window has a selection; arrows move its free end.
class MathExtendSelectionModeQD : public MathSelectModeQD {
public:
    explicit MathExtendSelectionModeQD(SCWindow* w) : MathSelectModeQD(w) {}
    MathExtendSelectionModeQD(const MathExtendSelectionModeQD&) = default;

    int Id() override { return 1; }
    // A saved state restores into the select mode.
    SCWMode* Clone() override { return new MathSelectModeQD(*this); }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    int OnKeyEvent(SCEvent& e) override;
    int OnExtendedKeyEvent(SCEvent& e) override;

private:
    // Back to selecting once nothing is selected any more.
    void leaveWithoutSelection(unsigned char pressedNext);
};

// The pen went down on the selection: moving drags it, lifting drops it.
class MathDragAndDropModeQD : public SCWMode {
public:
    explicit MathDragAndDropModeQD(SCWindow* w) : SCWMode(w) {}
    MathDragAndDropModeQD(const MathDragAndDropModeQD&) = default;
    ~MathDragAndDropModeQD() override;

    int Id() override { return 2; }
    SCWMode* Clone() override { return new MathDragAndDropModeQD(*this); }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    void OnGetDragObject(QDDragAndDropObject* d) override;

    MathWindowQD* Window() const;
};

// The mode of a window without the focus: accepts only a drop.
class MathWaitForDropModeQD : public SCWMode {
public:
    explicit MathWaitForDropModeQD(SCWindow* w) : SCWMode(w) {}
    MathWaitForDropModeQD(const MathWaitForDropModeQD& other)
        : SCWMode(other), pressed(other.pressed), dropPossible(other.dropPossible) {}
    ~MathWaitForDropModeQD() override;

    int Id() override { return 3; }
    SCWMode* Clone() override { return new MathWaitForDropModeQD(*this); }
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;

    MathWindowQD* Window() const;

    unsigned char pressed = 1;
    // Something droppable is being dragged over the window.
    unsigned char dropPossible = 0;
};

// Releases the pen capture completely and stops automatic scrolling.
void MathReleasePen(MathWindowQD* w);
