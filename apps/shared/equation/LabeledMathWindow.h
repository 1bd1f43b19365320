// A label followed by a one-line math input window: "y1=" and the right-hand
// side of one equation, "x0:" before an empty initial value. The label ends
// in "=" while the window has content and in ":" while it is empty, and
// carries the line number unless it is a plain label. Accepting the content
// (EXE, leaving the window, or the line's request) parses it and tells the
// line and the editor; a text that does not parse keeps the cursor at the
// error and never reaches the document.
#pragma once

#include <string>

#include "mathedit/windows/AbstractMathWindowQD.h"
#include "toolkit/kit/KitSignal.h"

class KitPrompt;
class TabArrowMathWindowQD;

namespace equationline {
// Children of a labelled window.
constexpr unsigned short CheckId = 2251;
constexpr unsigned short PromptId = 2252;
constexpr unsigned short MathId = 2254;
constexpr unsigned short AcceptedId = 2255;
constexpr unsigned short UnchangedId = 2268;
constexpr unsigned short SelectionId = 2269;
// Check-box signals: accept the focused window, checked, unchecked, select
// and unselect requests.
constexpr unsigned char Accept = 8, Checked = 9, Unchecked = 10, Select = 11, Unselect = 12;
// A child changed its size; the content of a math window changed; validate.
constexpr unsigned short Resized = 3848;
constexpr unsigned short ContentChanged = 3849;
constexpr unsigned short Validate = 53;
// Validation answered when the problem was shown already.
constexpr unsigned short Reported = 134;
} // namespace equationline

// After a window of a line took the height its content needs (old: its
// rectangle before): tells its parent to lay out again and redraws the
// parent over both rectangles.
void ReportLineResized(KitThing* window, const KitRect& old);
// Redraws the parent of a visible window of a line.
void RedrawLineParent(KitThing* window);

class LabeledMathWindow : public AbstractMathWindowQD {
public:
    enum : unsigned char { FlagChanged = 0x02, FlagPlainLabel = 0x04, FlagValueOnly = 0x08 };
    // Memory a parse needs; the entry stays unchanged without it.
    static constexpr unsigned ParseMemory = 51200;

    // id is the line number (0 allowed); math is calculator text.
    LabeledMathWindow(const KitRect& rect, unsigned short id, const char* label, const char* math);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    MathWindowQD* GetMathWindow() override;
    void SetMathWindow(MathWindowQD* w) override;

    // The label with its number: see the renumbering rule in the source.
    std::string LabelString(bool renumber);
    void SetLabel(bool renumber);
    void PositionChildren();
    void ResizeToFit();
    // Parses (or, value-only, evaluates) the content and tells the parent;
    // true when an accepted content was reported.
    bool AcceptMathWindow(bool report);
    // False for a hidden or empty window (the latter with a message) or a
    // text that does not parse.
    bool ValidateMathWindow();
    // Asks the parent line to tick or untick itself.
    void SetSelected(bool on);

    // The calculator text of the content.
    std::string RawText();
    bool HasContent() { return !RawText().empty(); }

    std::string label;
    std::string suffix;
    TabArrowMathWindowQD* entry = nullptr;
    KitPrompt* prompt = nullptr;
    unsigned char flags = 0;

private:
    bool ChangedByOwnWindow(const KitMessage& m);
};
