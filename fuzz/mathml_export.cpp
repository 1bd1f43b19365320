// MathML export over any calculator text: the text becomes a math object
// as an entry line would make it (kept as text when it does not parse),
// and its presentation, content and combined markup (content alone may be
// refused), in each of the three file wrappings, must be a well-formed XML
// document.
#include <expat.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathml/MathMLConverter.h"
#include "mathml/MathMLExporter.h"

namespace {

bool wellFormed(const std::string& document) {
    XML_Parser parser = XML_ParserCreate("UTF-8");
    const bool ok = XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        return BMCSInitial() == 0 && QD_init_system() != 0;
    }();
    if (!started) std::abort();
    do_free_all();
    const QDString text(std::string(reinterpret_cast<const char*>(data), size).c_str());
    CLinearMathObject math = QDString_to_LinearMathObject(text, true, false, false);
    if (!math.IsValidObject()) math = CLinearMathObject(new StringMathObject(text));
    for (int kind = 1; kind <= 3; ++kind) {
        std::wstring markup;
        // Content alone fails for a text without a content form (a string).
        if (!MathMLConverter::MathObjectToMathML(math, markup, kind, kind != 2)) {
            if (kind != 2) std::abort();
            continue;
        }
        if (!wellFormed(MathMLExporter::BareDocument(markup)) || !wellFormed(MathMLExporter::XmlDocument(markup)) ||
            !wellFormed(MathMLExporter::XhtmlDocument(markup)))
            std::abort();
    }
    do_free_all();
    return 0;
}
