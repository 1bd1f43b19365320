// Saved states of a math window: the full state kept for undo and for
// going back when an edit breaks the window's limits, and the cursor
// record handed out across modal runs.
#pragma once

#include <memory>

#include "mathedit/CursorLocation.h"
#include "mathedit/windows/SCWMode.h"
#include "toolkit/kit/KitInputState.h"

class MathWindowQD;

class MathStateQD : public KitInputState {
public:
    enum : unsigned char { CursorWasShown = 0x01, HadSelection = 0x02, HoldsState = 0x04 };

    MathStateQD() = default;
    MathStateQD(const MathStateQD& other) { *this = other; }
    MathStateQD& operator=(const MathStateQD& other);
    ~MathStateQD() override;

    // Takes m as a private, detached copy (a mode shared with a window is cloned).
    void SetMode(const PSCMode& m);
    bool IsValid() const;
    // Puts the state back into the window of its mode and redraws it.
    void Restore() override;
    virtual MathStateQD* Clone() const { return new MathStateQD(*this); }

    PSCMode mode;
    CLinearMathObject content;
    CursorLocation cursor;
    CursorSelection selection;
    unsigned char flags = 0;
};

// The cursor by object numbers, to be put back into a tree of the same
// shape. The window is held weakly: a record outliving its window
// restores nothing.
class MathInputStateQD : public KitInputState {
public:
    explicit MathInputStateQD(MathWindowQD* w);
    MathInputStateQD(const MathInputStateQD&) = default;
    void Restore() override;
    virtual MathInputStateQD* Clone() const { return new MathInputStateQD(*this); }
    // The window, or null when it is gone or was not on the focus path.
    MathWindowQD* Window() const;

    int32_t cursorObject = 0;
    int32_t cursorIndex = 0;
    int32_t edgeObject = 0;
    int32_t edgeIndex = 0;
    unsigned char hasSelection = 0;
    unsigned char format = 0;

private:
    std::weak_ptr<MathWindowQD*> window;
};
