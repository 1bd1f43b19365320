#include "toolkit/kit/KitLineEnds.h"

#include <string>

namespace {

bool IsLead(unsigned char b) { return b >= 0xEC && b <= 0xEE; }

} // namespace

void TranslateCRLF(QDString& text) {
    if (text.IsEmpty())
        return;
    std::string out;
    // Only an LF right after a CR of the text goes; an LF after a dropped LF
    // is a line of its own.
    bool afterCR = false;
    for (const char* p = text.Text(); *p; ++p) {
        if (IsLead(static_cast<unsigned char>(*p))) {
            out.push_back(*p);
            afterCR = false;
            if (!p[1])
                break;
            out.push_back(*++p);
            continue;
        }
        if (*p == 0x0A && afterCR) {
            afterCR = false;
            continue;
        }
        afterCR = *p == 0x0D;
        out.push_back(*p);
    }
    text.Init(out.c_str());
}
