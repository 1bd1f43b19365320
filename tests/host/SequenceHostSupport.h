// The sequence editor of the running program as a desktop test reads it
// (each read while the calculator is parked): a line's raw text, the first
// line's label, and whether the first formula is ticked.
#pragma once

#include <string>

#include "WidgetProbe.h"
#include "apps/table/SequenceEditorWindow.h"
#include "apps/table/SequenceLineControl.h"
#include "apps/table/SequenceNoteBook.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"

namespace sequencehost {

// The editor's notebook, or null (call while parked).
inline SequenceNoteBook* EditorBook() {
    auto* editor = widgetprobe::FindThing<SequenceEditorWindow>();
    return editor ? editor->NoteBook() : nullptr;
}

// The raw text of the editor's line i.
inline std::string LineText(int i) {
    std::string text;
    widgetprobe::Parked([&] {
        SequenceNoteBook* book = EditorBook();
        if (book && book->LineCount() > i) text = book->Line(i)->Window()->GetMathWindow()->GetRawText(false).Text();
    });
    return text;
}

inline std::string FirstLabel() {
    std::string label;
    widgetprobe::Parked([&] {
        SequenceNoteBook* book = EditorBook();
        if (book && book->LineCount() > 0) label = book->Line(0)->Label();
    });
    return label;
}

// Whether the first formula is stored and ticked (EXE does both).
inline bool FirstChecked() {
    bool checked = false;
    widgetprobe::Parked([&] {
        SequenceNoteBook* book = EditorBook();
        checked = book && book->LineCount() > 1 && book->Line(0)->IsChecked();
    });
    return checked;
}

} // namespace sequencehost
