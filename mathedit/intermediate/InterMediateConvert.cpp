#include "mathedit/intermediate/InterMediateConvert.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>

#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateControl.h"
#include "mathedit/intermediate/InterMediateImplied.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateSyntax.h"
#include "mathedit/intermediate/InterMediateTable.h"

namespace {

using uchar = unsigned char;

constexpr int kImvSyntax = 2;
constexpr int kImvMemory = 4;
constexpr int kImvExponent = 34;
constexpr int kImvInvalid = 37;
constexpr int kImvString = 40;
constexpr int kImvOutside = 41;
constexpr int kImvTooLong = 110;

bool imvLead(uchar c) { return c >= 0x80 && c <= 0xFE; }
bool imvDigit(uchar c) { return c >= '0' && c <= '9'; }

unsigned char imvKindOf(uint16_t code, const InterMediateWord* w) {
    switch (InterMediate_CommandType(code)) {
    case IM_CLASS_OPERATOR:
        return IM_KIND_OPERATOR;
    case IM_CLASS_FUNCTION:
        return IM_KIND_FUNCTION;
    case IM_CLASS_CONSTANT:
        return IM_KIND_CONSTANT;
    case IM_CLASS_SYSVAR:
        return IM_KIND_SYSVAR;
    case IM_CLASS_COMMAND:
        return w && w->keyword ? IM_KIND_KEYWORD : IM_KIND_COMMAND;
    default:
        return IM_KIND_NAME;
    }
}

// A reserved word: the block writes its code.
void imvReserved(ConvertBlock* b, int code, int slot) {
    b->code = static_cast<uint16_t>(code);
    b->tableSlot = slot;
    const InterMediateWord* w = slot >= 0 ? &InterMediate_list[static_cast<size_t>(slot)] : nullptr;
    b->kind = imvKindOf(b->code, w);
    if (b->kind == IM_KIND_NAME)
        return;
    char* end = InterMediate_ShortToChar(b->converted, b->code);
    *end = 0;
    b->writtenLength = static_cast<uint32_t>(end - b->converted);
}

// A character inside a string or comment; 0 with its length, or the error.
int imvTextChar(const uchar* p, uint32_t* n, int endError) {
    if (InterMediate_InvalidCheck(reinterpret_cast<const char*>(p)))
        return kImvInvalid;
    if (imvLead(p[0])) {
        if (!p[1])
            return endError;
        *n = 2;
    } else {
        *n = 1;
    }
    return 0;
}

bool imvAngle(const uchar* s) { return s[0] == 0xEE && s[1] == 0x0B; }

// Whether a block ends a value, so that ∠ after it is the infix r∠θ.
bool imvEndsValue(const ConvertBlock& b) {
    switch (b.kind) {
    case IM_KIND_NUMBER: case IM_KIND_NAME: case IM_KIND_ONECHAR: case IM_KIND_SYSVAR: case IM_KIND_CONSTANT:
        return true;
    case IM_KIND_SYMBOL: {
        const char c = b.sourceLength ? b.source[0] : 0;
        return c == ')' || c == ']' || c == '}' || c == '!' || c == '%';
    }
    default:
        return b.code == IM_CODE_POSTFIX1 || b.code == IM_CODE_POSTFIX2;
    }
}

int imvReadWord(const char* source, const ConvertBlock* previous, ConvertBlock* cur) {
    const auto* s = reinterpret_cast<const uchar*>(source);
    const bool picture = previous->code == IM_CODE_RCLPICT || previous->code == IM_CODE_STOPICT ||
                         previous->code == IM_CODE_SETBG;
    uint32_t i = 0;
    while (!InterMediate_TermCheck_core(source + i, picture ? 1 : 0)) {
        if (i > 0 && imvAngle(s + i))
            break; // x∠θ: the name ends before ∠
        if (InterMediate_InvalidCheck(source + i) || (imvLead(s[i]) && !s[i + 1]))
            return kImvInvalid;
        i += imvLead(s[i]) ? 2 : 1;
    }
    cur->sourceLength = i;
    int slot = -1;
    const int code = InterMediate_ReservedCheck(source, static_cast<int>(i), &slot);
    if (code == IM_CODE_GRAPH) {
        cur->kind = IM_KIND_NAME;
        cur->code = IM_CODE_GRAPH;
        InterMediate_ConvGraphExp(source, cur->converted, static_cast<int>(i));
        cur->writtenLength = i;
        return 0;
    }
    if (code == 0) {
        cur->kind = IM_KIND_NAME;
        return picture ? 0 : InterMediate_VariableCheck(source, static_cast<int>(i), nullptr);
    }
    imvReserved(cur, code, slot);
    return 0;
}

// The string and comment readers stay out of line: inlined into the block
// reader, they would make its every block save and restore their registers.
[[gnu::noinline]] int imvReadString(const uchar* s, ConvertBlock* cur) {
    uint32_t i = 1;
    for (;;) {
        const uchar c = s[i];
        if (c == '"') {
            ++i;
            break;
        }
        if (c == 0 || c == 0x0D || c == 0xFF)
            return kImvString;
        if (c == '\\' && (s[i + 1] == '\\' || s[i + 1] == '"')) {
            i += 2;
            continue;
        }
        uint32_t n = 0;
        if (int e = imvTextChar(s + i, &n, kImvString))
            return e;
        i += n;
    }
    cur->kind = IM_KIND_SYMBOL;
    cur->sourceLength = i;
    return 0;
}

[[gnu::noinline]] int imvReadComment(const uchar* s, ConvertBlock* cur) {
    uint32_t i = 1;
    while (s[i] && s[i] != 0x0D && s[i] != ':' && s[i] != 0xFF) {
        uint32_t n = 0;
        if (int e = imvTextChar(s + i, &n, kImvInvalid))
            return e;
        i += n;
    }
    cur->kind = IM_KIND_SYMBOL;
    cur->sourceLength = i;
    return 0;
}

void imvReadCharacter(const char* source, ConvertBlock* cur) {
    const auto* s = reinterpret_cast<const uchar*>(source);
    const uint32_t n = imvLead(s[0]) && s[1] ? 2 : 1;
    cur->sourceLength = n;
    cur->kind = IM_KIND_SYMBOL;
    if (n == 2 && InterMediate_OneCharVarCheck(source)) {
        cur->kind = IM_KIND_ONECHAR;
        if (s[0] != 0xEE) {
            InterMediate_OneCharVarConvert(source, cur->converted);
            cur->writtenLength = 1;
        }
        return;
    }
    if (n == 2 && s[0] == 0xEE && (s[1] == 0x10 || s[1] == 0x92 || s[1] == 0x15)) {
        cur->converted[0] = s[1] == 0x15 ? '/' : '*';
        cur->writtenLength = 1;
        return;
    }
    int slot = -1;
    const int code = InterMediate_ReservedCheck(source, static_cast<int>(n), &slot);
    if (code > IM_CODE_GRAPH)
        imvReserved(cur, code, slot);
}

// The commas and numbers from source (a comma after a number) up to the
// first byte that is no digit, '.' or ',', taken at once: between a number
// and a comma, or two commas, no syntax, name or bracket rule can fail and
// no product is implied, each block is written as typed, and only the
// commas count, all at the one bracket depth of the run. previous and
// current end as the block by block walk leaves them. Returns the run's
// length, 0 for none or for a run that would not fit (the walk then
// reports where the output ends).
uint32_t imvNumberRun(const char* source, InterMediateOutput* out, ConvertCheckState* check,
                      ConvertBlock* previous, ConvertBlock* current) {
    const auto* s = reinterpret_cast<const uchar*>(source);
    if (s[0] != ',')
        return 0;
    // 1 a number's byte, 2 a comma, 0 the end of the run.
    static constexpr std::array<uchar, 256> kinds = [] {
        std::array<uchar, 256> k{};
        for (int c = '0'; c <= '9'; ++c)
            k[static_cast<size_t>(c)] = 1;
        k['.'] = 1;
        k[','] = 2;
        return k;
    }();
    uint32_t i = 0;
    uint32_t commas = 0;
    uint32_t blocks = 0;
    uint32_t last = 0;   // start of the run's last block
    uint32_t before = 0; // and of the one before it
    for (uchar k; (k = kinds[s[i]]) != 0;) {
        before = last;
        last = i;
        ++blocks;
        ++i;
        if (k == 2)
            ++commas;
        else
            while (kinds[s[i]] == 1)
                ++i;
    }
    if (!out->put(source, i))
        return 0;
    const uint32_t fd = check->functionDepth;
    if (fd > 0 && check->bracketDepth == check->functionBracketDepth[fd] + 1)
        check->commaCount[fd] += commas;
    else if (fd == 0 && check->bracketDepth == 0)
        check->commaCount[0] += commas;
    const auto block = [source](ConvertBlock* b, uint32_t start, uint32_t end) {
        *b = ConvertBlock{};
        b->source = source + start;
        b->kind = source[start] == ',' ? IM_KIND_SYMBOL : IM_KIND_NUMBER;
        b->sourceLength = end - start;
    };
    if (blocks > 1)
        block(previous, before, last);
    else
        *previous = *current;
    block(current, last, i);
    return i;
}

// Up to four bytes of a block, copied by hand: a call of memcpy costs more
// than they do.
void imvCopyFew(char* to, const char* bytes, uint32_t n) {
    switch (n) {
    case 4: to[3] = bytes[3]; [[fallthrough]];
    case 3: to[2] = bytes[2]; [[fallthrough]];
    case 2: to[1] = bytes[1]; [[fallthrough]];
    case 1: to[0] = bytes[0]; [[fallthrough]];
    default: break;
    }
}

// The write of the common block (no prefix, no statement end, no exponent
// or control word, a few bytes with room for them) without the call of
// InterMediate_WriteBlock, which writes every other block; false when the
// block is left to it.
bool imvWriteQuick(InterMediateOutput* out, const ConvertBlock& b) {
    if (b.prefixChar || b.kind == IM_KIND_END || b.code == IM_CODE_EXPONENT || InterMediate_IsControlWord(b.code))
        return false;
    const char* bytes = b.writtenLength ? b.converted : b.source;
    const uint32_t n = b.writtenLength ? b.writtenLength : b.sourceLength;
    if (n > 4 || static_cast<uint64_t>(out->length) + n > out->size)
        return false;
    imvCopyFew(out->data + out->length, bytes, n);
    out->length += n;
    return true;
}

int imvConvertStatement(const char** source, InterMediateOutput* out, int* errorPosition, int mode, int* endFlag,
                        ProgramStructureState* st, InterMediateWalk walk) {
    ConvertBlock previous, current;
    ConvertCheckState check;
    InterMediate_ClearCheckState(&check);
    uint16_t lastControl = 0;
    bool labelTaken = false;
    bool grouping = false;
    const char* arrowEnd = nullptr;
    // The syntax classes of the two blocks, each found once: the current
    // block's class is the previous one's in the next round.
    int previousPattern = IM_SYNTAX_OTHER;
    int currentPattern = IM_SYNTAX_OTHER;
    out->length = 0;
    for (;;) {
        // As the read does: a block that is neither empty nor blank becomes
        // the previous one.
        const bool advances = current.kind != IM_KIND_NONE && current.kind != IM_KIND_BLANK;
        if (int e = InterMediate_ReadBlock(*source, &previous, &current))
            return e;
        if (advances)
            previousPattern = currentPattern;
        int e = InterMediate_SyntaxErrCheck(&previous, &current, previousPattern, &currentPattern);
        if (!e && InterMediate_StrErrCheckApplies(&previous, &current))
            e = InterMediate_StrErrCheck(&previous, &current);
        if (!e && IM_InterMediate_PareAndArgCheckApplies(&current))
            e = IM_InterMediate_PareAndArgCheck(&previous, &current, &check, mode);
        if (!e && IM_InterMediate_FuncAndComCheckApplies(&current))
            e = IM_InterMediate_FuncAndComCheck(&current, &check);
        if (e)
            return e;

        // "()" is no grouping; a call f() is fine.
        const bool symbol = current.kind == IM_KIND_SYMBOL;
        const uchar first = IM_BlockFirst(current);
        if (symbol && first == '(') {
            const bool call = (previous.kind == IM_KIND_FUNCTION || previous.kind == IM_KIND_NAME) &&
                              previous.source + previous.sourceLength == current.source;
            grouping = grouping || !call;
        } else if (symbol && first == ')' && grouping) {
            return kImvSyntax;
        } else if (current.kind != IM_KIND_BLANK) {
            grouping = false;
        }

        if (current.code == IM_CODE_STORE) {
            current.prefixChar = 0x02;
            current.prefixCount = 1;
            if (mode == IM_MODE_PROGRAM && InterMediate_IsControlWord(lastControl) && lastControl != IM_CODE_FOR)
                return kImvSyntax;
            lastControl = IM_CODE_STORE;
            arrowEnd = current.source + current.sourceLength;
        }

        InterMediate_MultiplyIn(&previous, &current);

        bool labelName = false;
        if (st && (lastControl == IM_CODE_GOTO || lastControl == IM_CODE_LBL)) {
            if (!labelTaken && current.kind != IM_KIND_BLANK) {
                if ((e = InterMediate_LblNameCheck(out, lastControl, st, &current)))
                    return e;
                labelTaken = labelName = true;
                // The name took its trailing blanks.
                currentPattern = InterMediate_SyntaxPatternCheck(&current);
            }
        } else if (st && InterMediate_IsControlWord(lastControl) &&
                   (current.kind == IM_KIND_END || current.code == IM_CODE_TO || current.code == IM_CODE_STEP)) {
            if ((e = InterMediate_CtrSet2(out, lastControl, st)))
                return e;
        }

        if (InterMediate_IsControlWord(current.code)) {
            if (mode == IM_MODE_LINE || !st)
                return kImvOutside;
            if (current.code == IM_CODE_TO && lastControl != IM_CODE_STORE)
                return kImvSyntax;
            if (current.code != IM_CODE_GOTO && current.code != IM_CODE_LBL &&
                (e = InterMediate_CtrSet1(current.source, arrowEnd, out, current.code, st, &current)))
                return e;
            lastControl = current.code;
        }

        if (!labelName && !imvWriteQuick(out, current) && (e = InterMediate_WriteBlock(out, &previous, &current)))
            return e;
        *source += current.sourceLength;
        *errorPosition += static_cast<int>(current.sourceLength);
        if (current.kind == IM_KIND_END) {
            if (mode == IM_MODE_LINE || first == 0xFF)
                *endFlag = 1;
            return 0;
        }
        // A number after Goto or Lbl is a label, and only the statement's
        // end may follow a label: no run starts after one.
        if (walk == InterMediateWalk::Runs && current.kind == IM_KIND_NUMBER) {
            if (const uint32_t n = imvNumberRun(*source, out, &check, &previous, &current)) {
                *source += n;
                *errorPosition += static_cast<int>(n);
                // Numbers and commas are all of the plain class.
                previousPattern = currentPattern = IM_SYNTAX_OTHER;
                grouping = false;
            }
        }
    }
}

} // namespace

int InterMediate_ReadBlock(const char* source, ConvertBlock* previous, ConvertBlock* current) {
    if (current->kind != IM_KIND_NONE && current->kind != IM_KIND_BLANK)
        *previous = *current;
    *current = ConvertBlock{};
    current->source = source;
    const auto* s = reinterpret_cast<const uchar*>(source);
    const uchar c = s[0];
    if (imvDigit(c) || c == '.') {
        uint32_t i = 0;
        while (imvDigit(s[i]) || s[i] == '.')
            ++i;
        current->kind = IM_KIND_NUMBER;
        current->sourceLength = i;
        return 0;
    }
    if (c == 0xEE && s[1] == 0x03) {
        uint32_t i = 2;
        for (int n; (n = InterMediate_MarkCheck(s[i], s[i] ? s[i + 1] : 0)) != 0;)
            i += static_cast<uint32_t>(n);
        const uint32_t digits = i;
        while (imvDigit(s[i]))
            ++i;
        if (i == digits)
            return kImvExponent;
        current->kind = IM_KIND_NUMBER;
        current->code = IM_CODE_EXPONENT;
        current->sourceLength = i;
        return 0;
    }
    if (imvAngle(s) && (imvEndsValue(*previous) || s[2] != '(')) {
        // Written through as the operator of r∠θ or the marker ∠θ.
        current->kind = IM_KIND_SYMBOL;
        current->sourceLength = 2;
        return 0;
    }
    if (!InterMediate_TermCheck(source))
        return imvReadWord(source, previous, current);
    if (c == 0 || c == 0x0D || c == ':' || c == 0xFF) {
        current->kind = IM_KIND_END;
        current->sourceLength = 1;
        return 0;
    }
    if (c == ' ') {
        uint32_t i = 0;
        while (s[i] == ' ')
            ++i;
        current->kind = IM_KIND_BLANK;
        current->sourceLength = i;
        return 0;
    }
    if (c == '"')
        return imvReadString(s, current);
    if (c == '\'' && previous->kind == IM_KIND_NONE)
        return imvReadComment(s, current);
    imvReadCharacter(source, current);
    return 0;
}

int InterMediate_WriteBlock(InterMediateOutput* out, const ConvertBlock* /*previous*/, const ConvertBlock* current) {
    if (InterMediate_IsControlWord(current->code))
        return 0;
    const char* bytes = current->source;
    uint32_t n = current->sourceLength;
    char end = 0;
    bool exponent = false;
    if (current->kind == IM_KIND_END) {
        end = current->source[0] == 0x0D ? 0 : current->source[0];
        bytes = &end;
        n = 1;
    } else if (current->kind == IM_KIND_NUMBER && current->code == IM_CODE_EXPONENT) {
        exponent = true;
    } else if (current->writtenLength) {
        bytes = current->converted;
        n = current->writtenLength;
    }
    const uint64_t need = static_cast<uint64_t>(current->prefixChar ? current->prefixCount : 0) + out->length + n;
    if (need > out->size)
        return kImvTooLong;
    if (current->prefixChar)
        out->fill(current->prefixChar, current->prefixCount);
    if (exponent) {
        out->putCode(IM_CODE_EXPONENT);
        out->put(current->source + 2, n - 2);
    } else if (n <= 4) {
        // The room is checked above.
        imvCopyFew(out->data + out->length, bytes, n);
        out->length += n;
    } else {
        out->put(bytes, n);
    }
    return 0;
}

int InterMediate_CodeConvert(const char** source, InterMediateOutput* out, int* errorPosition, int mode,
                             int* endFlag, ProgramStructureState* structures, InterMediateWalk walk) {
    if (endFlag)
        *endFlag = 0;
    int ignoredEnd = 0;
    int ignoredPosition = 0;
    return imvConvertStatement(source, out, errorPosition ? errorPosition : &ignoredPosition, mode,
                               endFlag ? endFlag : &ignoredEnd, structures, walk);
}

int InterMediate_ConvertLine(const char* text, char* out, int* length, int* errorPosition, int outSize,
                             InterMediateWalk walk) {
    if (length)
        *length = 0;
    if (errorPosition)
        *errorPosition = 0;
    if (!out || outSize < 1)
        return kImvTooLong;
    out[0] = 0;
    const char* typed = text ? text : "";
    StoreSymbolMap map;
    std::unique_ptr<char[]> copy;
    // Only a ":=" is turned around into a store: a line without one is
    // converted as typed, with no copy.
    if (std::strstr(typed, ":=")) {
        const size_t n = std::strlen(typed);
        const size_t room = n + 1 + InterMediate_StoreSymbolGrowth(typed);
        copy.reset(new (std::nothrow) char[room]);
        if (!copy)
            return kImvMemory;
        std::memcpy(copy.get(), typed, n + 1);
        if (int e = ConverttoStoreSymbol(copy.get(), room, &map))
            return e;
    }
    InterMediateOutput o{out, 0, static_cast<uint32_t>(outSize)};
    const char* source = copy ? copy.get() : typed;
    int position = 0;
    int end = 0;
    if (int e = InterMediate_CodeConvert(&source, &o, &position, IM_MODE_LINE, &end, nullptr, walk)) {
        out[o.length < o.size ? o.length : o.size - 1] = 0;
        if (errorPosition)
            *errorPosition = static_cast<int>(map.original(static_cast<uint32_t>(position)));
        return e;
    }
    if (length)
        *length = static_cast<int>(o.length) - 1;
    return 0;
}

int InterMediate_ConvertReverse(const char* code, char* out, int* length, int outSize) {
    if (length)
        *length = 0;
    if (!out || outSize < 1)
        return kImvTooLong;
    InterMediateOutput o{out, 0, static_cast<uint32_t>(outSize - 1)};
    out[0] = 0;
    if (!code)
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(code);
    while (*p) {
        bool ok = true;
        if (imvLead(p[0]) && p[1]) {
            if (p[0] >= 0xE0 && p[0] <= 0xEB) {
                const InterMediateWord* w = InterMediate_FindCode(p[0] << 8 | p[1]);
                ok = w ? o.put(w->text, static_cast<uint32_t>(std::strlen(w->text))) : o.put("\xEE\x93", 2);
            } else if (p[0] != 0xF8) {
                ok = o.put(p, 2);
            }
            p += 2;
        } else {
            const uchar c = *p++;
            if (c == '*')
                ok = o.put("\xEE\x92", 2);
            else if ((c >= 0x20 && c <= 0x7E) || c == 0xFF)
                ok = o.put(&c, 1);
            else if (imvLead(c))
                break; // a first byte without its second
        }
        if (!ok) {
            out[o.length] = 0;
            return kImvTooLong;
        }
    }
    out[o.length] = 0;
    if (length)
        *length = static_cast<int>(o.length);
    return 0;
}
