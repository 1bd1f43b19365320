// How the tutor asks the CAS anything. A worksheet line may come from a
// stored or imported worksheet, so its text never runs as a command:
// each side is parsed (not run) into a tree, refused when the text holds a
// store arrow, a statement separator or unbalanced brackets or when the
// tree holds anything but arithmetic, relations and elementary functions,
// and the request (solve, with, judge, simplify) is built around those
// trees before the whole is evaluated.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"

namespace VexoCas {

// False for a store arrow, a statement separator (":" or a line break) or
// brackets that do not pair up.
bool IsSafeText(const QDString& text);
// The text parsed without running anything. False (and out empty) when the
// text is refused; a text that does not parse gives true and an error
// expression, which prints as an empty text.
bool Parse(const QDString& text, QDExpression& out);
// A node of tag over copies of the operands, not evaluated; empty when an
// operand is empty.
QDExpression Node(uint8_t tag, std::initializer_list<const QDExpression*> operands);
QDExpression Symbol(char letter);
// The expression evaluated as the entry line would.
QDExpression Evaluated(const QDExpression& e);
// e with every "|"-separated part of condition applied by the CAS's
// with-operator, innermost first; false when a part is refused (e is then
// left as it was).
bool WithCondition(QDExpression& e, const QDString& condition);
// The linear text of an expression (empty for an empty or error one).
QDString Print(const QDExpression& e, int* code = nullptr);

} // namespace VexoCas
