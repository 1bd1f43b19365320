// The bitmap editor's tools: the interaction modes of the editor window.
// Freehand tools draw straight into the picture; shape tools show a preview
// in the window's mode buffer with small round handles at their defining
// points and write it into the picture when the shape is finished. The
// select tool floats a piece of the picture, the text tool places a line of
// text, the pan tool drags the view. Replacing or destroying a tool
// finishes its pending work.
#pragma once

#include <vector>

#include "apps/addins/bitmapedit/BitmapEditorWindow.h"
#include "core/QDString.h"
#include "mathedit/windows/SCWMode.h"

struct SCEvent;

class BitmapEditorMode : public SCWMode {
public:
    explicit BitmapEditorMode(BitmapEditorWindow* w);
    BitmapEditorMode(const BitmapEditorMode& other) = default;

    int Id() override = 0;
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    int OnKeyEvent(SCEvent& e) override;
    int OnExtendedKeyEvent(SCEvent& e) override;

    virtual void ResetMode();
    void CommitDraw() { ResetMode(); }
    virtual void UpdateMode();
    virtual void DrawMode(int target, bool invalidate);
    virtual KitRect BoundingBox();
    virtual KitPoint SetScreenPoint(SCEvent& e);
    virtual KitPoint SetWindowPoint(SCEvent& e);
    virtual KitColor GetDrawColor() { return editor->color; }
    virtual int GetDrawWidth() { return editor->penWidth; }
    virtual int GetDrawPattern() { return editor->patternIndex; }
    virtual int GetDrawColorId() { return editor->GetDrawColorId(); }
    virtual unsigned char GetROP() { return editor->GetROP(); }
    virtual bool CanDrawHandles() { return handles != 0; }

    KitPoint GetWindowPoint(const SCEvent& e) const;
    KitPoint GetStartPoint() const { return swapped ? end : start; }
    KitPoint GetEndPoint() const { return swapped ? start : end; }
    static bool IsPick(KitPoint p, KitPoint q, int r);
    void BeginDraw(int target);
    void EndDraw(int target);
    void Pan(int dx, int dy);

    BitmapEditorWindow* editor = nullptr;
    KitPoint start;
    KitPoint end;
    int count = 0;
    int target = 1;
    unsigned char handles = 0;
    unsigned char button = 0;
    unsigned char swapped = 0;
    unsigned char freehand = 0;

protected:
    void Capture();
    void Release();
};

// Presses a scroll bar's arrow (900 up, 901 down, 902 left, 903 right) of
// the first scroll bar of that type (7 vertical, 6 horizontal) found from
// the input widget: itself and its children, then each ancestor and its
// children.
void ScrollByArrow(unsigned char type, unsigned short arrowId);

class BitmapEditorPencilMode : public BitmapEditorMode {
public:
    explicit BitmapEditorPencilMode(BitmapEditorWindow* w);
    int Id() override { return bmid::Pencil; }
    SCWMode* Clone() override { return new BitmapEditorPencilMode(*this); }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void ResetMode() override {}
};

class BitmapEditorEraserMode : public BitmapEditorPencilMode {
public:
    using BitmapEditorPencilMode::BitmapEditorPencilMode;
    int Id() override { return bmid::Eraser; }
    SCWMode* Clone() override { return new BitmapEditorEraserMode(*this); }
    KitColor GetDrawColor() override { return KitColor(0xFFFF, 0xFFFF, KitColor::Fill); }
    int GetDrawWidth() override { return editor->penWidth * 2; }
    int GetDrawPattern() override { return 0; }
};

class BitmapEditorLineMode : public BitmapEditorMode {
public:
    using BitmapEditorMode::BitmapEditorMode;
    int Id() override { return bmid::Line; }
    SCWMode* Clone() override { return new BitmapEditorLineMode(*this); }
    void Draw() override;
};

class BitmapEditorHVLineMode : public BitmapEditorLineMode {
public:
    using BitmapEditorLineMode::BitmapEditorLineMode;
    int Id() override { return bmid::HVLine; }
    SCWMode* Clone() override { return new BitmapEditorHVLineMode(*this); }
    KitPoint SetWindowPoint(SCEvent& e) override;
};

class BitmapEditorVectorMode : public BitmapEditorLineMode {
public:
    using BitmapEditorLineMode::BitmapEditorLineMode;
    int Id() override { return bmid::Vector; }
    SCWMode* Clone() override { return new BitmapEditorVectorMode(*this); }
    void Draw() override;
};

class BitmapEditorRectMode : public BitmapEditorMode {
public:
    using BitmapEditorMode::BitmapEditorMode;
    int Id() override { return bmid::Rect; }
    SCWMode* Clone() override { return new BitmapEditorRectMode(*this); }
    void Draw() override;
};

class BitmapEditorSquareMode : public BitmapEditorRectMode {
public:
    using BitmapEditorRectMode::BitmapEditorRectMode;
    int Id() override { return bmid::Square; }
    SCWMode* Clone() override { return new BitmapEditorSquareMode(*this); }
    KitPoint SetWindowPoint(SCEvent& e) override;
};

class BitmapEditorEllipseMode : public BitmapEditorRectMode {
public:
    using BitmapEditorRectMode::BitmapEditorRectMode;
    int Id() override { return bmid::Ellipse; }
    SCWMode* Clone() override { return new BitmapEditorEllipseMode(*this); }
    KitRect BoundingBox() override;
    void Draw() override;
};

class BitmapEditorCircleMode : public BitmapEditorRectMode {
public:
    using BitmapEditorRectMode::BitmapEditorRectMode;
    int Id() override { return bmid::Circle; }
    SCWMode* Clone() override { return new BitmapEditorCircleMode(*this); }
    KitRect BoundingBox() override;
    void Draw() override;
    int Radius();
};

class BitmapEditorPolyLineMode : public BitmapEditorMode {
public:
    using BitmapEditorMode::BitmapEditorMode;
    int Id() override { return bmid::PolyLine; }
    SCWMode* Clone() override { return new BitmapEditorPolyLineMode(*this); }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void Draw() override;
    void DrawMode(int target, bool invalidate) override;
    KitRect BoundingBox() override;
    void ResetMode() override;
    int PickPoint(KitPoint p) const;
    void AddPoint(KitPoint p);
    void ClearPoints();
    void ChangePoint(KitPoint p, int index);

    std::vector<KitPoint> points;
    int picked = -1;
};

class BitmapEditorSelectMode : public BitmapEditorRectMode {
public:
    explicit BitmapEditorSelectMode(BitmapEditorWindow* w);
    BitmapEditorSelectMode(const BitmapEditorSelectMode& other);
    ~BitmapEditorSelectMode() override;
    int Id() override { return bmid::Select; }
    SCWMode* Clone() override { return new BitmapEditorSelectMode(*this); }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    int OnExtendedKeyEvent(SCEvent& e) override;
    void Draw() override;
    KitRect BoundingBox() override;
    void ResetMode() override;
    void UpdateMode() override;
    void Shift(int dx, int dy);
    bool Floating() const { return selection.HasPixels(); }

    QDBitmapSelection selection;
    KitRect rectAtDown;
};

class BitmapEditorTextMode : public BitmapEditorRectMode {
public:
    // The popup's field, in bytes: two-byte characters count twice.
    static constexpr int FieldBytes = 40;
    static constexpr int MaxCharacters = 39;

    explicit BitmapEditorTextMode(BitmapEditorWindow* w);
    BitmapEditorTextMode(const BitmapEditorTextMode& other) = default;
    ~BitmapEditorTextMode() override;
    int Id() override { return bmid::Text; }
    SCWMode* Clone() override { return new BitmapEditorTextMode(*this); }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void Draw() override;
    KitRect BoundingBox() override;
    void ResetMode() override;
    // Places text with its frame corner at the point (what a confirmed
    // popup does).
    void PlaceText(const char* text, KitPoint corner);

    KitRect box;
    QDString text;

    // Asks for the text: answers the popup's result and fills the field
    // (at most FieldBytes bytes with its terminator). Tests put their own.
    using AskFn = unsigned short (*)(char* field, int fieldBytes);
    static AskFn& Ask();
};

class BitmapEditorPanMode : public BitmapEditorMode {
public:
    using BitmapEditorMode::BitmapEditorMode;
    int Id() override { return bmid::Pan; }
    SCWMode* Clone() override { return new BitmapEditorPanMode(*this); }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void ResetMode() override {}

    KitRect windowAtDown;
};

// A new tool of the id for the window (the pencil for an unknown id).
BitmapEditorMode* CreateBitmapEditorMode(int id, BitmapEditorWindow* w);
