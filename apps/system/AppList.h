// The application list that the launcher and the host show: how many
// applications there are (17 built in, plus each add-in whose file is
// present), their names in the current language and untranslated, their
// versions, starting one; and the model and software identity.
#pragma once

#include <cstddef>
#include <cstdint>

struct KitBitmap;

// One record of the application descriptor table.
struct AppDescriptor {
    unsigned char identity[4];  // the application's number in the fourth byte
    unsigned char one;          // 1
    unsigned char ff;           // 0xFF
    uint32_t message;           // message number of the display name
    const KitBitmap* icon;
    uint32_t version;
    uint32_t date;              // month << 24 | day << 16 | year
};

constexpr int kAppDescriptorCount = 20;  // record 0 unused
extern const AppDescriptor MIconInModeQD[kAppDescriptorCount];

// Names are copied whole characters at a time and always end in a NUL
// within the buffer; callers that pass no size give a buffer of this many
// bytes, which holds every name in every language.
constexpr size_t kAppNameBufferSize = 64;

int Glib_ApplicationNum();
// The display name of application index (0-based) in the current language;
// index 17 without the physics add-in names the algebra tutor. An index past
// the table gives an empty name.
void Glib_ApplicationName(int index, char* buffer, int physicsPresent, size_t size = kAppNameBufferSize);
void Glib_BuiltinName(int index, char* buffer, int physicsPresent, size_t size = kAppNameBufferSize);
// 1 and the name of descriptor record `record`; 0 and no copy past 19.
int QD_LibReadMessage(int record, char* buffer, int physicsPresent, size_t size = kAppNameBufferSize);
// The untranslated name (the host's list of applications); nothing for an
// index outside the applications counted.
void Glib_ApplicationDefName(int index, char* buffer, size_t size = kAppNameBufferSize);
// The version and date words of application index 0-18 (answers the date);
// 19 and no change for other indexes.
uint32_t GetBuiltinAppliVersion(int index, uint32_t* version, uint32_t* date);
uint32_t GetAddinAppliVersion(int index, uint32_t* version, uint32_t* date);
// Ends the running application and starts application index; answers 0.
int Glib_ApplicationExecute(int index);

// The launcher's icon-link table: 116 entries of a byte and two words.
struct IconLink {
    unsigned char id;
    uint16_t first;
    uint16_t second;
};
constexpr int kIconLinkCount = 116;
IconLink* SYS_IMENU_LINK();
void IconMenuInitQD();
// Makes the system data that is missing and initialises it: 0 or the
// first error.
int Glib_BMCSinit_AFTER();
// IconMenuInitQD, then Glib_BMCSinit_AFTER.
int Initialize_BOOT_MCSINIT();

// ---- identity (ModelTypeUSA and ModelTypeFR are in system/OsHooks.h) -------

struct SoftwareInfo {
    uint32_t code;
    char model[34];
    uint16_t numbers[2];
    uint16_t year;
    uint8_t month;
    uint8_t day;
    uint16_t flags;
    uint16_t reserved;
};
void QD_GetSoftwareInfo(SoftwareInfo* info);
int QD_GetHardwareInfo();
int GetPlatformType();
int IsMODELTYPE_ABStoOS_OK();
// Copies a NUL-ended string keeping two-byte characters whole; a lead byte
// that ends the string is dropped. Answers dst.
char* QDP_StringCopy(char* dst, const char* src);
