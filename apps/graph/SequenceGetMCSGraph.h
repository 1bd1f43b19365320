// The sequence functions of a sequence sheet as the graph engine and the
// tables read them: the formula record of the kind in "system" and the
// function's selection byte in the list "Sequence".
#pragma once

// Sequence function n (1-3) of kind 3136-3140: 1 when its formula record
// exists, with text pointing at the record's text in main memory (valid
// until main memory next changes) and selected receiving the selection
// byte of the kind (of element n of "Sequence"); 0 with a null text and selection 0 otherwise. A record whose text
// has no end within it counts as missing.
int SequenceGetMCSGraph(int n, char** text, int* selected, int kind);
// Element k (0-based) of the list "Sequence" as a signed byte; 0 when it
// cannot be read. Element 0 tells whether the explicit sheet is current.
int SequenceListByte(int k);
