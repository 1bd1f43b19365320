#include "apps/system/LanguageInfo.h"

#include <cstring>

#include "numbers/QDStringFunctions.h"
#include "system/Messages.h"

namespace {

constexpr int kLangVersion = 0x300001;
constexpr const char* kSourceNames[] = {"English", "French", "Spanish", "German", "Suomi"};

constexpr char kSpanishName[] = "Espa\xED\x12ol";
constexpr char kFrenchName[] = "Fran\xED\x08" "ais";
constexpr char kPortugueseName[] = "Portugu\xED\x0Bs";

struct LanguageInfoState {
    char displayBuffer[kLangNameBytes] = {};
    int currentIndex = -1;
};

LanguageInfoState& langState() {
    static LanguageInfoState state;
    return state;
}

void copyField(char* dst, const char* src) {
    // Zero-filled to the field's end: no stale bytes after a shorter name.
    std::memset(dst, 0, kLangNameBytes);
    QD_StringByteCopy(dst, src, kLangNameBytes - 1);
}

} // namespace

const char* TranLangName(char* name) {
    char* out = langState().displayBuffer;
    if (!name) {
        out[0] = '\0';
        return out;
    }
    if (char* dot = std::strchr(name, '.'))
        *dot = '\0';
    struct Pair {
        const char* source;
        const char* display;
    };
    static const Pair kPairs[] = {{"English", "English"}, {"French", kFrenchName}, {"Spanish", kSpanishName},
                                  {"German", "Deutsch"},  {"Suomi", "Suomi"}};
    const char* display = name;
    for (const Pair& p : kPairs)
        if (std::strcmp(name, p.source) == 0)
            display = p.display;
    copyField(out, display);
    return out;
}

int Qd_GetLangInfo(QdLangInfo* info) {
    if (!info)
        return 0;
    int count = 0;
    for (const char* source : kSourceNames) {
        if (std::strlen(source) >= 20)
            continue;
        char name[kLangNameBytes];
        copyField(name, source);
        copyField(info->fileName[count], source);
        copyField(info->displayName[count], TranLangName(name));
        info->value[count] = 0;
        info->version[count] = kLangVersion;
        ++count;
    }
    if (count == 1) {
        info->sortedOrder[0] = 0;
    } else {
        for (int i = 0; i < count; ++i) {
            int position = 0;
            for (int j = 0; j < count; ++j)
                if (QD_StringCmp(info->displayName[j], info->displayName[i]) < 0)
                    ++position;
            info->sortedOrder[position] = i;
        }
    }
    info->count = count;
    info->reserved = 0;
    return count;
}

void GetlangVer(const char*, int* version) {
    if (version)
        *version = kLangVersion;
}

int Qd_GetLangName(int type) {
    const char* wanted = type == 1 ? "English" : type == 2 ? kFrenchName : nullptr;
    if (!wanted)
        return -1;
    QdLangInfo info{};
    const int count = Qd_GetLangInfo(&info);
    for (int k = 0; k < count; ++k)
        if (std::strcmp(info.displayName[info.sortedOrder[k]], wanted) == 0)
            return k;
    return -1;
}

void SetCurrentLanguageInfo() {
    LanguageInfoState& s = langState();
    s.currentIndex = -1;
    QdLangInfo info{};
    const int count = Qd_GetLangInfo(&info);
    const int langNo = Qd_GetLangNo();
    if (count == 0 || langNo < 0 || langNo >= count)
        return;
    const char* name = info.displayName[info.sortedOrder[langNo]];
    struct Known {
        const char* display;
        int index;
    };
    static const Known kKnown[] = {
        {"Deutsch", 0}, {"English", 1}, {kSpanishName, 2}, {kFrenchName, 3}, {kPortugueseName, 4}};
    for (const Known& k : kKnown)
        if (std::strcmp(name, k.display) == 0)
            s.currentIndex = k.index;
}

int GetCurrentLanguageInfo() { return langState().currentIndex; }

void Qd_InitLangInfo() {}

int Qd_DelLangFile(const char*) { return -1; }

int AddinLangCount() { return 0; }
