/*
 * Sorts error nodes into real errors and results, and opens the error windows for the sheet's
 * commands.
 */
#include "apps/spreadsheet/SheetErrors.h"

#include "apps/spreadsheet/SheetFunctions.h"
#include "cas/kernel/CasErrWin.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

#include <string>

namespace {

constexpr int kLargestCasCode = 500;
constexpr int kMsgErrorTitle = 340;
constexpr int kMsgRangeTooLarge = 1452, kMsgRangeLimit = 1453;

} // namespace

int IsErrorExpression(const alg_expr_node* t) {
    // An error node without a code operand answers 0, just as a plain value does.
    if (!t || t->tag != TAG_ERROR || !t->count || !t->first) return 0;
    const int code = alg_error_code_of(t->first);
    return IsCriticalError(code) ? code : 0;
}

bool IsBreakExpression(const alg_expr_node* t) {
    return t && t->tag == TAG_ERROR && alg_contains_error_number(t, kSheetBreakCode);
}

int SSErrWin(int code) {
    // Code 500 still goes to the CAS window; from 501 on the code is itself a message number, so
    // 1458 shows that message's text.
    if (code <= kLargestCasCode) return CasErrWin(code);
    return ErrorWindow(GetLangText(kMsgErrorTitle), GetLangText(code), true);
}

void CellRangeTooLargePopup() {
    std::string text = GetLangText(kMsgRangeTooLarge);
    text += "\r";
    text += GetLangText(kMsgRangeLimit);
    ErrorWindow(GetLangText(kMsgErrorTitle), text.c_str(), true);
}
