#include "apps/program/GraphComFunction.h"

#include <cstdint>
#include <string>

#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph/GraphDraw.h"
#include "apps/program/GraphComDraw.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentencePC.h"
#include "numbers/CalRelations.h"
#include "numbers/obcd.h"

namespace {

constexpr unsigned short kInverseCode = 0xE83E;
constexpr unsigned short kNormalCode = 0xE840;
constexpr unsigned short kTangentCode = 0xE85A;
constexpr unsigned short kBlue = 0x633F;

// A trailing colour word, the only argument allowed after the others.
int ColourArgument(void* holder, unsigned short& colour) {
    const char* text = nullptr;
    int length = 0, flags = 0;
    SentenceStrGet(holder, &text, &length, &flags);
    const int word = GraphComColourWord(text, length);
    if (word < 0 || !(flags & SENTENCE_ARG_LAST))
        return 8;
    colour = static_cast<unsigned short>(word);
    return 0;
}

} // namespace

int GraphCom_GraphInfoSet(void* holder, unsigned short code) {
    if (code != kInverseCode && code != kNormalCode && code != kTangentCode)
        return 104;
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(result.data());
    cbcd number{};
    int flags = 0;
    if (int e = SentenceArgInEvalOBCD(holder, &number, buffer, &flags))
        return e;
    uint32_t n = 0;
    if (SentenceObcToDw(&number.re, &n) != 0 || n < 1 || n > 100)
        return 16;
    unsigned short colour = GraphDraw::GetSketchColor();
    obcd x{};
    if (code != kInverseCode) {
        if (flags & SENTENCE_ARG_LAST)
            return 8;
        SentenceIncPC(holder);
        cbcd value{};
        if (int e = SentenceArgInEvalOBCD(holder, &value, buffer, &flags))
            return e;
        x = value.re;
    }
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        if (int e = ColourArgument(holder, colour))
            return e;
    }
    // The drawing functions answer 16 themselves for a number with no
    // stored function.
    const int function = static_cast<int>(n);
    switch (code) {
    case kInverseCode: return Inverse(function, colour);
    case kTangentCode: return TangentLine(function, x, colour);
    default: return NormalLine(function, x, colour);
    }
}

int Com_Inverse(void* h) { return GraphCom_GraphInfoSet(h, kInverseCode); }
int Com_TangentLine(void* h) { return GraphCom_GraphInfoSet(h, kTangentCode); }
int Com_NormalLine(void* h) { return GraphCom_GraphInfoSet(h, kNormalCode); }

int Com_DrawShade(void* holder) {
    std::string expressions[2];
    int flags = 0;
    int read = 0;
    for (std::string& e : expressions) {
        const char* text = nullptr;
        int length = 0;
        SentenceStrGet(holder, &text, &length, &flags);
        e.assign(text, static_cast<size_t>(length));
        ++read;
        if (flags & SENTENCE_ARG_LAST)
            break;
        SentenceIncPC(holder);
    }
    unsigned short colour = kBlue;
    int style = -1;
    obcd bounds[2]{};
    bool boundGiven[2] = {false, false};
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(result.data());
    while (!(flags & SENTENCE_ARG_LAST)) {
        if (read >= 6)
            return 45;
        const char* start = SentencePCText(holder);
        const char* text = nullptr;
        int length = 0;
        SentenceStrGet(holder, &text, &length, &flags);
        const int word = GraphComColourWord(text, length);
        if (read < 4) {
            // x from and x to: a colour word or a real number.
            if (word >= 0) {
                colour = static_cast<unsigned short>(word);
            } else {
                SentenceSetPC(holder, start);
                cbcd v{};
                int type = 0;
                if (int e = SentenceArgInEval(holder, &v, buffer, &type, &flags, 1))
                    return e;
                if (flags & SENTENCE_ARG_PRESENT) {
                    if (type != 1)
                        return 8;
                    bounds[read - 2] = v.re;
                    boundGiven[read - 2] = true;
                }
            }
        } else if (read == 4) {
            // The style is one digit 1-5; other texts are passed over.
            if (word >= 0)
                colour = static_cast<unsigned short>(word);
            else if (length == 1 && text[0] >= '1' && text[0] <= '5')
                style = text[0] - '0';
        } else {
            if (word < 0)
                return 8;
            colour = static_cast<unsigned short>(word);
        }
        ++read;
        if (!(flags & SENTENCE_ARG_LAST))
            SentenceIncPC(holder);
    }
    if (read < 2 || expressions[0].empty() || expressions[1].empty())
        return 45;
    const std::string text = "{" + expressions[0] + "," + expressions[1] + "}";
    // Without x from no range is passed: an upper bound alone has nothing
    // to bound from.
    obcd* from = boundGiven[0] ? &bounds[0] : nullptr;
    obcd* to = from && boundGiven[1] ? &bounds[1] : nullptr;
    if (from && to && Cal_relat(from, to) == RGT)
        return 8;
    return DrawShade(text.c_str(), from, to, style, colour, true, 0);
}
