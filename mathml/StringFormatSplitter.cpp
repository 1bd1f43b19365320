#include "mathml/StringFormatSplitter.h"

StringFormatSplitter::StringFormatSplitter() {
    Register("\xEF\x01", FormatBoldOn);
    Register("\xEF\x02", FormatBoldOff);
}

void StringFormatSplitter::Register(const std::string& marker, int kind) {
    if (!marker.empty()) patterns.push_back({marker, kind});
}

std::vector<FormatData> StringFormatSplitter::SplitStringToFormats(const std::string& text) const {
    std::vector<FormatData> runs{{FormatPlain, text}};
    for (const Pattern& p : patterns) {
        std::vector<FormatData> next;
        for (FormatData& run : runs) {
            if (run.kind != FormatPlain) {
                next.push_back(std::move(run));
                continue;
            }
            size_t from = 0;
            for (;;) {
                // Markers begin at a character: a lead byte's second byte
                // is never taken for one.
                size_t at = run.text.find(p.marker, from);
                while (at != std::string::npos) {
                    size_t i = from;
                    while (i < at) i += static_cast<unsigned char>(run.text[i]) >= 0xEC ? 2 : 1;
                    if (i == at) break;
                    at = run.text.find(p.marker, at + 1);
                }
                if (at == std::string::npos) break;
                if (at > from) next.push_back({FormatPlain, run.text.substr(from, at - from)});
                next.push_back({p.kind, {}});
                from = at + p.marker.size();
            }
            if (from < run.text.size()) next.push_back({FormatPlain, run.text.substr(from)});
        }
        runs = std::move(next);
    }
    return runs;
}
