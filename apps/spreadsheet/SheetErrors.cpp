#include "apps/spreadsheet/SheetErrors.h"

#include "cas/kernel/CasErrWin.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

constexpr int kLargestCasCode = 500;
constexpr int kMsgErrorTitle = 340;

} // namespace

int SSErrWin(int code) {
    if (code <= kLargestCasCode) return CasErrWin(code);
    return ErrorWindow(GetLangText(kMsgErrorTitle), GetLangText(code), true);
}
