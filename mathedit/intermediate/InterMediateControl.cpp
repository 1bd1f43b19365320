/*
 * Turns structured control words into flat jump codes in two passes. While statements are
 * converted, CtrSet1 handles the word itself and CtrSet2 the jump due once its condition or value
 * has been written; both enter named labels and jumps in the shared ProgramStructureState, and
 * jumps get four zero bytes for an address. Stacks in that state hold the enclosing structures and
 * their Break and Skip targets. After the last statement the labels must be sorted, and then
 * AddressSet looks up each jump's name and overwrites its four bytes in the stored program.
 */
#include "mathedit/intermediate/InterMediateControl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/storage/MCSData.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateTable.h"

namespace {

constexpr int kImcSyntax = 2;
constexpr int kImcMemory = 4;
constexpr int kImcJump = 5;
constexpr int kImcStack = 7;
constexpr int kImcName = 38;
constexpr int kImcException = 104;
constexpr int kImcTooLong = 110;

// Marks a missing Break or Skip target; imcIsFree compares with it before a jump is written.
constexpr char kImcFree[] = "_FREE";

// Clears all 9 bytes and copies at most 8, so the name stays zero-ended and the 9-byte memcmp of
// the sort and the lookup sees equal padding.
void imcSetName(char* to, const char* from) {
    std::memset(to, 0, 9);
    std::strncpy(to, from, 8);
}

// Prefix "_DL" with number 12 gives "_DL12".
void imcLabel(char* to, const char* prefix, uint16_t number) {
    imcSetName(to, prefix);
    InterMediate_LblNoJoin(to, number);
}

bool imcIsFree(const char* label) { return std::strcmp(label, kImcFree) == 0; }

// Writes a jump code with room for its address; *at gets the offset of the
// address bytes.
int imcJump(InterMediateOutput* out, uint16_t code, uint32_t* at) {
    *at = out->length + 2;
    // The four zero bytes hold the place until AddressSet fills in the address. With length 10 the
    // code takes bytes 10 and 11, *at is 12 and the output goes on at 16.
    return out->putCode(code) && out->fill(0, 4) ? 0 : kImcTooLong;
}

// Push for a new structure: saves the enclosing one (and for loops and
// Switch its Break and Skip targets), then hands out a new number.
int imcOpen(ProgramStructureState* st, bool escape) {
    // The enclosing state has to be saved before the caller sets the new one. The counter is not
    // put back when a structure closes, so a later structure does not take over the labels of an
    // earlier one.
    if (int e = InterMediate_Push(st))
        return e;
    if (escape)
        if (int e = InterMediate_PushEsc(st))
            return e;
    st->number = ++st->counter;
    return 0;
}

// Counterpart of imcOpen with escape true. A structure opened without escape must use
// InterMediate_Pop alone, or it would drop the targets of the loop around it.
int imcCloseBoth(ProgramStructureState* st) {
    if (int e = InterMediate_Pop(st))
        return e;
    return InterMediate_PopEsc(st);
}

bool imcStateIn(const ProgramStructureState* st, std::initializer_list<uint16_t> states) {
    return std::find(states.begin(), states.end(), st->state) != states.end();
}

// Writes the bytes from..to and a closing zero. Three bytes that start with a one-character
// variable are that 2-byte character and one more byte: the character goes out in its converted
// form, the last byte as it stands.
int imcPutLoopVariable(InterMediateOutput* out, const char* from, const char* to) {
    const auto n = static_cast<uint32_t>(to - from);
    if (n == 3 && InterMediate_OneCharVarCheck(from)) {
        char name[3] = {};
        InterMediate_OneCharVarConvert(from, name);
        if (!out->put(name, static_cast<uint32_t>(std::strlen(name))) || !out->put(from + 2, 1))
            return kImcTooLong;
    } else if (!out->put(from, n)) {
        return kImcTooLong;
    }
    return out->fill(0, 1) ? 0 : kImcTooLong;
}

} // namespace

bool InterMediate_IsControlWord(uint16_t code) { return code >= IM_CODE_BREAK && code <= IM_CODE_SKIP; }

// Also zeroes statementOffset and addressBase, so these must be set after this call and before
// labels or jumps are entered.
void InterMediate_InicialCtr(ProgramStructureState* st) {
    std::memset(st, 0, sizeof *st);
    imcSetName(st->jumps[0].name, kImcFree);
    imcSetName(st->labels[0].name, kImcFree);
    imcSetName(st->breakStack[0], kImcFree);
    imcSetName(st->skipStack[0], kImcFree);
    imcSetName(st->breakLabel, kImcFree);
    imcSetName(st->skipLabel, kImcFree);
    imcSetName(st->nameBuffer, kImcFree);
}

// Saves the three values but leaves them in force; the caller then overwrites them for the new
// structure. A full stack is reported with nothing changed.
int InterMediate_Push(ProgramStructureState* st) {
    if (st->structureDepth >= IM_NEST_MAX)
        return kImcStack;
    uint16_t* s = st->structureStack[st->structureDepth++];
    s[0] = st->state;
    s[1] = st->number;
    s[2] = st->ifNumber;
    return 0;
}

int InterMediate_Pop(ProgramStructureState* st) {
    if (st->structureDepth == 0)
        return kImcStack;
    const uint16_t* s = st->structureStack[--st->structureDepth];
    st->state = s[0];
    st->number = s[1];
    st->ifNumber = s[2];
    return 0;
}

// Kept apart from the structure stack because If saves no targets: the two depths differ as soon
// as an If is open.
int InterMediate_PushEsc(ProgramStructureState* st) {
    if (st->escapeDepth >= IM_NEST_MAX)
        return kImcStack;
    std::memcpy(st->breakStack[st->escapeDepth], st->breakLabel, 9);
    std::memcpy(st->skipStack[st->escapeDepth], st->skipLabel, 9);
    ++st->escapeDepth;
    return 0;
}

int InterMediate_PopEsc(ProgramStructureState* st) {
    if (st->escapeDepth == 0)
        return kImcStack;
    --st->escapeDepth;
    std::memcpy(st->breakLabel, st->breakStack[st->escapeDepth], 9);
    std::memcpy(st->skipLabel, st->skipStack[st->escapeDepth], 9);
    return 0;
}

// Number 0 leaves the name alone, which lets complete names such as a user's label or a saved
// Break target pass through EntlyLbl. The name needs 9 bytes; a 3-character prefix leaves room for
// 5 digits, enough for 65535.
void InterMediate_LblNoJoin(char* name, uint16_t number) {
    if (number == 0)
        return;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(number));
    const size_t used = std::strlen(name);
    const size_t room = used < 8 ? 8 - used : 0;
    std::strncat(name, digits, room);
}

int InterMediate_EntlyLbl(ProgramStructureState* st, const char* prefix, uint16_t number, uint32_t offset,
                          int define) {
    // nameBuffer is cleared before the prefix is copied, so prefix must not point into nameBuffer
    // itself.
    imcLabel(st->nameBuffer, prefix, number);
    if (define) {
        if (st->labelCount >= IM_NEST_MAX)
            return kImcStack;
        ProgramLabel& l = st->labels[st->labelCount++];
        std::memset(l.name, 0, sizeof l.name);
        std::memcpy(l.name, st->nameBuffer, 9);
        // Labels and jumps count from different origins. With addressBase 100 and statementOffset
        // 40, a label at offset 6 gets address 106, while a jump whose address bytes are at offset
        // 8 is patched at 48 in the variable.
        l.address = st->addressBase + offset;
        return 0;
    }
    if (st->jumpCount >= IM_NEST_MAX)
        return kImcStack;
    ProgramJump& j = st->jumps[st->jumpCount++];
    std::memset(j.name, 0, sizeof j.name);
    std::memcpy(j.name, st->nameBuffer, 9);
    j.offset = st->statementOffset + offset;
    return 0;
}

int InterMediate_CtrSet1(const char* source, const char* loopVariable, InterMediateOutput* out, uint16_t code,
                         ProgramStructureState* st, const ConvertBlock* /*current*/) {
    // Position before this word writes anything. A label defined here leads to the word's own
    // code, one defined at out->length after a jump leads past that jump.
    const uint32_t here = out->length;
    uint32_t at = 0;
    // While is absent from the list of unfinished headers below because its state stays the same
    // from the condition through the body, where other structures may start.
    const bool opening = code == IM_CODE_DO || code == IM_CODE_FOR || code == IM_CODE_IF || code == IM_CODE_WHILE ||
                         code == IM_CODE_SWITCH;
    // A new structure may not start inside an unfinished header.
    if (opening && imcStateIn(st, {IM_CODE_ELSEIF, IM_CODE_FOR, IM_CODE_IF, IM_CODE_SWITCH}))
        return kImcSyntax;
    int e = 0;
    switch (code) {
    case IM_CODE_DO:
        // Do writes no code; its label marks the start of the body. The Break label _DE is defined
        // only when CtrSet2 finishes LpWhile.
        if ((e = imcOpen(st, true)) || (e = InterMediate_EntlyLbl(st, "_DL", st->number, here, 1)))
            return e;
        st->state = IM_CODE_DO;
        imcLabel(st->breakLabel, "_DE", st->number);
        imcLabel(st->skipLabel, "_DL", st->number);
        return 0;
    case IM_CODE_IF:
        if (!out->putCode(IM_JUMP_CONDITION))
            return kImcTooLong;
        // No targets are saved or changed, so a Break or Skip inside an If still acts on the loop
        // or Switch around it.
        if ((e = imcOpen(st, false)))
            return e;
        // ifNumber stays fixed for the whole If and names its end, _IE. number changes with each
        // branch and names where a failed condition goes, _EF.
        st->ifNumber = st->number;
        st->state = IM_CODE_IF;
        return 0;
    case IM_CODE_FOR:
        if (!out->putCode(IM_JUMP_FOR))
            return kImcTooLong;
        if ((e = imcOpen(st, true)))
            return e;
        st->state = IM_CODE_FOR;
        imcLabel(st->breakLabel, "_FE", st->number);
        imcLabel(st->skipLabel, "_FL", st->number);
        return 0;
    case IM_CODE_WHILE:
        // The label lies before the condition code, so the jump back from WhileEnd evaluates the
        // condition again.
        if ((e = imcOpen(st, true)) || (e = InterMediate_EntlyLbl(st, "_WL", st->number, here, 1)))
            return e;
        if (!out->putCode(IM_JUMP_CONDITION))
            return kImcTooLong;
        st->state = IM_CODE_WHILE;
        imcLabel(st->breakLabel, "_WE", st->number);
        imcLabel(st->skipLabel, "_WL", st->number);
        return 0;
    case IM_CODE_SWITCH:
        // One flag serves the whole program state, so a second Switch is refused at any depth
        // inside the first, also within a loop in one of its cases.
        if (st->inSwitch)
            return kImcSyntax;
        if (!out->putCode(IM_JUMP_SWITCH))
            return kImcTooLong;
        if ((e = imcOpen(st, true)))
            return e;
        // Keeps the Switch's own number for _SE, since number moves on with every Case and
        // Default.
        st->ifNumber = st->number;
        st->inSwitch = 1;
        st->state = IM_CODE_SWITCH;
        // skipLabel is left as it was: Skip inside a Switch belongs to the enclosing loop, if
        // there is one.
        imcLabel(st->breakLabel, "_SE", st->number);
        return 0;
    case IM_CODE_THEN:
        if (!imcStateIn(st, {IM_CODE_IF, IM_CODE_ELSEIF}))
            return kImcSyntax;
        st->state = IM_CODE_THEN;
        return 0;
    case IM_CODE_ELSEIF:
    case IM_CODE_ELSE:
        if (st->state != IM_CODE_THEN)
            return kImcSyntax;
        // The jump ends the finished branch, and _EF is defined behind it, so a failed condition
        // lands in the next branch. If 1 with an Else: the condition jumps to _EF1; Else writes a
        // jump to _IE1, defines _EF1 and takes number 2; IfEnd defines _EF2 and _IE1.
        if ((e = imcJump(out, IM_JUMP, &at)) || (e = InterMediate_EntlyLbl(st, "_IE", st->ifNumber, at, 0)) ||
            (e = InterMediate_EntlyLbl(st, "_EF", st->number, out->length, 1)))
            return e;
        if (code == IM_CODE_ELSEIF && !out->putCode(IM_JUMP_CONDITION))
            return kImcTooLong;
        st->state = code == IM_CODE_ELSEIF ? IM_CODE_ELSEIF : IM_CODE_ELSE;
        // Must follow the definition of _EF, which still needs the old number.
        st->number = ++st->counter;
        return 0;
    case IM_CODE_IFEND:
        if (!imcStateIn(st, {IM_CODE_THEN, IM_CODE_ELSE}))
            return kImcSyntax;
        // Without an Else, the last failed condition jumps to this _EF. After an Else no condition
        // refers to it, and it is just one more entry in the label table.
        if ((e = InterMediate_EntlyLbl(st, "_EF", st->number, here, 1)) ||
            (e = InterMediate_EntlyLbl(st, "_IE", st->ifNumber, here, 1)))
            return e;
        return InterMediate_Pop(st);
    case IM_CODE_TO:
        if (st->state != IM_CODE_FOR)
            return kImcSyntax;
        // Defined before the test code, so that Next and Skip return to the test and not to the
        // starting assignment.
        if ((e = InterMediate_EntlyLbl(st, "_FL", st->number, here, 1)))
            return e;
        if (!out->putCode(IM_JUMP_FOR_TEST))
            return kImcTooLong;
        // A null loopVariable makes the range empty, and only the closing zero is written.
        if ((e = imcPutLoopVariable(out, loopVariable ? loopVariable : source, source)))
            return e;
        st->state = IM_CODE_TO;
        return 0;
    case IM_CODE_STEP:
        if (st->state != IM_CODE_TO)
            return kImcSyntax;
        // By now CtrSet2 has written To's conditional jump, as the statement loop calls it on
        // reading Step; the step code and its value come after that jump.
        if (!out->putCode(IM_JUMP_FOR_STEP))
            return kImcTooLong;
        st->state = IM_CODE_STEP;
        return 0;
    case IM_CODE_NEXT:
        if (!imcStateIn(st, {IM_CODE_TO, IM_CODE_STEP}))
            return kImcSyntax;
        // The way out, _FE, lies behind the jump back, so the failed test of To continues after
        // the loop.
        if ((e = imcJump(out, IM_JUMP, &at)) || (e = InterMediate_EntlyLbl(st, "_FL", st->number, at, 0)) ||
            (e = InterMediate_EntlyLbl(st, "_FE", st->number, out->length, 1)))
            return e;
        return imcCloseBoth(st);
    case IM_CODE_WHILEEND:
        if (st->state != IM_CODE_WHILE)
            return kImcSyntax;
        if ((e = imcJump(out, IM_JUMP, &at)) || (e = InterMediate_EntlyLbl(st, "_WL", st->number, at, 0)) ||
            (e = InterMediate_EntlyLbl(st, "_WE", st->number, out->length, 1)))
            return e;
        return imcCloseBoth(st);
    case IM_CODE_LPWHILE:
        // The state stays Do and nothing is popped yet: CtrSet2 still needs the loop's number for
        // _DL and _DE once the condition is written.
        if (st->state != IM_CODE_DO)
            return kImcSyntax;
        return out->putCode(IM_JUMP_CONDITION) ? 0 : kImcTooLong;
    case IM_CODE_CASE:
        if (!imcStateIn(st, {IM_CODE_SWITCH, IM_CODE_CASE}))
            return kImcSyntax;
        // The body of the case before falls through to this case's body.
        if ((e = imcJump(out, IM_JUMP, &at)) || (e = InterMediate_EntlyLbl(st, "_C", st->number, out->length, 1)))
            return e;
        // The jump above skips this case's test, so it needs the new number, while _C had to be
        // defined with the old one. In Switch 1 the first Case defines _C1, takes number 2 and
        // enters the jump to _CE2; CtrSet2 then adds a jump to _C2 for no match and defines _CE2
        // as the body.
        st->number = ++st->counter;
        if ((e = InterMediate_EntlyLbl(st, "_CE", st->number, at, 0)))
            return e;
        if (!out->putCode(IM_JUMP_CASE))
            return kImcTooLong;
        st->state = IM_CODE_CASE;
        return 0;
    case IM_CODE_DEFAULT:
        if (!imcStateIn(st, {IM_CODE_SWITCH, IM_CODE_CASE}))
            return kImcSyntax;
        // No jump is written, as there is no test to skip: the body of the case before runs
        // straight on into this one.
        if ((e = InterMediate_EntlyLbl(st, "_C", st->number, here, 1)))
            return e;
        st->state = IM_CODE_DEFAULT;
        // A fresh number keeps the _C label that SwitchEnd defines from having the same name as
        // the one defined here.
        st->number = ++st->counter;
        return 0;
    case IM_CODE_SWITCHEND:
        if (!imcStateIn(st, {IM_CODE_SWITCH, IM_CODE_CASE, IM_CODE_DEFAULT}))
            return kImcSyntax;
        // Without a Default, the last case that does not match arrives at _C here. Both labels lie
        // before the closing code, so a Break runs that code too.
        if ((e = InterMediate_EntlyLbl(st, "_C", st->number, here, 1)) ||
            (e = InterMediate_EntlyLbl(st, "_SE", st->ifNumber, here, 1)))
            return e;
        if (!out->putCode(IM_JUMP_SWITCH_END))
            return kImcTooLong;
        if ((e = imcCloseBoth(st)))
            return e;
        st->inSwitch = 0;
        return 0;
    case IM_CODE_BREAK:
    case IM_CODE_SKIP: {
        const char* target = code == IM_CODE_BREAK ? st->breakLabel : st->skipLabel;
        // Also refuses Skip in a Switch that stands outside any loop.
        if (imcIsFree(target))
            return kImcSyntax;
        char name[9];
        std::memcpy(name, target, 9);
        if ((e = imcJump(out, IM_JUMP, &at)))
            return e;
        // The target already holds its number, so 0 is passed to append nothing.
        return InterMediate_EntlyLbl(st, name, 0, at, 0);
    }
    default:
        return 0;
    }
}

// Runs when the condition or value is complete, so the jump goes right behind it. The number is
// still the one CtrSet1 left, which ties the jump to the right label. Other words, Step among
// them, need no jump here.
int InterMediate_CtrSet2(InterMediateOutput* out, uint16_t last, ProgramStructureState* st) {
    uint32_t at = 0;
    int e = 0;
    switch (last) {
    case IM_CODE_IF:
    case IM_CODE_ELSEIF:
        if ((e = imcJump(out, IM_JUMP_IF_FALSE, &at)))
            return e;
        return InterMediate_EntlyLbl(st, "_EF", st->number, at, 0);
    case IM_CODE_WHILE:
        if ((e = imcJump(out, IM_JUMP_IF_FALSE, &at)))
            return e;
        return InterMediate_EntlyLbl(st, "_WE", st->number, at, 0);
    case IM_CODE_TO:
        if ((e = imcJump(out, IM_JUMP_IF_FALSE, &at)))
            return e;
        return InterMediate_EntlyLbl(st, "_FE", st->number, at, 0);
    case IM_CODE_SWITCH:
        // Unconditional: control goes to the first Case or Default, or to SwitchEnd, and passes
        // over code written in between.
        if ((e = imcJump(out, IM_JUMP, &at)))
            return e;
        return InterMediate_EntlyLbl(st, "_C", st->number, at, 0);
    case IM_CODE_CASE:
        if ((e = imcJump(out, IM_JUMP_IF_FALSE, &at)) || (e = InterMediate_EntlyLbl(st, "_C", st->number, at, 0)))
            return e;
        return InterMediate_EntlyLbl(st, "_CE", st->number, out->length, 1);
    case IM_CODE_LPWHILE:
        // A true condition returns to the body, a false one falls through to _DE just behind the
        // jump. The loop is closed here and not in CtrSet1.
        if ((e = imcJump(out, IM_JUMP_IF_TRUE, &at)) || (e = InterMediate_EntlyLbl(st, "_DL", st->number, at, 0)) ||
            (e = InterMediate_EntlyLbl(st, "_DE", st->number, out->length, 1)))
            return e;
        return imcCloseBoth(st);
    default:
        return 0;
    }
}

int InterMediate_LblNameCheck(InterMediateOutput* out, uint16_t last, ProgramStructureState* st,
                              ConvertBlock* current) {
    const char* after = current->source + current->sourceLength;
    while (*after == ' ')
        ++after;
    const auto end = static_cast<unsigned char>(*after);
    // The 0xFF end has its own error, so it must be tested before the check for a proper statement
    // end.
    if (end == 0xFF)
        return kImcException;
    if (end != 0 && end != 0x0D && end != ':')
        return kImcName;
    // The key is the name alone: its blanks only join the block.
    char name[9] = {};
    // The converted form goes first, so a name is entered as it would be written. At most 8 bytes
    // are taken, which leaves the ninth zero.
    if (current->converted[0])
        std::memcpy(name, current->converted, strnlen(current->converted, 8));
    else
        std::memcpy(name, current->source, current->sourceLength < 8 ? current->sourceLength : 8);
    // Has to come after the copy, which uses the length of the name alone. The caller advances by
    // this larger length and so skips the blanks.
    current->sourceLength = static_cast<uint32_t>(after - current->source);
    // Lbl writes no code: the label stands for the current end of the output.
    if (last == IM_CODE_LBL)
        return InterMediate_EntlyLbl(st, name, 0, out->length, 1);
    uint32_t at = 0;
    if (int e = imcJump(out, IM_JUMP, &at))
        return e;
    return InterMediate_EntlyLbl(st, name, 0, at, 0);
}

// Must run before AddressSet, whose binary search needs this order. Being stable, it keeps equal
// names in the order they were entered.
void InterMediate_Sort(ProgramLabel* labels, uint32_t count) {
    std::stable_sort(labels, labels + count,
                     [](const ProgramLabel& a, const ProgramLabel& b) { return std::memcmp(a.name, b.name, 9) < 0; });
}

// Reverses the four bytes: 0x12345678 becomes 0x78563412.
uint32_t InterMediate_AddressAdjust(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

int InterMediate_AddressSet(const char* folder, const char* name, ProgramStructureState* st) {
    const ProgramLabel* first = st->labels;
    const ProgramLabel* last = st->labels + st->labelCount;
    for (uint32_t i = 0; i < st->jumpCount; ++i) {
        const ProgramJump& j = st->jumps[i];
        // The first definition in program order when a name is defined twice.
        const ProgramLabel* l = std::lower_bound(first, last, j, [](const ProgramLabel& a, const ProgramJump& b) {
            return std::memcmp(a.name, b.name, 9) < 0;
        });
        // lower_bound gives the first name not below the wanted one, so equality still has to be
        // tested. On an error the jumps handled before this one already have their addresses.
        if (l == last || std::memcmp(l->name, j.name, 9) != 0)
            return kImcJump;
        // Shifts give the high byte first whatever the byte order of the machine: address 0x12A
        // becomes 00 00 01 2A.
        const unsigned char bytes[4] = {static_cast<unsigned char>(l->address >> 24),
                                        static_cast<unsigned char>(l->address >> 16),
                                        static_cast<unsigned char>(l->address >> 8),
                                        static_cast<unsigned char>(l->address)};
        if (BMCSOverWriteData(folder, name, j.offset, 4, bytes))
            return kImcMemory;
    }
    return 0;
}
