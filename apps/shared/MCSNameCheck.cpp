#include "apps/shared/MCSNameCheck.h"

#include <cstring>
#include <string>

#include "core/storage/ClibFolders.h"
#include "system/Messages.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace {
constexpr int kInvalidName = 399;
constexpr int kNameTooLong = 398;
constexpr int kReservedName = 361;
constexpr unsigned short kOkOnly = 0x22;
} // namespace

int MCSNameCheckReason(int error) {
    if (error == 39) return kNameTooLong;
    if (error == 38) return kInvalidName;
    return kReservedName;
}

int MCSNameCheck(const char* name) {
    // The check may rewrite the name into its stored form: it gets a copy
    // with room for that.
    std::string copy(name ? name : "");
    copy.resize(std::max<size_t>(copy.size() + 1, 16), '\0');
    const int error = ClibMCSNameChk(copy.data());
    if (!error) return 0;
    KitMessageWindow box(GetLang(kInvalidName), name ? name : "", GetLang(MCSNameCheckReason(error)), kOkOnly, 0,
                         nullptr, 0, MessageWindowPlain);
    box.Execute();
    return 1;
}
