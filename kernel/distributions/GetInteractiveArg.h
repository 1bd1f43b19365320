// The input arguments of the distribution commands as the statistics
// argument table lists them: their names and help texts, for the argument
// popups of other applications.
#pragma once

// For the item ids 637-657 and 673-677 of the distribution commands: the
// name (help 0) or help text (help 1) of the n-th input argument; null past
// the last argument and for any other id.
const char* GetInteractiveArg(int itemId, int n, int help);

