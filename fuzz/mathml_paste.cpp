// Desktop text offered as MathML on a paste: the content reader, then the
// presentation reader, over any text read as UTF-8. A text either becomes a
// math object whose linear text reads back, or is refused with the target
// left as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QString>

#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathml/MathMLConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4000)
        return 0;
    const std::wstring text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size)).toStdWString();
    CLinearMathObject math;
    const bool read = MathMLConverter::ContentToMathObject(text.c_str(), math) ||
                      MathMLConverter::PresentationToMathObject(text.c_str(), math);
    if (read != math.IsValidObject())
        std::abort();
    if (read) {
        const QDString back = math->ConvertToText();
        if (back.IsEmpty())
            std::abort();
    }
    return 0;
}
