#include "apps/system/OSVersionDetailPopup.h"

#include <cstdio>

#include "apps/system/AppList.h"
#include "runtime/EndingScreen.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace version_popups {

// The template's digits: "0" plus the value, plus 39 for 10-15 ("a"-"f").
char digit(unsigned v) { return static_cast<char>('0' + v + (v > 9 ? 39 : 0)); }

void okButton(KitWindow* dialog) {
    const KitRect& c = dialog->clientRect;
    const short left = static_cast<short>(c.left + c.Width() / 2 - 48);
    const short top = static_cast<short>(c.bottom - 40);
    dialog->Add(new KitTextButton(KitRect(left, top, static_cast<short>(left + 97), static_cast<short>(top + 34)),
                                  GetLangText(93), 1002, 0x8080, 0xFFFF),
                0);
}

unsigned char gPictureBits[kModulePictureBytes];

// The width argument of a prompt as wide as the client area: the prompt's
// right edge is its left edge plus the width, so a whole 314-pixel client
// takes 313 (314 put the last column outside the dialog).
short clientWide(const KitRect& c) { return static_cast<short>(c.right - c.left); }

} // namespace version_popups

using version_popups::digit;
using version_popups::clientWide;
using version_popups::okButton;
using version_popups::gPictureBits;

std::string OSVersionText(uint16_t major, uint16_t minor, uint16_t flags, uint16_t reserved) {
    char t[] = " 00.00.0000.0000";
    t[1] = digit(major / 10);
    t[2] = digit(major % 10);
    t[4] = digit(minor / 10);
    t[5] = digit(minor % 10);
    for (int i = 0; i < 4; ++i) {
        t[7 + i] = digit((flags >> (12 - 4 * i)) & 0xF);
        t[12 + i] = digit((reserved >> (12 - 4 * i)) & 0xF);
    }
    return std::string(GetLangText(496)) + t;
}

OSVersionDetailPopup::OSVersionDetailPopup() : QDDialog(1, 0, GetLangText(496), nullptr, 0, KeypadLeave) {
    SoftwareInfo info{};
    QD_GetSoftwareInfo(&info);
    info.model[sizeof info.model - 1] = 0;
    modelText = info.model;
    versionText = OSVersionText(info.numbers[0], info.numbers[1], info.flags, info.reserved);
    const KitRect& c = clientRect;
    Add(new KitPrompt(c.left, static_cast<short>(c.top + 100), clientWide(c), modelText.c_str(), 0, 24705,
                      KitTextThing::GetBasicFont()),
        0);
    Add(new KitPrompt(c.left, static_cast<short>(c.top + 140), clientWide(c), versionText.c_str(), 0, 24705,
                      KitTextThing::GetBasicFont()),
        0);
    okButton(this);
}

unsigned short RunOSVersionDetailPopup() {
    SmartKitWindow popup(new OSVersionDetailPopup());
    return popup.DoModal();
}

KitBitmap VersionDetailPopup::sharedPicture;

VersionDetailPopup::VersionDetailPopup(const char*, const _ModuleInf* module, const unsigned char* picture,
                                       const char* title)
    : QDDialog(1, 0, GetLangText(496), nullptr, 0, KeypadLeave) {
    const KitRect& c = clientRect;
    if (picture) {
        sharedPicture.data = gPictureBits;
        BitmapToKitBitmap(&sharedPicture, picture, 0);
        if (sharedPicture.width == kModulePictureWidth && sharedPicture.height == kModulePictureHeight) {
            const short left = static_cast<short>(c.left + (c.Width() - kModulePictureWidth) / 2);
            KitRect r(left, static_cast<short>(c.top + 10), static_cast<short>(left + kModulePictureWidth),
                      static_cast<short>(c.top + 10 + kModulePictureHeight));
            Add(new KitBitmapButton(r, &sharedPicture, 0, 1, KitBitmapButton::TypeBitmapButton, 1), 0);
        }
    }
    const char* name = title ? title : (module ? GetLangText(module->nameMessage) : "");
    auto* bold = new KitPrompt(c.left, static_cast<short>(c.top + 100), clientWide(c), name, 0, 16513, KitTextThing::GetBoldFont());
    Add(bold, 0);
    const unsigned major = module ? module->version & 0xFFFF : 0, minor = module ? module->version >> 16 : 0;
    char numbers[16];
    std::snprintf(numbers, sizeof numbers, " %02u.%02u", major % 100, minor % 100);
    versionText = std::string(GetLangText(496)) + numbers;
    Add(new KitPrompt(c.left, static_cast<short>(c.top + 140), clientWide(c), versionText.c_str(), 0, 24705,
                      KitTextThing::GetBasicFont()),
        0);
    okButton(this);
}
