/*
 * Builds a modal warning box with OK and Cancel around the update question and returns the box's
 * own answer; it starts no update itself.
 */
#include "apps/launcher/LinkOSUpdatePopup.h"

#include "apps/launcher/IconArt.h"
#include "system/Messages.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace {
constexpr int kWarningTitle = 450;
constexpr int kOSUpdate = 950;
constexpr int kUpdateQuestion = 956;
constexpr unsigned short kOkCancel = 0x422;
} // namespace

int LinkOSUpdatePopup() {
    KitMessageWindow box(GetLang(kWarningTitle), GetLang(kOSUpdate), GetLang(kUpdateQuestion), kOkCancel, 0,
                         WarningSignImage(), 0, MessageWindowPlain);
    return box.Execute();
}
