// Desktop text offered as MathML on a paste: the content importer, then the
// presentation importer, as a paste tries them, over the input read both as
// UTF-8 and as UTF-16 units (byte 0 picks the byte order). Whatever either
// importer makes must give its linear text; a refused text leaves the
// target as it was.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathml/MathMLConverter.h"
#include "mathml/UnicodeConverter.h"
#include "system/SetupFlags.h"

namespace {

// UTF-8 to code points, anything broken as U+FFFD.
std::wstring fromUtf8(const uint8_t* data, size_t size) {
    std::wstring out;
    for (size_t i = 0; i < size;) {
        const uint8_t lead = data[i++];
        int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        uint32_t c = more == 3 ? lead & 0x07u : more == 2 ? lead & 0x0Fu : more == 1 ? lead & 0x1Fu : lead;
        if (lead >= 0x80 && !more)
            c = 0xFFFD;
        for (; more > 0; --more) {
            if (i >= size || (data[i] & 0xC0) != 0x80) {
                c = 0xFFFD;
                break;
            }
            c = (c << 6) | (data[i++] & 0x3Fu);
        }
        if (c)
            out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

// UTF-16 units, one wide character each, surrogate halves left unpaired as
// a careless source would hand them over.
std::wstring fromUtf16(const uint8_t* data, size_t size, bool bigEndian) {
    std::wstring out;
    for (size_t i = 0; i + 1 < size; i += 2) {
        const unsigned unit = bigEndian ? (data[i] << 8 | data[i + 1]) : (data[i + 1] << 8 | data[i]);
        if (unit)
            out.push_back(static_cast<wchar_t>(unit));
    }
    return out;
}

void importBoth(const std::wstring& text) {
    do_free_all();
    CLinearMathObject math(new StringMathObject(QDString("old")));
    const bool content = MathMLConverter::ContentToMathObject(text.c_str(), math);
    if (!content && std::strcmp(math->ConvertToText().Text(), "old") != 0)
        std::abort();
    const bool read = content || MathMLConverter::PresentationToMathObject(text.c_str(), math);
    if (!read && std::strcmp(math->ConvertToText().Text(), "old") != 0)
        std::abort();
    if (content && !math.IsValidObject())
        std::abort();
    // An empty math element reads as an empty handle.
    if (math.IsValidObject()) {
        const QDString back = math->ConvertToText();
        (void)back;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4000)
        return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0)
            std::abort();
        UnicodeConverter::Init();
        return true;
    }();
    (void)started;
    importBoth(fromUtf8(data + 1, size - 1));
    importBoth(fromUtf16(data + 1, size - 1, data[0] & 1));
    return 0;
}
