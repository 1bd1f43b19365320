// Normalising the linear text of a math object before it is pasted as text.
#pragma once

class QDString;

// True when the text was replaced by its normal printed form; false leaves
// it as it was.
bool CleanupMathString(QDString& text);
