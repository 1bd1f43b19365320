// Calculator text (the CAS's linear syntax as the result printer writes it)
// turned into a 2D math-object tree: the text is read by the CAS parser in
// display mode, which keeps the written structure, and the tree becomes math
// objects (ExpressionToMathObject.h). Also the dummy-symbol swap of the graph
// variables used by the geometry and graph objects.
#pragma once

#include "mathedit/CLinearMathObject.h"

class QDString;
struct alg_expr_node;

// The math objects of text. display2D prints reals with all 15 digits for
// the call; reportErrors shows a parse error in the CAS error window;
// prepareModes re-initialises the CAS modes before parsing. *errorPosition
// (when given) receives the parse position of an error (0 for none),
// *errorCode the outcome: 0 converted (or an error already reported), 1 an
// empty text or an error text shown as text, else the parse error.
CLinearMathObject QDString_to_LinearMathObject(const QDString& text, bool display2D, bool reportErrors,
                                               bool prepareModes, int* errorPosition, int* errorCode);
CLinearMathObject QDString_to_LinearMathObject(const QDString& text, bool display2D, bool reportErrors,
                                               bool prepareModes);
// The same with the CAS held in exact calculation mode for the call.
CLinearMathObject QDString_to_CalcModeLinearMathObject(const QDString& text, bool display2D, bool reportErrors,
                                                       bool prepareModes, int* errorPosition, int* errorCode);
CLinearMathObject QDString_to_CalcModeLinearMathObject(const QDString& text, bool display2D, bool reportErrors,
                                                       bool prepareModes);

// The display parse of text as a tree from malloc (free with extern_delete),
// or null for an empty text, an error text or a text that does not parse.
alg_expr_node* display_parse(const QDString& text, bool display2D);

// 1 when text starts with the system's error heading ("ERROR:" in the
// current language) and is longer than 4 characters.
bool IsSystemErrorText(const QDString& text);
// 7 when text starts with a definition prefix ("Define" and a blank, in any
// case), else 0.
int DefinitionPrefixLength(const QDString& text);

// Renames x, y, t, r and theta to the internal dummy symbols and back, in
// place; returns the tree.
alg_expr_node* swap_in_dummyvars(alg_expr_node* tree);
alg_expr_node* swap_in_realvars(alg_expr_node* tree);
