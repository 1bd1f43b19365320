// The Graph group's system data: view windows, table and sequence
// settings, graph sheets and graph functions.
#include <cstdio>
#include <cstring>

#include "apps/conics3d/DDDGraphRecords.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/SequenceRecords.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/shared/registry/Registry.h"
#include "apps/shared/registry/RegistryGroups.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "numbers/format/DisplayFormat.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace {


// The default of a graph code; angle-dependent ones by set-up flag 2.
const char* defaultText(unsigned short code) {
    // Read once per call, so a variable keeps the text of the angle unit in force when it was last
    // initialised.
    const int angle = GetGSETUP_FLAG(GSETUP_ANGLE);
    auto byAngle = [angle](const char* deg, const char* rad, const char* grad) {
        // 1 picks radians, 2 grads, and every other flag value falls back to degrees. The three
        // texts normally name the same angle: for 0xE423 they are 3 degrees, 0.05235987755983
        // radians and 3.33333333333333 grads.
        return angle == 1 ? rad : angle == 2 ? grad : deg;
    };
    switch (code) {
    case 0xE410: case 0xE413: case 0xE416: return "-3";
    case 0xE411: case 0xE414: case 0xE417: return "3";
    case 0xE412: case 0xE415: return "25";
    case 0xE418: return "20";
    case 0xE419: return "70";
    case 0xE41A: return "-7.7";
    case 0xE41B: return "7.7";
    case 0xE41C: case 0xE420: return "1";
    case 0xE41D: case 0xE4D0: return "0.05";
    case 0xE41E: return "-4.6";
    case 0xE41F: return "4.6";
    case 0xE422: return byAngle("360", "6.28318530717960", "400");
    case 0xE423: return byAngle("3", "0.05235987755983", "3.33333333333333");
    case 0xE424: case 0xE425: return "2";
    case 0xE426: case 0xE428: case 0xE429: case 0xE42B: case 0xE42C: case 0xE42E: case 0xE445: return "1";
    case 0xE427: case 0xE42A: case 0xE42D: case 0xE446: return "5";
    case 0xE4D7: case 0xE4D9: return byAngle("-180", "-3.14159265358979", "-200");
    case 0xE4D8: case 0xE4DA: return byAngle("180", "3.14159265358979", "200");
    // Here the text is no angle but the unit's own number, so it mirrors the flag: 1 for radians,
    // 2 for grads, 0 otherwise.
    case 0xE4DB: return byAngle("0", "1", "2");
    // Codes without a case get a valid zero rather than a null pointer; 0xE421, which the cases
    // above skip, ends up here.
    default: return "0";
    }
}

bool isWord(const unsigned char* word, const char* text) { return RegistryNameEquals(word, text); }

// A list of count text elements of size bytes (element type 5), each
// filled from texts (NUL-padded) or zero.
void makeList(const char* name, uint32_t size, uint32_t count, const char* const* texts = nullptr) {
    // Both names are copied into nine-byte buffers. At most eight characters of name are taken, so
    // the ninth byte stays NUL; "ViewWindow" is therefore made as "ViewWind".
    char folder[9] = "system";
    char buffer[9] = {};
    std::memcpy(buffer, name, strnlen(name, 8));
    // Zero means the list was created. On any other result nothing is written, so no elements go
    // to a list that was not made.
    if (ClibCreateList(folder, buffer, size, count, 5) != 0)
        return;
    for (uint32_t i = 0; i < count; ++i) {
        // Fresh zeros for each element, so a missing or short text leaves NULs behind it. The size
        // must be 1 to 16: a larger one would run past this buffer, and 0 would wrap size - 1
        // round.
        unsigned char element[16] = {};
        if (texts && texts[i])
            std::strncpy(reinterpret_cast<char*>(element), texts[i], size - 1);
        ClibSetListData(kRegistrySystemFolder, buffer, size, i, 5, element);
    }
}

// Fills a list of six 16-byte names: five from SetSheetName, numbered from 1, and a sixth from
// message 774, which becomes empty text when there is no message. The texts point into the local
// names array, which lives until makeList has copied it.
void makeSheetList(const char* name) {
    unsigned char names[5][16];
    const char* texts[6];
    for (int i = 0; i < 5; ++i) {
        SetSheetName(i + 1, names[i]);
        texts[i] = reinterpret_cast<const char*>(names[i]);
    }
    const char* word = GetLang(774);
    texts[5] = word ? word : "";
    makeList(name, 16, 6, texts);
}

// Used for measuring and marking the "an-cn+2" entry; its reset goes through
// SequenceDeleteMCSGraph instead.
const unsigned short kSequenceCodes[] = {0xE455, 0xE456, 0xE457, 0xE436, 0xE437, 0xE438,
                                         0xE43B, 0xE43C, 0xE43D, 0xE440, 0xE441, 0xE442};

// Visits every variable a special entry stands for (besides the lists it
// makes).
template <class Visit>
void eachVariable(const unsigned char* word, Visit visit) {
    // One buffer serves all generated names and is overwritten at each step, so visit must use the
    // name at once and not keep the pointer. The longest, such as "Xst100", needs seven bytes.
    char name[16];
    if (isWord(word, "f1-f100")) {
        static const char* const kForms[] = {"y", "x", "r", "xt", "yt"};
        // 500 names, number by number: y1, x1, r1, xt1, yt1, then y2 and so on.
        for (int n = 1; n <= 100; ++n)
            for (const char* form : kForms) {
                std::snprintf(name, sizeof name, "%s%d", form, n);
                visit(name);
            }
    } else if (isWord(word, "z1-z100")) {
        static const char* const kForms[] = {"z", "Xst", "Yst", "Zst"};
        for (int n = 1; n <= 100; ++n)
            for (const char* form : kForms) {
                std::snprintf(name, sizeof name, "%s%d", form, n);
                visit(name);
            }
    } else if (isWord(word, "an-cn+2")) {
        for (const unsigned short code : kSequenceCodes) {
            unsigned char code3[3];
            RegistryCodeName(code, code3);
            visit(reinterpret_cast<const char*>(code3));
        }
    } else {
        // Every other word is itself the name of its one variable.
        visit(reinterpret_cast<const char*>(word));
    }
}

} // namespace

// Resets one coded variable. Three codes have no default value, and for them the reset is a
// deletion; the rest are written from defaultText.
void Regist_GraphInitCode(unsigned short code, const unsigned char* name) {
    if (code == 0xE42F || code == 0xE447 || code == 0xE45C) {
        RegistryDelete(kRegistrySystemFolder, name);
        return;
    }
    obcd value;
    QD_codech_OBC(defaultText(code), &value);
    const char* text = reinterpret_cast<const char*>(name);
    // The search answers 0 when the variable exists, so it is overwritten in place; otherwise it
    // has to be created first.
    if (BMCSSearchVariable(kRegistrySystemFolder, name, nullptr, nullptr, nullptr, nullptr) == 0)
        WriteSystemRealData(text, &value);
    else
        CreateSystemReal(text, &value);
}

// Answers 0 for every entry: this group handles none by folder and name.
int Regist_GraphInitFile(const unsigned char*, const unsigned char*) { return 0; }

// Resets what a special word stands for. Lists are made anew, function words go to the deleters of
// their own records, and a word not known here is taken as the name of a variable to delete.
void Regist_GraphInitTokubetuCode(const unsigned char*, const unsigned char* word) {
    if (isWord(word, "Sheet") || isWord(word, "Sheet3D")) {
        makeSheetList(isWord(word, "Sheet") ? "Sheet" : "Sheet3D");
    } else if (isWord(word, "f1-f100")) {
        DeleteMCSGraphs(1, 100);
    } else if (isWord(word, "Modify")) {
        static const char* const kNames[] = {"a", "b"};
        makeList("Modify", 12, 2, kNames);
    } else if (isWord(word, "Graph2D")) {
        // The flag goes back to 0 together with the list, so both start from the same state. No
        // texts are passed, which leaves both four-byte elements zero.
        SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
        makeList("Graph2D", 4, 2);
    } else if (isWord(word, "ViewWindow")) {
        makeList("ViewWindow", 4, 3);
    } else if (isWord(word, "z1-z100")) {
        DDDDeleteMCSGraphs(1, 100);
    } else if (isWord(word, "Graph3D")) {
        makeList("Graph3D", 4, 1);
    } else if (isWord(word, "an-cn+2")) {
        // Nine deletions: numbers 1 to 3 for each of the three kinds.
        for (const int kind : {3140, 3136, 3138})
            for (int n = 1; n <= 3; ++n)
                SequenceDeleteMCSGraph(n, kind, 0);
    } else if (isWord(word, "Sequence")) {
        SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 0);
        makeList("Sequence", 4, 5);
    } else {
        RegistryDelete(kRegistrySystemFolder, word);
    }
}

unsigned Regist_GraphSizeTokubetuCode(const unsigned char*, const unsigned char* word) {
    unsigned size = 0;
    // Missing variables add 0, so only existing ones count. Two variables of 12 and 30 bytes give
    // 32 + 50 = 82.
    eachVariable(word, [&size](const char* name) { size += RegistryVariableSize(kRegistrySystemFolder, name); });
    return size;
}

void Regist_GraphLinkTokubetuCode(const unsigned char*, const unsigned char* word) {
    // Walks the same names as the size handler, so what is marked agrees with what was measured.
    eachVariable(word, [](const char* name) { RegistryMark(kRegistrySystemFolder, name); });
}
