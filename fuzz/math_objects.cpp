// Stored math-object trees, as documents, the Main application's history and
// the clipboard keep them: one tree is read from the input bytes, then what
// came back is used as the system uses it (linear text, copies, the
// clipboard's content tests). A bad tree must give an error, never a crash
// or a runaway recursion.
#include "FuzzSupport.h"
#include "core/streams/QDReadFile.h"
#include "mathedit/LinearMathObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 100000) return 0;
    QDReadFile file(new fuzz::InputBackEnd(data, size, false));
    file.Set("tree", "fuzz");
    CLinearMathObject tree(LinearMathObject::Read(file));
    if (!tree.Get()) return 0;
    tree->ConvertToText();
    CLinearMathObject copy(tree->Clone());
    copy->ConvertToText();
    MathObjectStatistics statistics;
    copy->GatherStatistics(statistics);
    (void)tree.IsString();
    (void)ContainsMultiLineMathObject(tree.Get());
    return 0;
}
