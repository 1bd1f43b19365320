/*
 * Answers questions about the applications by looking them up in one constant descriptor table,
 * and fills the icon-link table at start-up. Three numberings meet here: a 0-based index, a
 * descriptor record (index + 1, because record 0 is a blank), and the number in the record's
 * fourth identity byte, which skips 16. A translated name goes from index to record to message
 * number to text, then through a bounded copy that never splits a two-byte character. The
 * icon-link table is the only state changed here, and it holds zeros until IconMenuInitQD has run.
 */
#include "apps/system/AppList.h"

#include <cstdint>
#include <cstring>
#include <iterator>

#include "apps/shared/registry/SystemDataRegistry.h"
#include "apps/system/LanguageInfo.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "system/OsHooks.h"

namespace {

constexpr uint32_t kBuiltinVersion = 0x20001;
constexpr uint32_t kBuiltinDate = 0x070D07DF;  // 13 July 2015
constexpr uint32_t kAddinVersion = 0x20001;
constexpr uint32_t kAddinDate = 0x10407D4;

constexpr AppDescriptor app(unsigned char number, uint32_t message) {
    return {{0, 0, 0, number}, 1, 0xFF, message, nullptr, kBuiltinVersion, kBuiltinDate};
}

// Untranslated names in launcher order; the host lists applications by them.
constexpr const char* kDefaultNames[19] = {
    "Main",     "eZettel",      "Statistics", "Spreadsheet", "Graph&Table",   "3D Graph", "Geometry",
    "PicturePlot", "Derivative", "Conics",   "DiffEq-Graph", "NumSolve",     "Sequence", "Finacial",
    "Program",  "Communication", "System",   "Quarkel",     "Vexo 2",
};

// This is a 0-based index, while kTutorRecord below is a record number. Index 17 normally means
// record 18, so the two constants must not be compared directly.
constexpr int kPhysicsIndex = 17;
constexpr int kTutorRecord = 19;

// Copies whole characters (a byte 0x80-0xFE takes the next byte with it)
// while they fit before the NUL; a missing text copies as empty.
void copyWhole(char* dst, const char* src, size_t size) {
    if (!dst || size == 0)
        return;
    size_t out = 0;
    if (src) {
        for (size_t in = 0; src[in] != '\0';) {
            const auto lead = static_cast<unsigned char>(src[in]);
            const size_t width = (lead >= 0x80 && lead <= 0xFE) ? 2 : 1;
            // Taking the pair here would copy the NUL as a second byte and move the scan past the
            // end of src.
            if (width == 2 && src[in + 1] == '\0')
                break;
            // The >= keeps a byte for the NUL. With size 4 and "ab" already copied, a two-byte
            // character gives 2 + 2 >= 4 and is left out whole.
            if (out + width >= size)
                break;
            std::memcpy(dst + out, src + in, width);
            out += width;
            in += width;
        }
    }
    dst[out] = '\0';
}

// Does not check record, so callers must do so first. The language is set up before GetLang
// fetches the text.
void copyRecordName(int record, char* buffer, size_t size) {
    SetCurrentLanguageInfo();
    copyWhole(buffer, GetLang(static_cast<int>(MIconInModeQD[record].message)), size);
}

} // namespace

// Position and application number agree up to record 15. Record 16 holds number 17 and record 19
// holds number 20, so one cannot stand in for the other.
const AppDescriptor MIconInModeQD[kAppDescriptorCount] = {
    {{0, 0, 0, 0}, 0, 0, 0, nullptr, 0, 0},
    app(1, 2752),  app(2, 2753),  app(3, 2754),  app(4, 2768),  app(5, 2755),  app(6, 5),     app(7, 2761),
    app(8, 2846),  app(9, 2847),  app(10, 2758), app(11, 2767), app(12, 2759), app(13, 2756), app(14, 2765),
    app(15, 2760), app(17, 2762), app(18, 2763), app(19, 2848), app(20, 3189),
};

int Glib_ApplicationNum() { return Glib_BuiltinNum(nullptr, nullptr); }

void Glib_ApplicationName(int index, char* buffer, int physicsPresent, size_t size) {
    int record = index + 1;
    if (index == kPhysicsIndex && !physicsPresent)
        record = kTutorRecord;
    // Index -1 becomes record 0, the blank one, and is refused along with records past the table.
    if (record < 1 || record >= kAppDescriptorCount) {
        copyWhole(buffer, "", size);
        return;
    }
    copyRecordName(record, buffer, size);
}

void Glib_BuiltinName(int index, char* buffer, int physicsPresent, size_t size) {
    Glib_ApplicationName(index, buffer, physicsPresent, size);
}

int QD_LibReadMessage(int record, char* buffer, int physicsPresent, size_t size) {
    // Record 18 is index 17 counted from 1, so this is the same substitution as in
    // Glib_ApplicationName.
    if (record == 18 && !physicsPresent)
        record = kTutorRecord;
    if (record < 0 || record >= kAppDescriptorCount)
        return 0;
    copyRecordName(record, buffer, size);
    return 1;
}

void Glib_ApplicationDefName(int index, char* buffer, size_t size) {
    short tutor = 0, physics = 0;
    const int count = Glib_BuiltinNum(&tutor, &physics);
    // Unlike Glib_ApplicationName, this leaves the buffer untouched, so the caller must not read
    // it unless it was filled beforehand.
    if (index < 0 || index >= count)
        return;
    // When the tutor is present without physics, it moves up into the physics place. With a count
    // of 18, index 17 is turned into 18 to pick the last default name.
    if (index == kPhysicsIndex && index == count - 1 && tutor && !physics)
        index = 18;
    copyWhole(buffer, kDefaultNames[index], size);
}

uint32_t GetBuiltinAppliVersion(int index, uint32_t* version, uint32_t* date) {
    if (index < 0 || index > 18)
        return 19;
    const AppDescriptor& d = MIconInModeQD[index + 1];
    if (version)
        *version = d.version;
    if (date)
        *date = d.date;
    return d.date;
}

// The index is ignored: the same pair is reported for every add-in. Either pointer may be null.
uint32_t GetAddinAppliVersion(int, uint32_t* version, uint32_t* date) {
    if (version)
        *version = kAddinVersion;
    if (date)
        *date = kAddinDate;
    return kAddinDate;
}

int Glib_ApplicationExecute(int index) {
    Glib_BuiltinExecute(index);
    return 0;
}

// The built-in applications' descriptor records in launcher order.
constexpr uint8_t BuildInApplicationLocate[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

IconLink* SYS_IMENU_LINK() {
    static IconLink table[kIconLinkCount];
    return table;
}

void IconMenuInitQD() {
    IconLink* links = SYS_IMENU_LINK();
    for (int i = 0; i < kIconLinkCount; ++i)
        links[i] = {0xFF, 0xFFFF, 0xFFFF};
    // Only the first 17 slots are filled; the other 99 keep the empty marks set above. Slot 15
    // takes record 16 and so gets id 17. Records 18 and 19 get no slot here.
    for (size_t i = 0; i < std::size(BuildInApplicationLocate); ++i) {
        const int record = BuildInApplicationLocate[i];
        links[i] = {MIconInModeQD[record].identity[3], static_cast<uint16_t>(record), 0xFFFF};
    }
}

int Glib_BMCSinit_AFTER() {
    if (const int e = Resist_CheckMakeFile())
        return e;
    return RegistryDataInitialize();
}

int Initialize_BOOT_MCSINIT() {
    IconMenuInitQD();
    return Glib_BMCSinit_AFTER();
}

void QD_GetSoftwareInfo(SoftwareInfo* info) {
    if (!info)
        return;
    std::memset(info, 0, sizeof *info);
    const bool usa = ModelTypeUSA() != 0;
    info->code = 0x1001;
    std::strcpy(info->model, usa ? "vz-TL380" : "Quandrel II");
    info->numbers[0] = 2;
    info->numbers[1] = 1;
    info->year = 2015;
    info->month = 7;
    info->day = 13;
    info->flags = static_cast<uint16_t>((usa ? 0x6300 : 0x6000) | GetOSVersionLastDigit());
    info->reserved = 0;
}

int QD_GetHardwareInfo() { return 3; }
int GetPlatformType() { return 2; }
int IsMODELTYPE_ABStoOS_OK() { return 1; }

char* QDP_StringCopy(char* dst, const char* src) {
    // SIZE_MAX removes the limit in practice, so dst must have room for all of src and its NUL. A
    // null src gives an empty string.
    copyWhole(dst, src, SIZE_MAX);
    return dst;
}
