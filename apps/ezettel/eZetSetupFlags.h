// The set-up flags a worksheet carries: flags 0-39 (the image of "StupFLG1"
// in "system") and the financial format. Writing a worksheet takes the
// calculator's current flags; reading one makes its flags the calculator's.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"
#include "system/FinancialFormat.h"

class QDReadFile;
class QDWriteFile;

// The upgrade of set-up flags written by an older system lives with the
// system data registry in the launcher, which fills this when the program
// loads; left empty, old flags are taken as they are.
struct EZettelSetupHooks {
    void (*VerifySetupFlagDefaults)(obcd version) = nullptr;
};
EZettelSetupHooks& ezettelSetupHooks();

class eZetSetupFlags {
public:
    static constexpr int kFlagBytes = 40;
    static constexpr uint16_t kVersion = 20;
    // Flags of a version up to this one lack the later flags' defaults.
    static constexpr uint16_t kOldVersion = 3;

    eZetSetupFlags();
    eZetSetupFlags(const eZetSetupFlags& other);
    eZetSetupFlags& operator=(const eZetSetupFlags& other);

    // The calculator's flags and financial format into this; the status.
    int ReadFromMCS();
    // This into the calculator's; the status.
    int WriteToMCS();
    // Only the basic formats (flags 0-5, 32, 34-37) and the financial format.
    int WriteBasicToMCS();

    // The record (status, version, 40 flags, financial format) after
    // taking the calculator's current flags; the stream's error.
    int Write(QDWriteFile& file);
    // The record, then the flags become the calculator's; an error number.
    int Read(QDReadFile& file);
    // The form of older worksheets: status and the 40 flags only.
    int ReadOld(QDReadFile& file);

    FinancialFormat financial;
    unsigned char flags[kFlagBytes] = {};
    uint16_t version = kVersion;
    uint16_t status = 0;

private:
    int storeFlags(const unsigned char* bytes);
};
