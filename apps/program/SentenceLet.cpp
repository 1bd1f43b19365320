/*
 * Parses the text of a store target into a SentenceTarget and writes a value into the variable it
 * names. SentenceLeted measures the text, answers repeated plain names from the memo slots in the
 * program state, and otherwise has SentenceLetedVar split off folder, name and indices and follow
 * one "#". usageCheck then accepts or refuses the kind found for the caller's usage. SentenceLet
 * takes the finished record, first tries to overwrite an existing variable in place, then settles
 * the folder and lets letByKind choose the storage call. Results are error numbers, with 0 for
 * success.
 */
#include "apps/program/SentenceLet.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/program/GraphComSheets.h"
#include "apps/program/ProgramState.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentenceProgram.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/Tags.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibPlainVar.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateTable.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRounding.h"
#include "numbers/CalRelations.h"
#include "numbers/obcd.h"

namespace {

// Folder and name parts hold up to 8 bytes; the buffers for them are one byte longer for the
// closing zero.
constexpr int kNameBytes = 8;
// With kSysCount this bounds the codes to 0xE410 up to 0xE4E3 (0xE410 + 212 is the first code
// outside).
constexpr unsigned short kSysFirst = 0xE410;
constexpr int kSysCount = 212;
// The six list codes follow one another, so isSystemList can test a range.
constexpr unsigned short kList1 = 0xE45D;
constexpr unsigned short kList6 = 0xE462;
// Highest index a list store accepts; 10000 gives error 9 even where it would just append.
constexpr uint32_t kListMax = 9999;

// Offset of the first byte c in text[0..length), 2-byte characters whole;
// length when there is none.
int findByte(const char* text, int length, char c) {
    // Steps by whole characters, so that the second byte of a 2-byte character is not taken for c.
    // The test on i + 1 keeps a lone lead byte at the end from carrying i past length.
    for (int i = 0; i < length;) {
        if (text[i] == c) return i;
        i += InterMediate_2Byte(text + i) && i + 1 < length ? 2 : 1;
    }
    return length;
}

// Compares the first six bytes, so a folder name that goes on after "@LOCAL" counts as well.
bool isLocalFolder(const char* folder) { return std::strncmp(folder, "@LOCAL", 6) == 0; }

// The lead byte becomes the high half: bytes E4 5D give 0xE45D. Without the casts a signed char
// would extend its sign over the high bits.
unsigned short sysCode(const char* name) {
    return static_cast<unsigned short>((static_cast<unsigned char>(name[0]) << 8) | static_cast<unsigned char>(name[1]));
}

bool isSystemList(unsigned short code) { return code >= kList1 && code <= kList6; }

// A run of codes, both ends included, that share one entry. The entry must not be 0, since lookup
// answers 0 for a code outside the table.
struct SysRange {
    unsigned short first, last;
    unsigned char entry;
};

// The storage table: what each system variable holds.
constexpr SysRange kAssignable[] = {
    {0xE410, 0xE425, 1}, {0xE42C, 0xE42E, 1}, {0xE437, 0xE438, 5}, {0xE43C, 0xE43D, 5}, {0xE441, 0xE442, 5},
    {0xE445, 0xE446, 1}, {0xE449, 0xE454, 1}, {0xE455, 0xE457, 5}, {0xE45C, 0xE45C, 5}, {0xE45D, 0xE462, 10},
    {0xE494, 0xE495, 1}, {0xE4D0, 0xE4D0, 1}, {0xE4D7, 0xE4DA, 1},
};
// Result variables that programs read but may not assign.
constexpr SysRange kReadOnly[] = {
    {0xE42F, 0xE42F, 10}, {0xE447, 0xE447, 10}, {0xE4AC, 0xE4AC, 10}, {0xE430, 0xE434, 6},
    {0xE435, 0xE436, 3},  {0xE43B, 0xE43B, 3},  {0xE440, 0xE440, 3},  {0xE463, 0xE475, 7},
    {0xE491, 0xE491, 7},
};

int lookup(const SysRange* table, size_t n, unsigned short code) {
    for (size_t i = 0; i < n; ++i)
        if (code >= table[i].first && code <= table[i].last) return table[i].entry;
    return 0;
}

// The index texts inside "[...]" at text[open]: index1 (and index2) set,
// kind adjusted. *close gets the position of the matching "]".
int parseIndices(const char* text, int length, int open, SentenceTarget* t) {
    // depth counts "(" and "{" together, bracketDepth counts "[". A comma or "]" ends an index
    // when both are 0, so "L[M[1,2]]" has the single index "M[1,2]": its comma is met at
    // bracketDepth 1.
    int depth = 0, bracketDepth = 0, count = 0;
    int start = open + 1;
    for (int i = open + 1; i < length;) {
        const char c = text[i];
        const bool comma = c == ',' && depth == 0 && bracketDepth == 0;
        const bool close = c == ']' && depth == 0 && bracketDepth == 0;
        if (comma || close) {
            // An index without text, as in "[]" or "[,2]", is error 8.
            if (i == start) return 8;
            unsigned char* copy = nullptr;
            cbcd value{};
            int type = 0;
            // An index may be a whole expression. The heap copy of its value is released before
            // the error is looked at, so the failing path frees it too.
            const int e = SentenceEvalHeap(text + start, i - start, &value, &copy, &type, 1);
            SentenceFree(copy, type);
            if (e) return e;
            // A result that is not a plain real, such as a formula left unevaluated, cannot be an
            // index.
            if (type != 1) return 32;
            uint32_t index = 0;
            if (const int r = SentenceObcToDw(&value.re, &index)) return r;
            // The count is tested after the evaluation, so in "[1,2,x]" an error in x is reported
            // before the surplus index.
            if (++count > 2) return 8;
            // A comma after the first index already settles the two-index kind; the kind so far
            // tells a system variable from an ordinary one.
            if (count == 1) {
                t->index1 = index;
                if (comma) t->kind = t->kind == SENTENCE_TARGET_SYSTEM ? SENTENCE_TARGET_SYSTEM_2D
                                                                       : SENTENCE_TARGET_MATRIX_ELEMENT;
            } else {
                t->index2 = index;
            }
            if (close) {
                // Closed after one index: a list element. With two, the kind set at the comma
                // stands.
                if (count == 1)
                    t->kind = t->kind == SENTENCE_TARGET_SYSTEM ? SENTENCE_TARGET_SYSTEM_LIST_ELEMENT
                                                                : SENTENCE_TARGET_ELEMENT;
                // The closing bracket must be the last byte; "L[1]x" is error 2.
                return i + 1 == length ? 0 : 2;
            }
            start = i + 1;
            ++i;
            continue;
        }
        if (c == '(' || c == '{') ++depth;
        else if (c == ')' || c == '}') --depth;
        else if (c == '[') ++bracketDepth;
        else if (c == ']') --bracketDepth;
        // The same character step as in findByte, here so that a second byte is not counted as a
        // bracket or comma.
        i += InterMediate_2Byte(text + i) && i + 1 < length ? 2 : 1;
    }
    return 2; // no closing bracket
}

// Decides whether the parsed kind suits the usage: 109 for a folder where none may stand, 35 for a
// system or graph-function name, 38 for an index or a literal of names. Where both a folder and
// the kind are wrong, 109 is the one reported.
int usageCheck(SentenceTarget* t, int usage) {
    const bool folder = t->folder[0] != 0;
    const int k = t->kind;
    // Relies on the kinds from SENTENCE_TARGET_SYSTEM to SENTENCE_TARGET_GRAPH_FUNCTION being
    // numbered in a row.
    const bool system = k >= SENTENCE_TARGET_SYSTEM && k <= SENTENCE_TARGET_GRAPH_FUNCTION;
    const bool element = k == SENTENCE_TARGET_ELEMENT || k == SENTENCE_TARGET_MATRIX_ELEMENT;
    switch (usage) {
    case SENTENCE_USAGE_STORE:
        if (folder && system) return 109;
        break;
    case SENTENCE_USAGE_INDEXED:
        if (folder) return 109;
        break;
    case SENTENCE_USAGE_FUNCTION:
        // A whole system variable passes as a function name here, but an indexed one is refused in
        // the next branch.
        if (k == SENTENCE_TARGET_SYSTEM || k == SENTENCE_TARGET_GRAPH_FUNCTION) {
            if (folder) return 109;
        } else if (k == SENTENCE_TARGET_SYSTEM_LIST_ELEMENT || k == SENTENCE_TARGET_SYSTEM_2D) {
            return folder ? 109 : 38;
        } else if (element || k == SENTENCE_TARGET_NAMES) {
            return 38;
        }
        break;
    case SENTENCE_USAGE_NAME:
        if (folder) return 109;
        if (k == SENTENCE_TARGET_SYSTEM_LIST_ELEMENT || k == SENTENCE_TARGET_SYSTEM_2D || element ||
            k == SENTENCE_TARGET_NAMES)
            return 38;
        break;
    case SENTENCE_USAGE_VARIABLE:
        if (system) return folder ? 109 : 35;
        if (element || k == SENTENCE_TARGET_NAMES) return 38;
        break;
    default: // parameters, Local names and folder names
        if (folder) return 109;
        if (system) return 35;
        if (element || k == SENTENCE_TARGET_NAMES) return 38;
        // A folder argument is parsed like any lone name and so arrives in name. It is moved to
        // folder and name is cleared, so callers find it in target->folder.
        if (usage == SENTENCE_USAGE_FOLDER) {
            std::memcpy(t->folder, t->name, sizeof t->folder);
            std::memset(t->name, 0, sizeof t->name);
        }
        break;
    }
    return 0;
}

// Element bytes of a list or matrix element: the value's data in data.
int elementBytes(const cbcd* value, const unsigned char* flat, int type, bool matrix, std::vector<unsigned char>& data,
                 int* elementType) {
    // Turns a value into the bytes and type number that the list and matrix calls take. Lists and
    // matrices (types 10 and 12) fall to the default and give 32, so an element cannot itself be a
    // list.
    switch (type) {
    case 1:
        data.assign(reinterpret_cast<const unsigned char*>(&value->re),
                    reinterpret_cast<const unsigned char*>(&value->re) + sizeof(obcd));
        *elementType = 1;
        return 0;
    case 2:
        data.assign(reinterpret_cast<const unsigned char*>(value), reinterpret_cast<const unsigned char*>(value) + 24);
        *elementType = 2;
        return 0;
    case 5: {
        // A matrix element may be a number or a formula but not a string.
        if (matrix) return 32;
        char* text = SentenceTakeCasText(FlatToStrConvert(flat, 1));
        if (!text) return 4;
        // n includes the closing zero and the block is rounded up to a multiple of 4: a text of 5
        // bytes gives n = 6 and a block of 8, its tail filled with zeros.
        const size_t n = std::strlen(text) + 1;
        data.assign((n + 3) & ~size_t{3}, 0);
        std::memcpy(data.data(), text, n);
        std::free(text);
        *elementType = 5;
        return 0;
    }
    case 18: {
        // The tree is padded the same way: 10 bytes take a block of 12.
        const uint16_t size = alg_get_size_flat(flat);
        data.assign((size + 3u) & ~3u, 0);
        std::memcpy(data.data(), flat, size);
        *elementType = 18;
        return 0;
    }
    default:
        return 32;
    }
}

// A positive whole number below 10^9 (a number's kind, a positive coded
// exponent word of 0 to 8, no digit past the point), else 0.
uint32_t smallWhole(const obcd& x) {
    // The exponent is the low digit of the word: 25 has 0x1001 and the digits 2, 5, so n runs 2,
    // 25 and the zeros after it pass. 2.5 has 0x1000, so its 5 lies past the point and the answer
    // is 0. With an exponent of at most 8 there are nine digits, which fit 32 bits.
    const uint16_t w = obcd_expword(&x);
    if ((x.b[0] >> 4) != 0 || w < 0x1000 || w > 0x1008) return 0;
    const int exponent = w & 0x0F;
    uint32_t n = 0;
    // Digit k (0 first) is nibble k + 1: the low half of byte 0, then the
    // high and low halves of each byte after it.
    for (int k = 0; k < 15; ++k) {
        const int nibble = k + 1;
        const unsigned char byte = x.b[nibble / 2];
        const unsigned d = (nibble & 1) ? (byte & 0x0F) : (byte >> 4);
        // A half byte above 9 is no decimal digit; such a number is left to the full checks.
        if (d > 9) return 0;
        if (k <= exponent)
            n = n * 10 + d;
        else if (d)
            return 0;
    }
    // For the value zero this is 0 as well, so callers must read 0 as "not decided here" and not
    // as an index.
    return n;
}

// Writes one element of an existing list, or appends one. In a list of 3, index 3 is overwritten,
// index 4 gets a new slot and is then written, and index 5 is error 9.
int storeListElement(const char* folder, const char* name, const SentenceTarget* t, const cbcd* value,
                     const unsigned char* flat, int type) {
    std::vector<unsigned char> data;
    int elementType = 0;
    if (const int e = elementBytes(value, flat, type, false, data, &elementType)) return e;
    uint32_t count = 0;
    if (const int e = ClibGetListInfo(folder, name, nullptr, nullptr, nullptr, &count)) return SentenceMCSErrConv(e);
    // Parsed targets have no index 0, because SentenceObcToDw refuses values not above zero, so
    // index1 - 1 below does not wrap around.
    if (t->index1 > kListMax || t->index1 > count + 1) return 9;
    const auto size = static_cast<uint32_t>(data.size());
    // The slot must exist before ClibSetListData can fill it. The insertion position is 0-based,
    // so count stands for the place after the last element.
    if (t->index1 == count + 1)
        if (const int e = ClibInsListData(folder, name, size, count, elementType)) return SentenceMCSErrConv(e);
    if (const int e = ClibSetListData(folder, name, size, t->index1 - 1, elementType, data.data()))
        return SentenceMCSErrConv(e);
    return 0;
}

// Stores into a whole system variable. The table entry of its code, not the type of the value,
// decides what is accepted: a real, a string or a list.
int storeSystem(const SentenceTarget* t, const cbcd* value, const unsigned char* flat, int type) {
    const unsigned short code = sysCode(t->name);
    if (SentenceLetAbleSysVarCheck(code)) return 47;
    char folder[kNameBytes + 1] = "system";
    char name[kNameBytes + 1] = {};
    std::memcpy(name, t->name, kNameBytes);
    switch (SentenceDataTypeSysVarCheck(code)) {
    case 1: {
        // A real is taken as it is. A formula must convert to a number with a zero imaginary part
        // that is no error value; otherwise the result is 32.
        cbcd v = type == 1 ? *value : cbcd{};
        if (type == 18) {
            // The conversion works on its own copy of the tree, so the caller's flat stays as it
            // was.
            std::vector<unsigned char> copy(flat, flat + alg_get_size_flat(flat));
            if (SentenceFlatTreeConvert(&v, copy.data(), 18)) return 32;
            const obcd zero{};
            if (std::memcmp(&v.im, &zero, sizeof zero) != 0 || Cal_werror_OBC(&v.re)) return 32;
        } else if (type != 1) {
            return 32;
        }
        return SentenceMCSErrConv(ClibWriteValOBCD(folder, name, &v.re));
    }
    case 5:
        if (type != 5) return 32;
        return FlatTreeToString(folder, name, flat);
    // Codes with entry 10 arrive here: the others have been handled above or refused by the
    // assignable check.
    default: {
        if (type != 10) return 32;
        // The value must make a list that a system list may hold.
        if (const int e = FlatTreeToList("@APLWORK", "prg_k1", flat, 0)) return e;
        unsigned char state = 0;
        const int e = ClibChkListState("@APLWORK", "prg_k1", &state);
        // The work variable is deleted before the error is examined, so it goes on both paths.
        BMCSDeleteVariable("@APLWORK", "prg_k1");
        if (e) return SentenceMCSErrConv(e);
        // Passes state 0, and any state with a bit of 0x17 and without 0x08: 0x01 is accepted,
        // 0x09 and 0x20 give 32.
        if ((state & 0x08) || (state != 0 && !(state & 0x17))) return 32;
        return FlatTreeToList(folder, name, flat, 0);
    }
    }
}

// Chooses the storage call by target kind and, for plain names, by value type. SentenceLet has
// already settled folder and name and limited the types; value is read for types 1 and 2, flat for
// the tree types.
int letByKind(const cbcd* value, const unsigned char* flat, const SentenceTarget* target, int type, char* folder,
              char* name) {
    switch (target->kind) {
    case SENTENCE_TARGET_PLAIN:
        switch (type) {
        case 1: return SentenceMCSErrConv(ClibWriteValOBCD(folder, name, &value->re));
        case 2: return SentenceMCSErrConv(ClibWriteValCBCD(folder, name, value));
        case 5: return FlatTreeToString(folder, name, flat);
        case 10: return FlatTreeToList(folder, name, flat, 0);
        case 12: return FlatTreeToMat(folder, name, flat, 0);
        default: {
            // A tree without a record (a damaged program's value) is no value.
            const uint16_t size = alg_get_size_flat(flat);
            // Sizes below 5 are turned away before anything is copied or created.
            if (size < 5) return 4;
            std::vector<unsigned char> data((size + 3u) & ~3u, 0);
            std::memcpy(data.data(), flat, size);
            return SentenceMCSErrConv(
                BMCSCreateVariable(folder, name, 18, static_cast<uint32_t>(data.size()), data.data()));
        }
        }
    case SENTENCE_TARGET_SYSTEM:
        return storeSystem(target, value, flat, type);
    case SENTENCE_TARGET_SYSTEM_LIST_ELEMENT: {
        const unsigned short code = sysCode(target->name);
        if (SentenceLetAbleSysVarCheck(code)) return 47;
        // Among the system variables just list1 to list6 have elements to store into.
        if (!isSystemList(code)) return 32;
        return storeListElement(folder, name, target, value, flat, type);
    }
    case SENTENCE_TARGET_SYSTEM_2D:
        return SentenceLetAbleSysVarCheck(sysCode(target->name));
    case SENTENCE_TARGET_ELEMENT:
        return storeListElement(folder, name, target, value, flat, type);
    case SENTENCE_TARGET_MATRIX_ELEMENT: {
        std::vector<unsigned char> data;
        int elementType = 0;
        if (type == 5) return 32;
        if (const int e = elementBytes(value, flat, type, true, data, &elementType)) return e;
        // Indices are 1-based in the target and 0-based in storage. The bounds are not tested
        // here; what ClibSetMatData reports is converted and returned.
        return SentenceMCSErrConv(ClibSetMatData(folder, name, static_cast<uint32_t>(data.size()), target->index1 - 1,
                                                 target->index2 - 1, elementType, data.data()));
    }
    default:
        // Graph-function names and literals of names do not get this far, since SentenceLet
        // returns for them first.
        return 0;
    }
}

// The memo slot of a plain name (ProgramTargetMemo), or null.
ProgramTargetMemo* plainTargetSlot(const char* text, int length, int usage) {
    // Names of 1 to 8 ASCII letters, digits or underscores qualify. Texts with "#", a folder or an
    // index do not, because the meaning of "#a" or "L[n]" changes with the variables behind it and
    // must be worked out at every store.
    if (length < 1 || length > 8 || usage < 0 || usage > 255) return nullptr;
    // The usage goes into the hash because one name can be accepted for one usage and refused for
    // another.
    unsigned hash = static_cast<unsigned>(usage) * 31u;
    for (int i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return nullptr;
        hash = hash * 131u + c;
    }
    // Different names can share a slot, so the caller must compare the kept text, length and usage
    // before using it.
    return &programState().targets[hash % PROGRAM_TARGET_MEMO_SLOTS];
}

// A number stored over a plain variable of the same size where it already
// is (a loop's store at every turn): 1 when done (*error its outcome), 0
// when the store takes the long way.
int storeInPlace(const cbcd* value, const unsigned char* flat, const char* name, int type, int* error) {
    // Room for small number trees; a longer one takes the ordinary store.
    unsigned char padded[32];
    const void* bytes = value;
    uint32_t size = 0;
    switch (type) {
    case 1:
        bytes = &value->re;
        size = sizeof(obcd);
        break;
    case 2:
        size = sizeof(cbcd);
        break;
    case 18: {
        // A lone number names no variable, so no store into itself.
        const uint16_t n = alg_get_size_flat(flat);
        // SentenceLet tries this route before its SameVarCheck, so a tree that could name a
        // variable must not pass here. Just a tree starting with an integer or real tag does.
        if (n < 5 || n > sizeof padded || (flat[2] != TAG_INTEGER && flat[2] != TAG_REAL)) return 0;
        // A tree of 10 bytes gets size 12 and goes through padded, where the two bytes after it
        // are zero.
        size = (n + 3u) & ~3u;
        // A tree whose size is whole words is stored as it is (a whole
        // number's tree always is); else with zero bytes up to a word.
        if (size == n) {
            bytes = flat;
        } else {
            std::memset(padded, 0, sizeof padded);
            std::memcpy(padded, flat, n);
            bytes = padded;
        }
        break;
    }
    default:
        return 0;
    }
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    // A variable that is not found, or whose stored size differs, is left to the ordinary store,
    // which can create or resize it.
    if (ClibFindPlainVar(name, nullptr, &entry, &data) != 0 || entry->size != size) return 0;
    const int e = BMCSReplaceFound(entry, data, type, size, bytes);
    *error = e ? SentenceMCSErrConv(e) : 0;
    return 1;
}

} // namespace

// Reserved words are refused with 35 before the name itself is checked. A name of kind 1 is
// converted to its internal form; others are copied as written and must then pass
// InterMediate_OneCharVarNameCheck.
int SentenceVarResCheck(const char* text, int length, char* buffer) {
    std::memset(buffer, 0, kNameBytes + 1);
    int slot = -1;
    if (InterMediate_ReservedCheck(text, length, &slot)) return 35;
    int kind = 0;
    if (const int e = InterMediate_VariableCheck(text, length, &kind)) return e;
    if (kind == 1) {
        InterMediate_OneCharVarConvert(text, buffer);
        return 0;
    }
    std::memcpy(buffer, text, static_cast<size_t>(length));
    return InterMediate_OneCharVarNameCheck(buffer, length);
}

// Copies the name into a string, since the check takes text that ends in a zero. buffer is written
// just when the answer is 1; SentenceLetedVar relies on that to try the name as an ordinary one
// next.
int SentenceSystemVarCheck(const char* text, int length, char* buffer) {
    std::string name(text, static_cast<size_t>(length));
    char out[16] = {};
    if (InterMediate_SysVarCheck(name.c_str(), out) != 1) return 0;
    std::memcpy(buffer, out, kNameBytes);
    buffer[kNameBytes] = 0;
    return 1;
}

// The tables do not overlap, so their order does not affect the answer: 0xE45D gives 10, 0xE430
// gives 6, and 0xE426, which lies in a gap, gives 0.
int SentenceDataTypeSysVarCheck(unsigned short code) {
    if (code < kSysFirst || code >= kSysFirst + kSysCount) return 0;
    if (const int e = lookup(kAssignable, std::size(kAssignable), code)) return e;
    return lookup(kReadOnly, std::size(kReadOnly), code);
}

// Looks in kAssignable alone, so a read-only result such as 0xE42F is refused just like an unknown
// code.
int SentenceLetAbleSysVarCheck(unsigned short code) {
    return lookup(kAssignable, std::size(kAssignable), code) ? 0 : 47;
}

// Two-byte names with lead 0xE4 are judged by their code, all others by
// InterMediate_ReservedCheck2.
int SentenceDelAbleSysVarCheck(const char* name) {
    const size_t n = std::strlen(name);
    if (n == 2 && static_cast<unsigned char>(name[0]) == 0xE4) {
        const unsigned short code = sysCode(name);
        if (isSystemList(code)) return 2;
        // These are the codes that kAssignable marks 5, so a change to the strings in that table
        // has to be made here too.
        switch (code) {
        case 0xE437: case 0xE438: case 0xE43C: case 0xE43D: case 0xE441: case 0xE442:
        case 0xE455: case 0xE456: case 0xE457: case 0xE45C:
            return 1;
        default: return 0;
        }
    }
    const char* argument = nullptr;
    return InterMediate_ReservedCheck2(name, static_cast<int>(n), &argument) ? 1 : 0;
}

int SentenceObcToDw(obcd* value, uint32_t* index) {
    // A whole number from 1 to 999999999 (an index, at every element store
    // of a loop) read from its digits; any other value takes the checks.
    if (const uint32_t n = smallWhole(*value)) {
        *index = n;
        return 0;
    }
    if (const uint16_t e = Cal_werror_OBC(value)) return e;
    // The fraction is taken from a copy, as the call replaces its argument. 2.5 leaves a remainder
    // and gives 16; 0 and -3 leave none and are caught by the sign test after it.
    obcd fraction = *value;
    if (Cal_frac_OBC(&fraction) || Cal_relateq0(&fraction) != REQ) return 16;
    if (Cal_relat0(value) != RGT) return 16;
    int32_t n = 0;
    obcd copy = *value;
    if (const uint16_t e = Cal_tolong_OBC(&copy, &n)) return e;
    *index = static_cast<uint32_t>(n);
    return 0;
}

// Splits a target into an optional "#", folder, backslash, name and indices, then checks it
// against the usage. The text ends after length bytes, so it may be a slice of a longer statement.
int SentenceLetedVar(const char* input, int length, SentenceTarget* target, int usage, int allowIndirect) {
    if (!input || !target || length <= 0) return 38;
    // Clearing also sets the defaults: a plain kind, no folder and no indices.
    std::memset(target, 0, sizeof(SentenceTarget));
    // A copy: evaluating an index may move main memory under the text.
    const std::string copy(input, static_cast<size_t>(length));
    const char* text = copy.c_str();
    int start = 0;
    const bool indirect = text[0] == '#';
    if (indirect) {
        if (!allowIndirect) return 38;
        start = 1;
    }
    // The first "[" ends the name part. In "main\abc[2]" bracket is 8 and slash is 4, so the
    // folder has 4 bytes and the name 3. The backslash is searched before the bracket, so one
    // inside an index does not count.
    const int bracket = findByte(text, length, '[');
    int nameStart = start;
    const int slash = findByte(text + start, bracket - start, '\\') + start;
    if (slash < bracket) {
        // One folder level is allowed: a second backslash, or nothing before the first, is error
        // 38.
        if (findByte(text + slash + 1, bracket - slash - 1, '\\') < bracket - slash - 1) return 38;
        if (slash == start) return 38;
        if (const int e = SentenceVarResCheck(text + start, slash - start, target->folder)) return e;
        nameStart = slash + 1;
    }
    const int nameLength = bracket - nameStart;
    const bool listLiteral = text[0] == '{' && text[length - 1] == '}';
    const bool matrixLiteral = text[0] == '[' && text[length - 1] == ']';
    // No name before the bracket: either a literal such as "[a,b]", which is kept as a kind
    // without a name, or an error.
    if (nameLength <= 0) {
        if (matrixLiteral && !indirect) {
            target->kind = SENTENCE_TARGET_NAMES;
            return usageCheck(target, usage);
        }
        return 38;
    }
    // System names are tried before ordinary ones, because SentenceVarResCheck answers 35 for
    // reserved words.
    if (SentenceSystemVarCheck(text + nameStart, nameLength, target->name)) {
        const std::string name(text + nameStart, static_cast<size_t>(nameLength));
        const int reserved = InterMediate_ReservedVarCheck(name.c_str());
        if (reserved == 1) {
            target->kind = SENTENCE_TARGET_GRAPH_FUNCTION;
            std::memset(target->name, 0, sizeof target->name);
            // The conversion writes into a wider buffer, of which the first 8 bytes become the
            // name.
            char converted[32] = {};
            InterMediate_ConvGraphExp(name.c_str(), converted, nameLength);
            std::memcpy(target->name, converted, kNameBytes);
        } else {
            target->kind = reserved ? SENTENCE_TARGET_SYSTEM : SENTENCE_TARGET_PLAIN;
        }
    } else if (const int e = SentenceVarResCheck(text + nameStart, nameLength, target->name)) {
        // A literal such as "{a,b}" is recognised by failing as a name. The record is cleared
        // again because the failed check may have left part of it filled.
        if ((!listLiteral && !matrixLiteral) || indirect) return e;
        std::memset(target, 0, sizeof(SentenceTarget));
        target->kind = SENTENCE_TARGET_NAMES;
        return usageCheck(target, usage);
    }
    if (bracket < length) {
        // Indices cannot follow an indirect name.
        if (indirect) return 2;
        // Relies on the usage numbers: just STORE and INDEXED, the two lowest, may carry indices.
        if (usage > SENTENCE_USAGE_INDEXED) return 38;
        if (const int e = parseIndices(text, length, bracket, target)) return e;
    }
    if (indirect) {
        char folder[kNameBytes + 1] = {};
        char name[kNameBytes + 1] = {};
        std::memcpy(folder, target->folder, kNameBytes);
        std::memcpy(name, target->name, kNameBytes);
        if (const int e = ClibSetFolderNameRead(folder, name)) return SentenceMCSErrConv(e);
        int type = 0;
        if (const int e = SentenceMCSVarTypeCheck(folder, name, &type)) return e;
        // The variable after "#" must hold a string.
        if (type != 5) return 32;
        char* shown = SentenceTakeCasText(MCSDataToDispCode(folder, name));
        // No text means either that a break is pending (1) or that memory ran out (4).
        if (!shown) return SentenceBreakPending() ? 1 : 4;
        // Copied and freed at once, so the returns below have nothing to release.
        const std::string inner(shown);
        std::free(shown);
        // The text carries its quotation marks: for a string abc it has 5 bytes, of which the 3
        // inside are parsed. Fewer than 3 bytes means an empty string.
        if (inner.size() < 3) return 38;
        // Passing 0 for allowIndirect limits this to one level: a string that itself starts with
        // "#" gives 38.
        return SentenceLetedVar(inner.data() + 1, static_cast<int>(inner.size()) - 2, target, usage, 0);
    }
    if (const int e = usageCheck(target, usage)) return e;
    // System variables are reached by their own names, not through a written "system" folder. As
    // usageCheck has run by now, a folder argument "system" is caught as well.
    if (std::strcmp(target->folder, "system") == 0) return 109;
    return 0;
}

int SentenceLeted(const char* text, SentenceTarget* target, const char** end, int usage) {
    const char* start = text;
    while (*text == ' ') ++text;
    int count = 0;
    SentenceCountToDelimCode(text, 2, &count);
    // Set before the parse, so the caller has the delimiter's position even when the target is
    // refused.
    if (end) *end = text + count;
    int length = count;
    while (length > 0 && text[length - 1] == ' ') --length;
    (void)start;
    if (ProgramTargetMemo* memo = plainTargetSlot(text, length, usage)) {
        // Loops store into the same few names at every turn.
        if (memo->length == length && memo->usage == usage &&
            std::memcmp(memo->text, text, static_cast<size_t>(length)) == 0) {
            *target = memo->target;
        } else {
            // Just a successful parse is kept; a refused name is parsed again the next time.
            if (const int e = SentenceLetedVar(text, length, target, usage, 1)) return e;
            memo->length = static_cast<unsigned char>(length);
            memo->usage = static_cast<unsigned char>(usage);
            std::memcpy(memo->text, text, static_cast<size_t>(length));
            memo->target = *target;
        }
    } else if (const int e = SentenceLetedVar(text, length, target, usage, 1)) {
        return e;
    }
    // A further store arrow directly after the target is error 2, although the target has been
    // filled by then.
    return SentenceDelimCodeCheck(text + count, 2) == SENTENCE_DELIM_STORE ? 2 : 0;
}

int SentenceLet(const cbcd* value, const unsigned char* flat, const SentenceTarget* target, int type) {
    // Must stay ahead of the shift below, which is undefined for a negative or too large count.
    // The mask 0x41420 has bits 5, 10, 12 and 18 set, one for each tree type.
    if (type < 0 || type > 18) return 32;
    // Types 5, 10, 12 and 18 come as a tree.
    const bool flatType = (0x41420u >> type) & 1;
    if (!flatType && type != 1 && type != 2) return 32;
    if (flatType && !flat) return 4;
    if (target->kind == SENTENCE_TARGET_GRAPH_FUNCTION) return 47;
    // Nothing is stored for a literal of names here; storeStatement spreads the value over the
    // names afterwards.
    if (target->kind == SENTENCE_TARGET_NAMES) return 0;

    // Local copies, since settling the folder fills them in and the target is to stay as parsed.
    char folder[kNameBytes + 1] = {};
    char name[kNameBytes + 1] = {};
    std::memcpy(name, target->name, kNameBytes);
    const bool systemKind = target->kind >= SENTENCE_TARGET_SYSTEM && target->kind <= SENTENCE_TARGET_SYSTEM_2D;
    // The short way is open just to names without a folder; when it does not apply, the store
    // continues below as usual.
    if (target->kind == SENTENCE_TARGET_PLAIN && !target->folder[0]) {
        int error = 0;
        if (storeInPlace(value, flat, name, type, &error)) return error;
    }
    if (systemKind) {
        std::strcpy(folder, "system");
    } else if (target->folder[0]) {
        std::memcpy(folder, target->folder, kNameBytes);
        int existing = 0;
        // With a written folder, error 65 alone is let through; any other error ends the store
        // before something is written.
        const int e = SentenceMCSVarTypeCheck(folder, name, &existing);
        if (e && e != 65) return e;
    } else if (const int e = ClibSetFolderNameWrite(folder, name)) {
        return SentenceMCSErrConv(e);
    }
    int result = 0;
    // A tree that refers to the name it is stored under is refused with 75, as with a+1 stored
    // into a, which would define a by itself. Variables in a local folder are exempt from this
    // check.
    if (flatType && !isLocalFolder(folder) && SameVarCheck(flat, name))
        result = 75;
    else
        result = letByKind(value, flat, target, type, folder, name);
    // A sequence formula stored is a selected one.
    if (result == 0 && target->kind == SENTENCE_TARGET_SYSTEM) {
        // Runs after every successful store into a whole system variable, whatever its type; what
        // it finds does not alter the result.
        int found = 0;
        GraphCom_SeqSelCheck(name, static_cast<int>(std::strlen(name)), 0xE851, &found);
    }
    // Goes by the settled folder text rather than the target kind. list1 to list6 are left out, so
    // filling them does not mark the graph functions as changed.
    if ((type == 1 || type == 5 || type == 18) && std::strcmp(folder, "system") == 0 &&
        !(std::strlen(name) == 2 && isSystemList(sysCode(name))))
        set_graph_function_changed(1);
    return result;
}

// Passes folder and name as they stand in the record, without the folder lookup that SentenceLet
// makes.
int SentenceMCSListDataLineGet(const SentenceTarget* target, uint32_t* count) {
    return SentenceMCSErrConv(ClibGetListInfo(target->folder, target->name, nullptr, nullptr, nullptr, count));
}
