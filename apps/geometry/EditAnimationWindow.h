// The window beside a drawing that edits its animation: the step count,
// each animated point's start and end parameter, and the removal of
// animated points and traces. Field edits reach the animation when the
// window loses the focus; removals act at once. The lines are built anew
// whenever the animation reports a change.
#pragma once

#include "toolkit/widgets/QDModuleWindow.h"

class GeometryDocument;
class animation;

class EditAnimationWindow : public QDModuleWindow {
public:
    enum : unsigned short { kStepsId = 2001, kFirstAnimationId = 2002 };
    // What a line's id stands for.
    enum : int { kRemoveAnimation = 2, kRemoveTrace = 3, kStartField = 4, kEndField = 5 };

    EditAnimationWindow(KitRect rect, QDModuleWindow* owner, GeometryDocument* document, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void OnLoseFocus() override;
    void OnDataChanged() override;

    GeometryDocument* Document() const;
    animation* GetAnimation() const;

    void LayoutWindow();
    // Lays the lines out again when the animation changed.
    void RefreshDisplay();
    void UpdateDocumentFromWindow();
    void OnButton(unsigned short id);
    // Return in the field of that id: the fields are stored.
    void StoreOnReturn(unsigned short id);
    // The line (animated point or shown trace) of an id and what the id
    // does there (kind: the enumeration above).
    int AnimationFromButtonID(unsigned short id, int& kind) const;
    void RemoveAnimation(int index);
    void RemoveTrace(int line);
    void Clear();

    int animationsTop = 0;
    int tracesTop = 0;
    int firstAnimationId = kFirstAnimationId;
    int firstTraceId = kFirstAnimationId;
    int lastId = kStepsId;

private:
    void Changed();
    // The trace list position of the trace shown on a line, or -1.
    int TraceOfLine(int line) const;
};
