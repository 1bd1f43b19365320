// What the conversion adds to the typed text: products that are only
// implied, and assignments name:=value turned into value{store}name with
// their open brackets closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mathedit/intermediate/InterMediateBlock.h"

// Sets the prefix "*" on the current block when a product is implied
// between it and the previous block; an apostrophe after a one-character
// variable becomes a one-character variable itself.
void InterMediate_MultiplyIn(const ConvertBlock* previous, ConvertBlock* current);

// Where the rewritten statements lie, to give positions in the rewritten
// text back as positions in the typed text.
class StoreSymbolMap {
public:
    // One rewrite, in offsets of the text as it was before it.
    struct Edit {
        uint32_t start; // statement start
        uint32_t left;  // bytes of the name part
        uint32_t right; // bytes of the value part
        uint32_t added; // ")" added
    };
    void clear() { edits_.clear(); }
    void add(const Edit& e) { edits_.push_back(e); }
    // The typed-text offset of a rewritten-text offset.
    uint32_t original(uint32_t position) const;
    // The same for the start of a statement: a rewritten statement's start
    // is its typed start.
    uint32_t statementStart(uint32_t position) const;
    const std::vector<Edit>& edits() const { return edits_; }

private:
    uint32_t map(uint32_t position, bool statement) const;
    std::vector<Edit> edits_;
};

// Rewrites every assignment name:=value of the zero-ended text, in place,
// as value, one ")" per "(" left open in it, the store arrow, name.
// Statements end at 0x0D, ":" and 0xFF; ":=" inside strings and comments is
// left alone (a comment ends at its first ":"). capacity is
// the room of the text buffer terminator included: 0, or 4 when a rewrite
// would not fit (the statements rewritten so far stay rewritten).
int ConverttoStoreSymbol(char* text, size_t capacity, StoreSymbolMap* map = nullptr);

// Number of ")" that rewriting the text can add at most: its "(" outside
// strings.
size_t InterMediate_StoreSymbolGrowth(const char* text);
