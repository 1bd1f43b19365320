// What a curve pass keeps per curve from the CAS: the converted expression
// and the places where the function breaks: its discontinuities (a
// periodic family when they hold an arbitrary integer) and the jumps of its
// integer-part functions. Freed on every exit by the destructor.
#pragma once

#include <memory>

#include "numbers/obcd.h"

struct alg_expr_node;
class GraphDiscontinuities;
class GraphFunction;

class GraphCurveTrees {
public:
    GraphCurveTrees();
    ~GraphCurveTrees();
    GraphCurveTrees(const GraphCurveTrees&) = delete;
    GraphCurveTrees& operator=(const GraphCurveTrees&) = delete;

    // Converts text for element (1-based) of a list item with count
    // elements: a list of 6 or more (split) is converted element by element,
    // a shorter one whole and the element picked at each evaluation. With
    // findBreaks the discontinuities and jumps in variable var are asked
    // for. 0 or the conversion's error.
    int Open(const char* text, int count, int element, bool split, const char* var, bool findBreaks);
    void Close();

    // A discontinuity or a jump of the curve lies between a and b.
    bool DiscontinuityBetween(const obcd& a, const obcd& b) const;
    bool JumpBetween(const obcd& a, const obcd& b) const;

    unsigned char* flat = nullptr;
    alg_expr_node* discontinuities = nullptr;
    alg_expr_node* jumps = nullptr;
    bool periodic = false;
    // The list index to evaluate with (0: the expression is one value).
    int listIndex = 0;
    const char* variable = "x";

private:
    // The discontinuities prepared for the pass's many questions.
    mutable std::unique_ptr<GraphDiscontinuities> prepared;
};
