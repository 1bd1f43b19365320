// Normalising the linear text of a math object before it is pasted or
// copied as text: the text is read by the display parse and printed again
// in the natural-input form.
#pragma once

class QDString;

// True when the text parsed and was replaced by its printed form; false
// leaves it as it was (it did not parse, or printing it failed).
bool CleanupMathString(QDString& text);
