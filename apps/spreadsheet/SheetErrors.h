// The sheet's error codes and messages, and the window that shows them.
// Errors are told from results by IsErrorExpression (SheetFunctions.h).
#pragma once

// The CAS code of the break.
constexpr int kSheetBreakCode = 1;
constexpr int kSheetCircularCode = 75;
constexpr int kSheetInvalidReferenceCode = 33;
// The sheet's own messages.
constexpr int kMsgSheetErr = 1457;                // "#ERR"
constexpr int kMsgSheetRef = 1458;                // "#REF"
constexpr int kMsgDataOutsideRange = 1504;        // "Data outside range"
constexpr int kMsgCannotAddRowOrColumn = 1505;
constexpr int kMsgReferenceOnlyInFormula = 2157;  // "Cell Reference Only Allowed In Formula"

// The sheet's error display: CAS codes (up to 500) through the CAS error
// window, the sheet's own message numbers as "ERROR!" with the message.
// Answers the window's result.
int SSErrWin(int code);
