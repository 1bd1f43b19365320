#include "toolkit/kit/KitTextThing.h"

#include <cstring>

namespace {

bool kitCounterLead(unsigned char c) { return c >= 0xEC; }

// A CR or LF right after a lead byte is that character's second byte.
bool kitFollowsLead(const char* s, int i) {
    return i > 0 && KitTextThing::IsMBCSChar(static_cast<unsigned char>(s[i - 1]));
}

} // namespace

short KitTextThing::MBCSStrLength(const char* s) {
    if (!s)
        return 0;
    int count = 0;
    for (const char* p = s; *p; ++count)
        p += (kitCounterLead(static_cast<unsigned char>(*p)) && p[1]) ? 2 : 1;
    return static_cast<short>(count);
}

int KitTextThing::GetMBCSCharOffset(const char* s, int n) {
    if (!s || n <= 0)
        return 0;
    const char* p = s;
    for (int i = 0; i < n && *p; ++i)
        p += (kitCounterLead(static_cast<unsigned char>(*p)) && p[1]) ? 2 : 1;
    return static_cast<int>(p - s);
}

int strlen_CRLF(const char* s) {
    if (!s)
        return 0;
    int i = 0;
    for (; s[i]; ++i) {
        if ((s[i] == '\r' || s[i] == '\n') && !kitFollowsLead(s, i))
            break;
    }
    return i;
}

void ReplaceTabsWithSpace(char* s) {
    if (!s)
        return;
    for (int i = 0; s[i]; ++i) {
        if (s[i] == '\t' && !kitFollowsLead(s, i))
            s[i] = ' ';
    }
}
