// Typed text converted into intermediate code, as a line and as program
// statements, once with number runs taken in one scan and once block by
// block: both must give the same bytes, error, position and end. Byte 0
// picks line or program and the output's size.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "mathedit/intermediate/InterMediateBlock.h"
#include "mathedit/intermediate/InterMediateControl.h"
#include "mathedit/intermediate/InterMediateConvert.h"

namespace {

void line(const std::string& text, int outSize) {
    std::vector<char> runs(static_cast<size_t>(outSize), 0x5A), each(runs);
    int runsLength = -1, eachLength = -1, runsPosition = -1, eachPosition = -1;
    const int runsError = InterMediate_ConvertLine(text.c_str(), runs.data(), &runsLength, &runsPosition, outSize,
                                                   InterMediateWalk::Runs);
    const int eachError = InterMediate_ConvertLine(text.c_str(), each.data(), &eachLength, &eachPosition, outSize,
                                                   InterMediateWalk::EachBlock);
    if (runsError != eachError || runsLength != eachLength || runsPosition != eachPosition || runs != each)
        std::abort();
}

void program(const std::string& text, uint32_t outSize) {
    std::unique_ptr<ProgramStructureState> runsState(new ProgramStructureState());
    std::unique_ptr<ProgramStructureState> eachState(new ProgramStructureState());
    InterMediate_InicialCtr(runsState.get());
    InterMediate_InicialCtr(eachState.get());
    // Ended as the program conversion ends a text: a first byte of a
    // 2-byte character just before the end takes one 0xFF along.
    const std::string body = text + "\xFF\xFF";
    const char* runsSource = body.c_str();
    const char* eachSource = body.c_str();
    std::vector<char> runs(outSize), each(outSize);
    int runsPosition = 0, eachPosition = 0;
    for (int runsEnd = 0, eachEnd = 0; !runsEnd;) {
        InterMediateOutput r{runs.data(), 0, outSize}, e{each.data(), 0, outSize};
        const int runsError = InterMediate_CodeConvert(&runsSource, &r, &runsPosition, IM_MODE_PROGRAM, &runsEnd,
                                                       runsState.get(), InterMediateWalk::Runs);
        const int eachError = InterMediate_CodeConvert(&eachSource, &e, &eachPosition, IM_MODE_PROGRAM, &eachEnd,
                                                       eachState.get(), InterMediateWalk::EachBlock);
        if (runsError != eachError || runsPosition != eachPosition || runsEnd != eachEnd ||
            runsSource != eachSource || r.length != e.length || std::memcmp(r.data, e.data, r.length) != 0)
            std::abort();
        if (runsError)
            break;
    }
    if (std::memcmp(runsState.get(), eachState.get(), sizeof(ProgramStructureState)) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Longer texts only repeat what shorter ones reach.
    if (size < 1 || size > 2000)
        return 0;
    const uint8_t pick = data[0];
    // Up to the first zero byte, as the text reaches the conversion.
    const auto* typed = reinterpret_cast<const char*>(data + 1);
    const std::string text(typed, strnlen(typed, size - 1));
    // Half the inputs with the full buffer, the others cut short so that
    // the output ends inside the code.
    const int outSize = pick & 2 ? INTERMEDIATE_LINE_SIZE : 1 + (pick >> 2) * 4;
    if (pick & 1)
        program(text, static_cast<uint32_t>(outSize));
    else
        line(text, outSize);
    return 0;
}
