/*
 * Checks the syntax of a statement block by block while it is converted, looking at no more than
 * the current block and the one before it. Pair rules decide which blocks may stand next to each
 * other, and name rules what may surround a path, "#" or a label command. Brackets, open functions
 * and argument counts are kept in the ConvertCheckState, which must be cleared before the first
 * block. A function block opens a level there, its own closing bracket checks and closes it, and
 * the end of the statement checks what is still open. Checks return 0 or an error code, and some
 * also change the block, adding a prefix for the converter to write.
 */
#include "mathedit/intermediate/InterMediateSyntax.h"

#include <cstring>

#include "core/SystemHooks.h"
#include "core/storage/McsFolderNames.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateTable.h"

namespace {

using uchar = unsigned char;

constexpr int kImsSyntax = 2;
constexpr int kImsStack = 7;
constexpr int kImsArgument = 8;
constexpr int kImsReserved = 35;
constexpr int kImsBrackets = 36;
constexpr int kImsArgCount = 45;
constexpr int kImsPath = 109;

// The slot stored in the block is preferred; the search by code is for blocks whose slot lies
// outside the table. The result can be null.
const InterMediateWord* imsEntry(const ConvertBlock& b) {
    if (b.tableSlot >= 0 && b.tableSlot < INTERMEDIATE_WORD_COUNT)
        return &InterMediate_list[static_cast<size_t>(b.tableSlot)];
    return InterMediate_FindCode(b.code);
}

// Copies the permitted counts into the level, since the block is gone when the closing bracket is
// reached. Without a table entry the level gets four zeros, which InterMediate_ArgCheck accepts
// for a count of 0 only.
void imsLoadCounts(ConvertCheckState* st, uint32_t level, const ConvertBlock& b) {
    const InterMediateWord* w = imsEntry(b);
    for (int i = 0; i < 4; ++i)
        st->argumentCounts[level][i] = w ? w->counts[i] : 0;
}

bool imsIsEndByte(const ConvertBlock& b, uchar c) {
    return b.kind == IM_KIND_END && b.source && static_cast<uchar>(b.source[0]) == c;
}

// Anything but "(" and "[" is taken as "{", which is enough because only these three are ever put
// on the stack.
char imsClosing(uint32_t open) { return open == '(' ? ')' : open == '[' ? ']' : '}'; }

// The work at the end of a statement: open brackets, then the argument
// counts of every open function and of the statement's command.
int imsEndOfStatement(const ConvertBlock* previous, ConvertBlock* current, ConvertCheckState* st, int mode) {
    const bool lineEnd = imsIsEndByte(*current, 0);
    if (st->bracketDepth > 0) {
        // Missing brackets are forgiven only at the zero byte ending a single line. A program
        // statement or a part before ":" must close its own.
        if (mode != IM_MODE_LINE || !lineEnd)
            return kImsBrackets;
        // Only "(" can be closed silently; one open "[" or "{" makes the whole line fail.
        for (uint32_t i = 0; i < st->bracketDepth; ++i)
            if (st->bracketStack[i] != '(')
                return kImsBrackets;
        // The missing brackets become a prefix of the end block: "sin(cos(1" gets two ")" in front
        // of its end.
        current->prefixChar = ')';
        current->prefixCount = st->bracketDepth;
        st->bracketDepth = 0;
    }
    // Functions whose ")" was left out were never checked at a closing bracket, so it is done
    // here, from the innermost outwards. One comma means two arguments, hence the + 1.
    for (uint32_t level = st->functionDepth; level >= 1; --level)
        if (InterMediate_ArgCheck(st->commaCount[level] + 1, st->argumentCounts[level]))
            return kImsArgCount;
    if (st->commandSeen) {
        // Commas alone cannot tell no argument from one. A command directly before the end has
        // none; otherwise "a,b" behind it counts as 1 + 1 = 2.
        const uint32_t n = previous->kind == IM_KIND_COMMAND ? 0 : st->commaCount[0] + 1;
        if (InterMediate_ArgCheck(n, st->argumentCounts[0]))
            return kImsArgCount;
    }
    // A line goes on after ":" as a fresh statement: its command was
    // checked here and must not be counted again at the line's end.
    st->functionDepth = 0;
    st->commandSeen = 0;
    st->commaCount[0] = 0;
    return 0;
}

} // namespace

// Only the depths, the command mark and level 0 start at zero: a bracket or
// function level is written as it opens, before anything reads it, and
// clearing all 8 KB cost more than checking a short statement.
void InterMediate_ClearCheckState(ConvertCheckState* state) {
    state->functionDepth = 0;
    state->bracketDepth = 0;
    state->commandSeen = 0;
    state->functionBracketDepth[0] = 0;
    state->commaCount[0] = 0;
    std::memset(state->argumentCounts[0], 0, sizeof state->argumentCounts[0]);
}

bool InterMediate_TermCheck(const char* character) { return InterMediate_TermCheck_core(character, 0); }

bool InterMediate_TermCheck_Pict(const char* character) { return InterMediate_TermCheck_core(character, 1); }

// Sorts a block into the few classes the pair rules need. The code decides first and the first
// source byte only after it, so a coded operator keeps its class however it is spelled.
int InterMediate_SyntaxPatternCheck(const ConvertBlock* block) {
    switch (block->code) {
    case IM_CODE_POSTFIX1:
    case IM_CODE_POSTFIX2:
        return IM_SYNTAX_POSTFIX;
    case 0xE001:
    case 0xE002:
    case 0xE003:
        return IM_SYNTAX_RELATION;
    case 0xE004:
    case 0xE005:
    case 0xE006:
    case IM_CODE_STORE:
        return IM_SYNTAX_BINARY;
    default:
        break;
    }
    // A block without source text cannot be judged by its characters and is bound by no pair rule
    // but those on its kind.
    if (!block->source || block->sourceLength == 0)
        return IM_SYNTAX_OTHER;
    const auto* p = reinterpret_cast<const uchar*>(block->source);
    switch (p[0]) {
    // Needs something in front but may end a statement. ":" belongs here because an empty
    // statement before it is refused.
    case '!':
    case '%':
    case ':':
        return IM_SYNTAX_POSTFIX;
    case '<':
    case '=':
    case '>':
    case '\\':
        return IM_SYNTAX_RELATION;
    // These may open a statement and may follow an operator, but cannot end one.
    case '#':
    case '+':
    case '-':
        return IM_SYNTAX_SIGN;
    case '*':
    case '/':
    case '^':
        return IM_SYNTAX_BINARY;
    case 0xEE:
        // The length is tested before the second byte is read.
        if (block->sourceLength >= 2 && (p[1] == 0x10 || p[1] == 0x15 || p[1] == 0x92))
            return IM_SYNTAX_BINARY;
        break;
    default:
        break;
    }
    return IM_SYNTAX_OTHER;
}

// For callers that keep no pattern of the previous block: it is worked out here, except where the
// check would not use it.
int InterMediate_SyntaxErrCheck(const ConvertBlock* previous, const ConvertBlock* current) {
    int cc = IM_SYNTAX_OTHER;
    const int pc = previous->kind == IM_KIND_NONE || current->kind == IM_KIND_BLANK
                       ? IM_SYNTAX_OTHER
                       : InterMediate_SyntaxPatternCheck(previous);
    return InterMediate_SyntaxErrCheck(previous, current, pc, &cc);
}

// Gives back the class of the current block so that the caller can pass it in with the next one
// instead of working it out twice. A blank is accepted at once and leaves *currentPattern
// unchanged.
int InterMediate_SyntaxErrCheck(const ConvertBlock* previous, const ConvertBlock* current, int previousPattern,
                                int* currentPattern) {
    if (current->kind == IM_KIND_BLANK)
        return 0;
    const int cc = InterMediate_SyntaxPatternCheck(current);
    *currentPattern = cc;
    const bool first = previous->kind == IM_KIND_NONE;
    const int pc = first ? IM_SYNTAX_OTHER : previousPattern;
    // "*3" fails here, while "-3" passes because a sign may come first.
    if (first && (cc == IM_SYNTAX_POSTFIX || cc == IM_SYNTAX_RELATION || cc == IM_SYNTAX_BINARY))
        return kImsSyntax;
    // "2+" fails here, while "5!" passes because a postfix may come last.
    if (current->kind == IM_KIND_END && (pc == IM_SYNTAX_SIGN || pc == IM_SYNTAX_RELATION || pc == IM_SYNTAX_BINARY))
        return kImsSyntax;
    // "2**3" fails, but "2*-3" passes since "-" counts as a sign and not as binary.
    if (pc == IM_SYNTAX_BINARY && cc == IM_SYNTAX_BINARY)
        return kImsSyntax;
    // A command has to be the first block of its statement.
    if (current->kind == IM_KIND_COMMAND && !first)
        return kImsSyntax;
    return 0;
}

// Works in two halves: at "\" it checks the folder name before it, and otherwise the name that
// follows "\", "#", or a goto or label command.
int InterMediate_StrErrCheck(const ConvertBlock* previous, const ConvertBlock* current) {
    const uchar c = IM_BlockFirst(*current);
    if (c == '\\' && current->kind == IM_KIND_SYMBOL) {
        if (previous->kind == IM_KIND_NONE)
            return kImsSyntax;
        // The folder name must touch the "\": both blocks point into the same text, so a blank
        // between them shows as a gap.
        if (previous->source + previous->sourceLength != current->source)
            return 38;
        const int n = static_cast<int>(previous->sourceLength);
        const size_t systemLength = sizeof CONST_MCS_SYSTEM_FOLDER_NAME - 1;
        // Tested before the reserved-word check so that the system folder gets its own error, 109.
        // The lengths must agree, so a longer name with the same beginning is not caught here.
        if (previous->sourceLength == systemLength &&
            std::memcmp(previous->source, CONST_MCS_SYSTEM_FOLDER_NAME, systemLength) == 0)
            return kImsPath;
        if (previous->code != 0)
            return kImsReserved;
        if (int e = InterMediate_VariableCheck(previous->source, n, nullptr))
            return e;
    }
    if (current->kind == IM_KIND_BLANK || previous->kind == IM_KIND_NONE)
        return 0;
    const uchar p = IM_BlockFirst(*previous);
    const bool afterPath = p == '\\' && previous->kind == IM_KIND_SYMBOL;
    const bool afterHash = p == '#' && previous->kind == IM_KIND_SYMBOL;
    const bool label = previous->code == IM_CODE_GOTO || previous->code == IM_CODE_LBL;
    if (!afterPath && !afterHash && !label)
        return 0;
    // Comes before the general code test because a graph or system variable behind a folder is a
    // path error, not just a reserved word.
    if (afterPath && (current->code == IM_CODE_GRAPH || InterMediate_CommandType(current->code) == IM_CLASS_SYSVAR))
        return kImsPath;
    if (current->code != 0)
        return kImsReserved;
    return InterMediate_VariableCheck(current->source, static_cast<int>(current->sourceLength), nullptr);
}

// Keeps the bracket stack and counts commas for the innermost function. For a function,
// IM_InterMediate_FuncAndComCheck must have seen its block before the "(" arrives here, as it
// records the depth outside that bracket.
int IM_InterMediate_PareAndArgCheck(const ConvertBlock* previous, ConvertBlock* current, ConvertCheckState* st,
                                    int mode) {
    if (current->kind == IM_KIND_END) {
        const uchar c = static_cast<uchar>(current->source[0]);
        if (c == ':') {
            if (systemHooks().IsVerifyMode())
                return kImsSyntax;
            // In a line ":" does not end the conversion, so the block becomes a symbol; the
            // statement before it is still closed below.
            if (mode == IM_MODE_LINE)
                current->kind = IM_KIND_SYMBOL;
            current->prefixChar = 0x01;
            current->prefixCount = 1;
        } else if ((c == 0x0D || c == 0xFF) && mode == IM_MODE_LINE) {
            // A line end or 0xFF inside a single line is an error; both are accepted only as ends
            // of program statements.
            return kImsSyntax;
        }
        return imsEndOfStatement(previous, current, st, mode);
    }
    if (current->kind != IM_KIND_SYMBOL)
        return 0;
    const uchar c = IM_BlockFirst(*current);
    switch (c) {
    case '(':
    case '[':
    case '{':
        if (st->bracketDepth >= IM_NEST_MAX)
            return kImsStack;
        st->bracketStack[st->bracketDepth++] = c;
        // Matrix rows may be written without a comma: "[1,2][3,4]" gets one as a prefix of the
        // second "[". This comma does not enter commaCount.
        if (c == '[' && previous->kind == IM_KIND_SYMBOL && IM_BlockFirst(*previous) == ']') {
            current->prefixChar = ',';
            current->prefixCount = 1;
        }
        return 0;
    case ')':
    case ']':
    case '}': {
        // The depth is tested first, as there is no top entry on an empty stack.
        if (st->bracketDepth == 0 || imsClosing(st->bracketStack[st->bracketDepth - 1]) != static_cast<char>(c))
            return kImsBrackets;
        --st->bracketDepth;
        const uint32_t fd = st->functionDepth;
        // True only for the function's own bracket. In "sin((1))" the first ")" brings the depth
        // to 1 and is passed over; the second brings it to 0, the depth recorded before the
        // function's "(", and closes the level.
        if (fd > 0 && st->bracketDepth == st->functionBracketDepth[fd]) {
            if (InterMediate_ArgCheck(st->commaCount[fd] + 1, st->argumentCounts[fd]))
                return kImsArgCount;
            --st->functionDepth;
        }
        return 0;
    }
    case ',': {
        const uint32_t fd = st->functionDepth;
        // Only commas directly inside the function's bracket separate its arguments. In
        // "f({1,2},3)" the first comma lies one level deeper and is ignored, so f has two
        // arguments. Outside functions and brackets, commas count for the command.
        if (fd > 0 && st->bracketDepth == st->functionBracketDepth[fd] + 1)
            ++st->commaCount[fd];
        else if (fd == 0 && st->bracketDepth == 0)
            ++st->commaCount[0];
        return 0;
    }
    default:
        return 0;
    }
}

int IM_InterMediate_FuncAndComCheck(const ConvertBlock* current, ConvertCheckState* st) {
    switch (current->kind) {
    case IM_KIND_KEYWORD:
        // A keyword belongs to a command, so one must have come before it in the statement, and it
        // may not stand inside a function's arguments.
        return st->functionDepth > 0 || !st->commandSeen ? kImsSyntax : 0;
    case IM_KIND_COMMAND:
        // The mark is taken back at the end of the statement, so each part of a line divided by
        // ":" may have its own command.
        if (st->commandSeen)
            return kImsSyntax;
        st->commandSeen = 1;
        st->functionBracketDepth[0] = st->bracketDepth;
        st->commaCount[0] = 0;
        imsLoadCounts(st, 0, *current);
        return 0;
    case IM_KIND_FUNCTION: {
        if (current->code == IM_CODE_SELECT || current->code == IM_CODE_MOVE || current->code == IM_CODE_CURSOR)
            return kImsReserved;
        // Looks at the byte just behind the block, so the source must go on or end with a zero
        // byte there. Even a blank before "(" is an error.
        if (current->source[current->sourceLength] != '(')
            return kImsArgument;
        if (st->functionDepth >= IM_NEST_MAX)
            return kImsStack;
        // Level 0 belongs to the command, so functions start at 1 and can reach IM_NEST_MAX
        // itself; arrays indexed by level need one entry more than that.
        const uint32_t fd = ++st->functionDepth;
        st->functionBracketDepth[fd] = st->bracketDepth;
        st->commaCount[fd] = 0;
        imsLoadCounts(st, fd, *current);
        return 0;
    }
    default:
        return 0;
    }
}

// Reads the four numbers in one of two ways. With 1 in the last place they are a range, where an
// upper limit of 0 stands for 99: {2,0,0,1} takes 2 to 99. Otherwise they list the permitted
// counts: {1,3,0,0} takes 1 or 3.
int InterMediate_ArgCheck(uint32_t count, const uint32_t counts[4]) {
    if (counts[3] == 1) {
        const uint32_t most = counts[1] == 0 ? 99 : counts[1];
        return count >= counts[0] && count <= most ? 0 : kImsArgCount;
    }
    // Zeros also fill unused places of a list, so a count of 0 is permitted only by a zero in the
    // first place. Without this, {1,3,0,0} would accept no arguments at all.
    if (count == 0)
        return counts[0] == 0 ? 0 : kImsArgCount;
    for (int i = 0; i < 4; ++i)
        if (counts[i] == count)
            return 0;
    return kImsArgCount;
}
