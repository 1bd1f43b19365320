/*
 * Finds the first math window inside an editor's window tree and reads its raw text, and
 * separately keeps an equation text as a zero-padded variable in main memory. The two public
 * functions share no state.
 */
#include "apps/graph-app/ConicSliderText.h"

#include <cstring>
#include <vector>

#include "core/storage/MCSVariables.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitThing.h"

namespace {

const char kConicSliderName[3] = {'\xE4', '\x5C', 0};

// Searches depth first: a window is tested before its children, and its children before its next
// sibling. A null list ends the recursion.
MathWindowQD* FirstMathWindow(KitThing* t) {
    for (; t; t = t->next) {
        if (auto* math = dynamic_cast<MathWindowQD*>(t))
            return math;
        if (MathWindowQD* below = FirstMathWindow(t->first))
            return below;
    }
    return nullptr;
}

} // namespace

int StoreConicSliderText(const QDString& text) {
    // Deleting first means that an empty text leaves no variable behind.
    BMCSDeleteVariable("system", kConicSliderName);
    const size_t length = std::strlen(text.Text());
    if (length == 0)
        return 0;
    // The zero byte fits in the rounding: length + 4 rounded down keeps at
    // least one byte after the text.
    std::vector<char> bytes((length + 4) & ~static_cast<size_t>(3), 0);
    std::memcpy(bytes.data(), text.Text(), length);
    return BMCSCreateVariable("system", kConicSliderName, 5, static_cast<uint32_t>(bytes.size()), bytes.data());
}

QDString ConicEditorText(KitThing* editor) {
    MathWindowQD* math = editor ? FirstMathWindow(editor->first) : nullptr;
    return math ? math->GetRawText(false) : QDString();
}
