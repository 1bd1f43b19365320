#include "mathedit/intermediate/InterMediateImplied.h"

#include <algorithm>
#include <cstring>

#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateTable.h"

namespace {

using uchar = unsigned char;

constexpr int kImiMemory = 4;

bool imiConstant(const ConvertBlock& b) {
    return b.kind == IM_KIND_CONSTANT && (b.code == 0xE401 || b.code == 0xE402 || b.code == 0xE403 || b.code == 0xE405);
}

bool imiName(const ConvertBlock& b) { return b.kind == IM_KIND_NAME && b.code != IM_CODE_GRAPH; }
bool imiGraph(const ConvertBlock& b) { return b.kind == IM_KIND_NAME && b.code == IM_CODE_GRAPH; }

// Function, system variable, one-character variable or graph function name.
bool imiWordValue(const ConvertBlock& b) {
    return b.kind == IM_KIND_FUNCTION || b.kind == IM_KIND_SYSVAR || b.kind == IM_KIND_ONECHAR || imiGraph(b);
}

bool imiStarts(const ConvertBlock& b, char c) { return b.sourceLength && b.source[0] == c; }

bool imiOpener(const ConvertBlock& b) {
    return b.kind == IM_KIND_SYMBOL &&
           (imiStarts(b, '#') || imiStarts(b, '(') || imiStarts(b, '[') || imiStarts(b, '{'));
}

bool imiValue(const ConvertBlock& b) {
    return b.kind == IM_KIND_NUMBER || imiName(b) || imiWordValue(b) || imiConstant(b) || imiOpener(b);
}

// Whether a block can have a multiplication written after it at all: most
// blocks of a line (an operator, a comma, an opening bracket, a function's
// name) cannot, and need no look at the block after them.
bool imiMayImply(const ConvertBlock& p) {
    if (p.code == IM_CODE_POSTFIX1 || p.code == IM_CODE_POSTFIX2)
        return true;
    switch (p.kind) {
    case IM_KIND_NUMBER:
    case IM_KIND_NAME:
    case IM_KIND_SYSVAR:
    case IM_KIND_ONECHAR:
    case IM_KIND_CONSTANT:
        return true;
    case IM_KIND_SYMBOL:
        if (!p.sourceLength)
            return false;
        switch (p.source[0]) {
        case '!':
        case '%':
        case ')':
        case '}':
        case ']':
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

bool imiImplied(const ConvertBlock& p, const ConvertBlock& c) {
    if (!imiMayImply(p))
        return false;
    const bool symbol = p.kind == IM_KIND_SYMBOL;
    if (p.kind == IM_KIND_NUMBER && (imiOpener(c) || imiConstant(c) || imiName(c) || imiWordValue(c)))
        return true;
    if (((symbol && (imiStarts(p, '!') || imiStarts(p, '%') || imiStarts(p, ')') || imiStarts(p, '}'))) ||
         imiConstant(p) || p.code == IM_CODE_POSTFIX1 || p.code == IM_CODE_POSTFIX2) &&
        imiValue(c))
        return true;
    if ((imiName(p) || p.kind == IM_KIND_SYSVAR || imiGraph(p)) &&
        ((c.kind == IM_KIND_SYMBOL && imiStarts(c, '{')) || imiConstant(c) || imiWordValue(c)))
        return true;
    if (p.kind == IM_KIND_ONECHAR &&
        ((c.kind == IM_KIND_SYMBOL && (imiStarts(c, '#') || imiStarts(c, '(') || imiStarts(c, '{'))) ||
         c.kind == IM_KIND_NUMBER || imiName(c) || imiWordValue(c) || imiConstant(c)))
        return true;
    const bool cOpens = c.kind == IM_KIND_SYMBOL && imiStarts(c, '(');
    if (p.kind == IM_KIND_SYSVAR && p.code != 0xE4D4 && p.code != 0xE4D5 && p.code != 0xE4D6 && cOpens)
        return true;
    const bool pCloses = symbol && imiStarts(p, ']');
    if (cOpens && pCloses)
        return true;
    // Two matrices side by side: "]]" then "[[".
    return pCloses && c.kind == IM_KIND_SYMBOL && imiStarts(c, '[') && c.source[1] == '[' && p.source[-1] == ']';
}

// Steps over a string starting at its opening quote; returns the position
// after its closing quote (or of the byte that ends the text).
const char* imiSkipString(const char* p) {
    ++p;
    while (*p && static_cast<uchar>(*p) != 0xFF && *p != 0x0D) {
        if (*p == '"')
            return p + 1;
        if (*p == '\\' && (p[1] == '\\' || p[1] == '"')) {
            p += 2;
            continue;
        }
        p += InterMediate_2Byte(p) && p[1] ? 2 : 1;
    }
    return p;
}

bool imiBlanksOnly(const char* from, const char* to) {
    for (; from < to; ++from)
        if (*from != ' ')
            return false;
    return true;
}

// The end of a comment that starts at p: the first 0x0D, ":" or 0xFF (a
// ":" of ":=" too, as the conversion reads it) or the zero byte.
const char* imiCommentEnd(const char* p) {
    while (*p && *p != 0x0D && *p != ':' && static_cast<uchar>(*p) != 0xFF)
        p += InterMediate_2Byte(p) && p[1] ? 2 : 1;
    return p;
}

// 0x0D, 0xFF or a ":" that does not begin ":=".
bool imiSeparator(const char* p) {
    const auto c = static_cast<uchar>(*p);
    return c == 0x0D || c == 0xFF || (c == ':' && p[1] != '=');
}

} // namespace

void InterMediate_MultiplyIn(const ConvertBlock* previous, ConvertBlock* current) {
    if (previous->kind == IM_KIND_NONE || current->kind == IM_KIND_BLANK)
        return;
    if (imiImplied(*previous, *current)) {
        current->prefixChar = '*';
        current->prefixCount = 1;
    }
    if (previous->kind == IM_KIND_ONECHAR && current->kind == IM_KIND_SYMBOL && current->sourceLength == 1 &&
        current->source[0] == '\'')
        current->kind = IM_KIND_ONECHAR;
}

uint32_t StoreSymbolMap::original(uint32_t position) const { return map(position, false); }

uint32_t StoreSymbolMap::statementStart(uint32_t position) const { return map(position, true); }

uint32_t StoreSymbolMap::map(uint32_t position, bool statement) const {
    for (auto it = edits_.rbegin(); it != edits_.rend(); ++it) {
        const Edit& e = *it;
        if (position < e.start || (statement && position == e.start))
            continue;
        const uint32_t rel = position - e.start;
        if (rel >= e.right + e.added + 2 + e.left)
            position -= e.added;
        else if (rel < e.right)
            position = e.start + e.left + 2 + rel;
        else if (rel < e.right + e.added)
            position = e.start + e.left + 2 + e.right;
        else if (rel < e.right + e.added + 2)
            position = e.start + e.left;
        else
            position = e.start + (rel - e.right - e.added - 2);
    }
    return position;
}

size_t InterMediate_StoreSymbolGrowth(const char* text) {
    size_t n = 0;
    for (const char* p = text; *p;) {
        if (*p == '"') {
            p = imiSkipString(p);
            continue;
        }
        n += *p == '(';
        p += InterMediate_2Byte(p) && p[1] ? 2 : 1;
    }
    return n;
}

int ConverttoStoreSymbol(char* text, size_t capacity, StoreSymbolMap* map) {
    if (!text)
        return 0;
    size_t length = std::strlen(text);
    char* statement = text;
    char* p = text;
    while (*p) {
        if (*p == '"') {
            p = const_cast<char*>(imiSkipString(p));
            continue;
        }
        // A comment holds no assignment: turning its text around would
        // make code of it.
        if (*p == '\'' && imiBlanksOnly(statement, p)) {
            p = const_cast<char*>(imiCommentEnd(p));
            if (*p)
                statement = ++p;
            continue;
        }
        if (imiSeparator(p)) {
            p += 1;
            statement = p;
            continue;
        }
        if (!(p[0] == ':' && p[1] == '=')) {
            p += InterMediate_2Byte(p) && p[1] ? 2 : 1;
            continue;
        }
        // statement .. p is the name; the value runs to the next 0x0D, ":"
        // or 0xFF.
        char* end = p + 2;
        int open = 0;
        while (*end && *end != 0x0D && *end != ':' && static_cast<uchar>(*end) != 0xFF) {
            if (*end == '"') {
                end = const_cast<char*>(imiSkipString(end));
                continue;
            }
            open += *end == '(';
            open -= *end == ')';
            end += InterMediate_2Byte(end) && end[1] ? 2 : 1;
        }
        const size_t k = open > 0 ? static_cast<size_t>(open) : 0;
        if (length + 1 + k > capacity)
            return kImiMemory;
        const size_t left = static_cast<size_t>(p - statement);
        const size_t right = static_cast<size_t>(end - (p + 2));
        std::memmove(end + k, end, static_cast<size_t>(text + length + 1 - end));
        std::rotate(statement, p + 2, end); // value, then name and ":="
        std::memmove(statement + right + k + 2, statement + right, left);
        std::memset(statement + right, ')', k);
        statement[right + k] = static_cast<char>(0xEE);
        statement[right + k + 1] = 0x0F;
        length += k;
        if (map)
            map->add({static_cast<uint32_t>(statement - text), static_cast<uint32_t>(left),
                      static_cast<uint32_t>(right), static_cast<uint32_t>(k)});
        // Search the rewritten statement again: its value may have ended at
        // the ":" of a further ":=".
        p = statement;
    }
    return 0;
}
