// A selection across rows of the worksheet: the invisible child of the
// window that owns the pointer while the pen drags over several rows,
// highlights the rows between the two points, scrolls the window when the
// pen goes past its edge, and applies cut, copy, delete, paste, bold and
// the decimal mode to all selected rows as one undo step. A drag that ends
// inside one row becomes that row's own in-window selection.
//
// The two points are screen points; the window moves them when it scrolls.
#pragma once

#include "mathedit/windows/SelectVisitor.h"
#include "toolkit/kit/KitInputState.h"
#include "toolkit/kit/KitThing.h"

class EZettelModuleWindow;

class EZettelSelect : public KitThing {
public:
    static constexpr unsigned short kId = 2305;
    static constexpr unsigned char kKind = 96;
    static constexpr unsigned short kTimer = 1011;
    static constexpr int kTimerPeriod = 9;

    explicit EZettelSelect(EZettelModuleWindow* window);
    ~EZettelSelect() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override {}
    KitThing* GetDefaultFocus() override;

    void StartSelection(const KitPoint& p);
    void OnSelectAll();
    void Select();
    void EndSingleSelection(MathWindowQD* mathWindow);
    void OnUnSelect();
    void OnUnSelect(const KitPoint& p);
    bool Copy();
    void Delete(bool enter);
    void ToggleFont();
    void SetDecimalMode(int mode);
    KitRect SelectionRect(bool fullWidth) const;
    void Shift(short dx, short dy);
    KitPoint StartPoint(bool adjust) const;
    KitPoint EndPoint(bool adjust) const;
    void OnMouseMove(const KitPoint& p);

    static void FoldOutOfMemoryMessage();
    static void PurgeOutOfMemoryMessage();

    EZettelModuleWindow* window;
    KitPoint anchor;
    KitPoint current;
    bool active = false;

private:
    void endDrag(const KitPoint& p);
    void beginDrag(const KitPoint& p);
    void stopTracking();
    // A click at the point, as after ending a selection; false when none
    // was made.
    bool clickAt(const KitPoint& p);
    // Visits the window's rows with the visitor between the start and end
    // point; the number of rows in the range.
    int visit(SelectVisitor& visitor) const;
    bool isCaptured() const;
};

// The selection as an undo step saw it: restoring it highlights the rows
// again. It is what the selection answers when asked for its input state
// (message 51), as every focused thing answers.
class EZettelSelectState : public KitInputState {
public:
    explicit EZettelSelectState(EZettelSelect* selection);
    void Restore() override;
    virtual EZettelSelectState* Clone() const;

    EZettelSelect* selection;
    KitPoint anchor;
    KitPoint current;
    bool active = false;
};

// Removes the selected rows, or the selected parts of the first and last
// row, recording each removal in the window's undo step when asked to.
class DeleteSelectVisitor : public SelectVisitor {
public:
    DeleteSelectVisitor(EZettelModuleWindow* window, bool recordUndo, const KitPoint& a, const KitPoint& b);
    void ActionBefore(MathWindowQD* w) override;
    void Action(MathWindowQD* w) override;
    void ActionAfter(MathWindowQD* w) override;

    EZettelModuleWindow* window;
    bool recordUndo;
    bool firstCall = true;
    bool before = false;
    KitThing* firstReplacement = nullptr;
    KitThing* currentReplacement = nullptr;
    KitThing* boundary = nullptr;
};

// Bold on or off in each selected row that is not a calculation.
class ToggleFontSelectVisitor : public SelectVisitor {
public:
    ToggleFontSelectVisitor(EZettelModuleWindow* window, const KitPoint& a, const KitPoint& b);
    void Action(MathWindowQD* w) override;

    EZettelModuleWindow* window;
};

// The evaluation mode of each selected calculation row.
class SetDecimalSelectVisitor : public SelectVisitor {
public:
    SetDecimalSelectVisitor(EZettelModuleWindow* window, int mode, const KitPoint& a, const KitPoint& b);
    void Action(MathWindowQD* w) override;
    void ActionAfter(MathWindowQD* w) override;

    EZettelModuleWindow* window;
    int mode;
    KitThing* firstChanged = nullptr;
    KitThing* after = nullptr;
};
