// A small versioned interface to one entry line, for code that is not
// built with the window classes. CreateMathWindowUI gives a wrapper without
// a window; CreateMathWindow makes the window, which its caller places.
#pragma once

#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitRect.h"

// A declaration is enough here, since callers just receive and pass on the pointer.
class TabArrowMathWindowQD;

// Calls go through virtual functions, so separately built callers depend on the order and
// signatures of these methods. Inserting, removing or reordering one shifts the slots they were
// built against.
class MathWindowUI {
public:
    // Virtual, so that a wrapper can be deleted through this interface pointer.
    virtual ~MathWindowUI() = default;
    virtual TabArrowMathWindowQD* CreateMathWindow(const KitRect& rect, int justification, unsigned short id,
                                                   unsigned short style, bool readOnly, MathWindowType type) = 0;
    virtual int Version() = 0;
    virtual int GetJustification() = 0;
    virtual void SetJustification(int j) = 0;
    virtual void TabRight() = 0;
    virtual void TabLeft() = 0;
    virtual bool GetPanMode() = 0;
    virtual void SetPanMode(bool on) = 0;
    virtual void PanDelta(short dx) = 0;
    virtual void PanToFarLeft() = 0;
    virtual void PanToFarRight() = 0;
    virtual void Set(CLinearMathObject m) = 0;
    // Takes a non-const reference, so the caller needs a named string and cannot pass a temporary.
    virtual void Set(QDString& s) = 0;
    virtual CLinearMathObject GetMathObject() = 0;
    virtual QDString GetText() = 0;
    virtual bool GetReadOnly() = 0;
    virtual void SetReadOnly(bool on) = 0;
    virtual void SelectAll() = 0;
    virtual void UnSelectAll() = 0;
    virtual bool IsSelectAll() = 0;
    virtual bool ResizeToFitMath() = 0;
};

class TabMathWindowUI : public MathWindowUI {
public:
    // Returned by Version(), which lets a caller check which set of methods it has before using
    // them.
    static constexpr int InterfaceVersion = 3;

    TabArrowMathWindowQD* CreateMathWindow(const KitRect& rect, int justification, unsigned short id,
                                           unsigned short style, bool readOnly, MathWindowType type) override;
    int Version() override { return InterfaceVersion; }
    int GetJustification() override;
    void SetJustification(int j) override;
    void TabRight() override;
    void TabLeft() override;
    bool GetPanMode() override;
    void SetPanMode(bool on) override;
    void PanDelta(short dx) override;
    void PanToFarLeft() override;
    void PanToFarRight() override;
    void Set(CLinearMathObject m) override;
    void Set(QDString& s) override;
    CLinearMathObject GetMathObject() override;
    // The content's calculator text, only the selection's when there is one.
    QDString GetText() override;
    bool GetReadOnly() override;
    void SetReadOnly(bool on) override;
    void SelectAll() override;
    void UnSelectAll() override;
    bool IsSelectAll() override;
    bool ResizeToFitMath() override;

    // Null until CreateMathWindow. The wrapper has no destructor of its own that would delete it.
    TabArrowMathWindowQD* window = nullptr;

private:
    // Null both without a container and when the container has no math window, so one check covers
    // the two cases.
    MathWindowQD* inner();
};

// Each call allocates a new wrapper, which the caller has to delete.
MathWindowUI* CreateMathWindowUI();
