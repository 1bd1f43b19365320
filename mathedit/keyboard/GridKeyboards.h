// The keyboards of math keys built from key grids: Math1, Math2, Math3,
// Trig, Advance, Var and Number, upright and (prefix H) sideways. The math
// keyboards lead with the Line key: latched, their template keys type their
// linear text. The sideways keyboards carry the tool keys (delete, copy,
// paste, "ans", EXE) themselves.
#pragma once

#include <memory>

#include "mathedit/keyboard/KeyboardTables.h"
#include "mathedit/keyboard/QDKeyboard.h"
#include "toolkit/widgets/QDLayout.h"

class QDKeyGrid;

class GridKeyboard : public ShiftKeyboard {
public:
    explicit GridKeyboard(const KitRect& rect);
    void Resize(KitRect r) override;
    virtual void CreateLayout() {}

    std::unique_ptr<QDLayout> layout;

protected:
    // Runs the layout and adds its widgets, without drawing.
    void Build();
    QDKeyGrid* AddGrid(KitPoint origin, KitPoint size, KitPoint keySize);
};

class HGridKeyboard : public GridKeyboard {
public:
    using GridKeyboard::GridKeyboard;
    void AddToolKeyboard();
};

// The five keys of the tool row, 49 pixels apart from `first`, in order:
// delete (character 8), copy, paste, "ans", EXE.
void AddToolKeys(KitThing* owner, KitRect first);

class UprightMathKeyboard : public GridKeyboard {
public:
    UprightMathKeyboard(const KitRect& rect, KeyTableKind kind);
    void CreateLayout() override;
    virtual void UpdateLayout();

    KeyTableKind kind;
    QDKeyGrid* grids[5] = {};
};

class SidewaysMathKeyboard : public HGridKeyboard {
public:
    SidewaysMathKeyboard(const KitRect& rect, KeyTableKind kind);
    void CreateLayout() override;
    virtual void UpdateLayout();

    KeyTableKind kind;
    QDKeyGrid* grids[4] = {};
};

#define QD_MATH_KEYBOARD(Name, Base, Kind)                                                                    \
    class Name : public Base {                                                                                \
    public:                                                                                                   \
        explicit Name(const KitRect& rect) : Base(rect, KeyTableKind::Kind) {}                                \
    };
QD_MATH_KEYBOARD(Math1Keyboard, UprightMathKeyboard, Math1)
QD_MATH_KEYBOARD(Math2Keyboard, UprightMathKeyboard, Math2)
QD_MATH_KEYBOARD(Math3Keyboard, UprightMathKeyboard, Math3)
QD_MATH_KEYBOARD(TrigKeyboard, UprightMathKeyboard, Trig)
QD_MATH_KEYBOARD(AdvKeyboard, UprightMathKeyboard, Advance)
QD_MATH_KEYBOARD(HMath1Keyboard, SidewaysMathKeyboard, Math1)
QD_MATH_KEYBOARD(HMath2Keyboard, SidewaysMathKeyboard, Math2)
QD_MATH_KEYBOARD(HMath3Keyboard, SidewaysMathKeyboard, Math3)
QD_MATH_KEYBOARD(HTrigKeyboard, SidewaysMathKeyboard, Trig)
QD_MATH_KEYBOARD(HAdvKeyboard, SidewaysMathKeyboard, Advance)
#undef QD_MATH_KEYBOARD

class VarKeyboard : public GridKeyboard {
public:
    explicit VarKeyboard(const KitRect& rect);
    void CreateLayout() override;
};

class HVarKeyboard : public HGridKeyboard {
public:
    explicit HVarKeyboard(const KitRect& rect);
    void CreateLayout() override;
};

class NumberKeyboard : public GridKeyboard {
public:
    explicit NumberKeyboard(const KitRect& rect);
    void CreateLayout() override;
};

class HNumberKeyboard : public HGridKeyboard {
public:
    explicit HNumberKeyboard(const KitRect& rect);
    void CreateLayout() override;
};
