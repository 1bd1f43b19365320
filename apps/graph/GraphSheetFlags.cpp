/*
 * Reads and writes single elements of lists in the folder "system", through one pair of helpers
 * for one-byte flags and another for sheet names. Nothing is cached here, so a getter sees what
 * the list holds at that moment. SheetNameConvert is built on the name helpers: it reads a name,
 * compares it with the old default and writes the new default over a match.
 */
#include "apps/graph/GraphSheetFlags.h"

#include <cstdio>
#include <cstring>

#include "core/storage/ClibList.h"
#include "numbers/QDStringFunctions.h"
#include "system/Messages.h"

namespace {

const char kFlagFolder[] = "system";

int GetFlagElement(const char* list, int index) {
    unsigned char element[4] = {};
    int type = 0;
    if (ClibGetListData(kFlagFolder, list, 4, static_cast<uint32_t>(index), &type, element))
        return 0;
    // The cast brings the sign back: a stored byte of 255 is answered as -1. SetFlagElement keeps
    // just the low byte, so values outside -128 to 127 do not survive a write and a read.
    return static_cast<signed char>(element[0]);
}

int SetFlagElement(const char* list, int index, int value) {
    unsigned char element[4] = {static_cast<unsigned char>(value), 0, 0, 0};
    return ClibSetListData(kFlagFolder, list, 4, static_cast<uint32_t>(index), 5, element);
}

} // namespace

int Sheet() { return GetFlagElement("Graph2D", 0); }
int Sheet(int sheet) { return SetFlagElement("Graph2D", 0, sheet); }
int IsModifyAuto() { return GetFlagElement("Graph2D", 1); }
int SetModifyAuto(int on) { return SetFlagElement("Graph2D", 1, on); }
int Sheet3() { return GetFlagElement("Graph3D", 0); }
int Sheet3(int sheet) { return SetFlagElement("Graph3D", 0, sheet); }
int SheetR() { return GetFlagElement("Sequence", 0); }
int SheetR(int sheet) { return SetFlagElement("Sequence", 0, sheet); }
int Table() { return GetFlagElement("Sequence", 4); }
int Table(int on) { return SetFlagElement("Sequence", 4, on); }

void GetSheetNameElement(const char* list, int index, char* out) {
    // One zeroed byte more than is read, so that an element filled to its 16th byte still ends for
    // the copy below.
    unsigned char element[kSheetNameSize + 1] = {};
    int type = 0;
    std::memset(out, 0, kSheetNameSize);
    if (ClibGetListData(kFlagFolder, list, kSheetNameSize, static_cast<uint32_t>(index), &type, element))
        return;
    // A damaged element may lack its terminator: keep whole characters only.
    QD_StringCopy(out, reinterpret_cast<const char*>(element), kSheetNameSize);
}

int SetSheetNameElement(const char* list, int index, const char* text) {
    char element[kSheetNameSize] = {};
    QD_StringCopy(element, text ? text : "", kSheetNameSize);
    return ClibSetListData(kFlagFolder, list, kSheetNameSize, static_cast<uint32_t>(index), 5, element);
}

void DefaultSheetName(int k, char* out) {
    char text[64];
    const char* word = GetLang(774);
    std::snprintf(text, sizeof text, "%s%d", word ? word : "", k);
    std::memset(out, 0, kSheetNameSize);
    QD_StringCopy(out, text, kSheetNameSize);
}

void SheetNameConvert(const char* prefix) {
    for (const char* list : {"Sheet3D", "Sheet"}) {
        for (int k = 1; k <= 5; ++k) {
            char name[kSheetNameSize];
            GetSheetNameElement(list, k - 1, name);
            char old[64];
            // With prefix "Sheet" and k = 2 the name must be exactly "Sheet2"; "Sheet2a" is kept.
            std::snprintf(old, sizeof old, "%s%d", prefix ? prefix : "", k);
            if (std::strcmp(name, old) != 0)
                continue;
            char current[kSheetNameSize];
            // Takes the word from GetLang now, so the new language must already be in force.
            DefaultSheetName(k, current);
            SetSheetNameElement(list, k - 1, current);
        }
    }
}
