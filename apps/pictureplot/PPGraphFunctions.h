// The picture plot's graph functions py1..py5: user functions of x in
// "system" named "py" and the number, each with the graph-type record
// (code 3232, drawn or not, colour) that the graph engine keeps for its own
// functions. The Graph Editor edits them and the graph window draws the
// ones that are checked.
#pragma once

#include "apps/graph/GraphFunctionRecords.h"
#include "core/QDString.h"

class gobject;
class gfunction;

namespace ppgraph {
constexpr int kFunctions = 5;
// The graph-type code of the five records.
constexpr short kGraphCode = GRAPH_TYPE_PICTURE_PLOT;
} // namespace ppgraph

// The default colour of entry i mod 5: 0x633F, 0xF986, 0x0660, 0xF99B,
// 0x0000.
unsigned short DefaultColor(int i);

// Function n (1..5): true with its intermediate code (inside main memory,
// valid until main memory changes) and its record; the colour is n's
// default one unless the record is of the current layout. false with a
// cleared record in n's default colour. second is always null.
bool PPGetMCSGraph(int n, unsigned char*& text, unsigned char*& second, _GRAPHTYPE& type);

// Stores text (plain calculator text) as function n with the record;
// answers the conversion's error number. The old function goes first.
int PPStoreMCSGraph(int n, const char* text, const _GRAPHTYPE& type);

// Function n's stored colour becomes colour, its text and check kept;
// answers the store's error (0 also when n is not stored).
int PPStoreGraphColour(int n, unsigned short colour);

// Function objects of a type (17 is the only one made): from a text parsed
// but not evaluated, as a copy of another's text, and with a new text.
gfunction* PPCreateGFunction(int type, QDString* text);
gobject* PPCopyGFunction(gobject* source);
gobject* PPChangeGFunctionType(gobject* source, int type);
gobject* PPChangeGFunctionEquation(gobject* source, const QDString& text, int index);
