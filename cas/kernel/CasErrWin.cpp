#include "cas/kernel/CasErrWin.h"

#include <cstring>
#include <vector>

#include "cas/kernel/CasStrings.h"
#include "cas/kernel/ErrorFrames.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

constexpr int kCasErrMessageSize = 56;

} // namespace

int CasErrWin(int code) {
    if (code < 200) return ErrWin(code, 0);
    // The message goes through a buffer of the kernel's text size and is
    // cut to the window's 56 bytes, a 2-byte character kept whole.
    std::vector<char> full(CAS_CHAR_BUFFER_SIZE, 0);
    recall_error_msg(full.data(), code);
    char message[kCasErrMessageSize];
    int n = 0;
    while (full[n]) {
        const int width = static_cast<unsigned char>(full[n]) >= 0xE0 && full[n + 1] ? 2 : 1;
        if (n + width > kCasErrMessageSize - 1) break;
        n += width;
    }
    std::memcpy(message, full.data(), static_cast<size_t>(n));
    message[n] = 0;
    const char* text = message;
    if (const char* colon = std::strchr(message, ':')) {
        text = colon + 1;
        if (*text == ' ') ++text;
    }
    return ErrorWindow(GetLang(340), text, true);
}

int ConfirmDeleteWin() { return ConfirmationWindow(GetLang(160), GetLang(161)); }
