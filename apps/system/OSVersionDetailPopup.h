// The version popups: the model and the operating-system version as text
// (OSVersionDetailPopup), and one module's name, picture and version
// (VersionDetailPopup).
#pragma once

#include <cstdint>
#include <string>

#include "core/KitBitmap.h"
#include "mathedit/windows/QDDialog.h"

// "Version 02.01.6000.0000": major and minor as two decimal digits, the
// flags and reserved words as four lower-case hexadecimal digits.
std::string OSVersionText(uint16_t major, uint16_t minor, uint16_t flags, uint16_t reserved);

class OSVersionDetailPopup : public QDDialog {
public:
    OSVersionDetailPopup();
    std::string modelText;
    std::string versionText;
};

// Runs the popup modally; answers the button that closed it.
unsigned short RunOSVersionDetailPopup();

struct _ModuleInf {
    int32_t nameMessage;
    // Major number in the low 16 bits, minor in the high 16 bits.
    uint32_t version;
};

class VersionDetailPopup : public QDDialog {
public:
    // name is not used; without a title text the module's name is shown.
    VersionDetailPopup(const char* name, const _ModuleInf* module, const unsigned char* picture, const char* title);
    std::string versionText;

    static KitBitmap sharedPicture;
};
