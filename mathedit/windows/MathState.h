// Saved states of the older math window: the whole state kept for its
// one-step undo (with a private clone of the window's mode), and the
// cursor record by object numbers handed out across modal runs.
#pragma once

#include <memory>

#include "mathedit/CursorLocation.h"
#include "toolkit/kit/KitInputState.h"

class MathWindow;
class SCMode;

class MathState : public KitInputState {
public:
    enum : unsigned char { CursorWasShown = 0x01, HadSelection = 0x02, HoldsState = 0x04 };

    MathState() = default;
    MathState(const MathState& other) { *this = other; }
    MathState& operator=(const MathState& other);
    ~MathState() override;

    // Holds a detached clone of m (nothing for a null m).
    void SetMode(const SCMode* m);
    bool IsValid() const;
    // Puts the state back into the window its mode was saved from.
    void Restore() override;
    virtual MathState* Clone() const { return new MathState(*this); }

    SCMode* mode = nullptr;
    CLinearMathObject content;
    CursorLocation cursor;
    CursorSelection selection;
    unsigned char flags = 0;
    // The window the state was saved from; the mode's clone is detached.
    std::weak_ptr<MathWindow*> window;
};

// The window is held weakly: a record outliving its window restores nothing.
class MathInputState : public KitInputState {
public:
    explicit MathInputState(MathWindow* w);
    MathInputState(const MathInputState&) = default;
    void Restore() override;
    virtual MathInputState* Clone() const { return new MathInputState(*this); }
    // The window, or null when it is gone or was not on the focus path.
    MathWindow* Window() const;

    int32_t cursorObject = 0;
    int32_t cursorIndex = 0;
    int32_t edgeObject = 0;
    int32_t edgeIndex = 0;
    unsigned char hasSelection = 0;

private:
    std::weak_ptr<MathWindow*> window;
};
