// Clearing the user's value variables (numbers, expressions, lists,
// matrices and the like) from every folder, leaving programs, functions,
// documents and the system's own records.
#pragma once

// Asks first; true when it cleared.
bool ClearAllVariablesPopup();
// Clears without asking.
void ClearAllVariables();
