// How the sheet tells errors from results, and shows its errors: an error
// node whose code stands for a result (Undefined, TRUE, ...) is a value;
// any other is an error, shown as "#REF", "#ERR" or "Break" in the cell.
#pragma once

struct alg_expr_node;

// The CAS code of the break.
constexpr int kSheetBreakCode = 1;
constexpr int kSheetCircularCode = 75;
constexpr int kSheetInvalidReferenceCode = 33;
// "Invalid Dimension": a command that needs one block got two markings.
constexpr int kSheetInvalidDimension = 9;
// The sheet's own messages.
constexpr int kMsgSheetErr = 1457;                // "#ERR"
constexpr int kMsgSheetRef = 1458;                // "#REF"
constexpr int kMsgDataOutsideRange = 1504;        // "Data outside range"
constexpr int kMsgCannotAddRowOrColumn = 1505;
constexpr int kMsgReferenceOnlyInFormula = 2157;  // "Cell Reference Only Allowed In Formula"

// For an error node, its first code unless that is a result; else 0.
int IsErrorExpression(const alg_expr_node* tree);
// The error node holds the break error.
bool IsBreakExpression(const alg_expr_node* tree);
// The sheet's error display: CAS codes (up to 500) through the CAS error
// window, the sheet's own message numbers as "ERROR!" with the message.
// Answers the window's result.
int SSErrWin(int code);
// "ERROR!": the range is too large for the command, with the limit.
void CellRangeTooLargePopup();
