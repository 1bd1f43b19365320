/*
 * Splits a stored variable into kind, header word, parameters and text. ProgReadStored finds the
 * variable and passes a copy of it to ProgReadStoredText, which lets InterMediate_VarDisp2 locate
 * the parts and then checks that they end inside the data.
 */
#include "apps/program/ProgStoredText.h"

#include <cstring>
#include <vector>

#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateBlock.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateProgram.h"

// Resets out first, so a failure leaves no parts of an earlier read behind, though the header word
// may already be filled in.
int ProgReadStoredText(const unsigned char* data, uint32_t size, int type, ProgStoredText& out) {
    out = ProgStoredText{};
    if (!data || size < 12 || (type != 71 && type != 72)) return 32;
    std::memcpy(&out.headerWord, data + 8, 4);
    const unsigned char* parameters = nullptr;
    const unsigned char* rest = nullptr;
    int display = 0;
    if (InterMediate_VarDisp2(data, size, type, &parameters, &rest, &display) != 0) return 32;
    switch (display) {
    case IM_DISP_PROGRAM: out.kind = 0; break;
    // A compressed program has no text to show, so it succeeds with parameters and text empty.
    case IM_DISP_NONE: out.kind = 1; return 0;
    case IM_DISP_PLAIN: out.kind = 2; break;
    case IM_DISP_TYPE2: out.kind = 3; break;
    case IM_DISP_TYPE3: out.kind = 4; break;
    default: out.kind = 5; break;
    }
    if (!parameters || !rest) return 0;
    const unsigned char* end = data + size;
    out.parameters.assign(reinterpret_cast<const char*>(parameters),
                          strnlen(reinterpret_cast<const char*>(parameters), static_cast<size_t>(end - parameters)));
    if (rest >= end) return 32;
    const size_t bodyLength = strnlen(reinterpret_cast<const char*>(rest), static_cast<size_t>(end - rest));
    // strnlen stops at the limit when no NUL is found, so reaching end means the text is
    // unterminated and is refused.
    if (rest + bodyLength >= end) return 32;
    std::string body(reinterpret_cast<const char*>(rest), bodyLength);
    // Kinds 4 and 5 hold intermediate code. If it cannot be converted back, the text stays empty
    // and the result is still 0.
    if (out.kind == 4 || out.kind == 5) {
        std::vector<char> text(INTERMEDIATE_LINE_SIZE, 0);
        int length = 0;
        if (InterMediate_ConvertReverse(body.c_str(), text.data(), &length, INTERMEDIATE_LINE_SIZE) == 0)
            out.text.assign(text.data(), strnlen(text.data(), static_cast<size_t>(INTERMEDIATE_LINE_SIZE)));
    } else {
        // The text area ends with 0xFF, which is no part of the text.
        while (!body.empty() && static_cast<unsigned char>(body.back()) == 0xFF) body.pop_back();
        out.text = std::move(body);
    }
    return 0;
}

int ProgReadStored(const char* folder, const char* name, ProgStoredText& out) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, &type, nullptr, &data, &size) != 0) {
        out = ProgStoredText{};
        return 4;
    }
    // A copy: converting back may move main memory.
    std::vector<unsigned char> copy(data, data + size);
    return ProgReadStoredText(copy.data(), static_cast<uint32_t>(copy.size()), type, out);
}
