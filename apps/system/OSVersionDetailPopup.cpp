#include "apps/system/OSVersionDetailPopup.h"

#include <cstdio>

#include "apps/system/AppList.h"
#include "system/Messages.h"
#include "toolkit/widgets/KitMessageWindow.h"

unsigned short OSVersionDetailPopup() {
    SoftwareInfo info;
    QD_GetSoftwareInfo(&info);
    char text[96];
    std::snprintf(text, sizeof text, "%s\rOS %02u.%02u.%04X", info.model, static_cast<unsigned>(info.numbers[0]),
                  static_cast<unsigned>(info.numbers[1]), static_cast<unsigned>(info.flags));
    KitMessageWindow box(GetLang(496), nullptr, text, 0x22, 0, nullptr, 0, MessageWindowPlain);
    return box.Execute();
}
