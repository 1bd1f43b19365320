#include "apps/program/SentenceLet.h"

#include <cstring>
#include <vector>

#include "apps/program/SentenceMain.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/ProgramCalls.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateTable.h"

namespace {

constexpr int kLetNameBytes = 8;

// One name part checked and copied in its stored form into buffer (9
// bytes).
int sentence_var_res_check(const char* text, int length, char* buffer) {
    std::memset(buffer, 0, kLetNameBytes + 1);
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

// Offset of the first byte c in text[0..length), 2-byte characters whole;
// length when there is none.
int sentence_find_byte(const char* text, int length, char c) {
    for (int i = 0; i < length;) {
        if (text[i] == c) return i;
        i += InterMediate_2Byte(text + i) && i + 1 < length ? 2 : 1;
    }
    return length;
}

bool sentence_is_local_folder(const char* folder) { return std::strncmp(folder, "@LOCAL", 6) == 0; }

} // namespace

int SentenceLetedVar(const char* text, int length, SentenceTarget* target, int usage, int allowIndirect) {
    if (!text || !target || length <= 0) return 38;
    std::memset(target, 0, sizeof(SentenceTarget));
    if (text[0] == '#') return allowIndirect ? SENTENCE_NOT_AVAILABLE : 38;

    const int bracket = sentence_find_byte(text, length, '[');
    int nameStart = 0;
    const int slash = sentence_find_byte(text, bracket, '\\');
    if (slash < bracket) {
        if (sentence_find_byte(text + slash + 1, bracket - slash - 1, '\\') < bracket - slash - 1) return 38;
        if (slash == 0) return 38;
        if (const int e = sentence_var_res_check(text, slash, target->folder)) return e;
        nameStart = slash + 1;
    }
    const int nameLength = bracket - nameStart;
    if (nameLength <= 0) {
        // Only a literal of names can start with a bracket.
        if (text[0] == '[' && text[length - 1] == ']') {
            target->kind = SENTENCE_TARGET_NAMES;
            return 0;
        }
        return 38;
    }
    std::vector<char> name(static_cast<size_t>(nameLength) + 1, 0);
    std::memcpy(name.data(), text + nameStart, static_cast<size_t>(nameLength));
    char stored[kLetNameBytes + 1] = {};
    if (InterMediate_SysVarCheck(name.data(), stored) == 1) {
        target->kind = InterMediate_ReservedVarCheck(name.data()) == 1 ? SENTENCE_TARGET_GRAPH_FUNCTION
                                                                       : SENTENCE_TARGET_SYSTEM;
        std::memcpy(target->name, stored, kLetNameBytes);
    } else if (const int e = sentence_var_res_check(name.data(), nameLength, target->name)) {
        const bool list = text[0] == '{' && text[length - 1] == '}';
        const bool matrix = text[0] == '[' && text[length - 1] == ']';
        if (!list && !matrix) return e;
        target->kind = SENTENCE_TARGET_NAMES;
        return 0;
    }
    if (bracket < length) {
        if (usage > 1) return 38;
        // Elements of lists and matrices are stored by the list commands.
        return SENTENCE_NOT_AVAILABLE;
    }
    if (target->folder[0] && target->kind != SENTENCE_TARGET_PLAIN && usage == 0) return 109;
    if (std::strcmp(target->folder, "system") == 0) return 109;
    return 0;
}

int SentenceLeted(const char* text, SentenceTarget* target, const char** end, int usage) {
    while (*text == ' ') ++text;
    int count = 0;
    const int kind = SentenceCountToDelimCode(text, 2, &count);
    if (end) *end = text + count;
    int length = count;
    while (length > 0 && text[length - 1] == ' ') --length;
    if (const int e = SentenceLetedVar(text, length, target, usage, 1)) return e;
    return kind == SENTENCE_DELIM_STORE ? 2 : 0;
}

int SentenceLet(const cbcd* value, const unsigned char* flat, const SentenceTarget* target, int type) {
    if (type > 18) return 32;
    const bool flatType = type == 5 || type == 10 || type == 12 || type == 18;
    if (!flatType && type != 1 && type != 2) return 32;
    if (flatType && !flat) return 4;
    if (target->kind == SENTENCE_TARGET_GRAPH_FUNCTION) return 47;
    if (target->kind == SENTENCE_TARGET_NAMES) return 0;
    if (target->kind != SENTENCE_TARGET_PLAIN) return SENTENCE_NOT_AVAILABLE;

    char folder[kLetNameBytes + 1] = {};
    char name[kLetNameBytes + 1] = {};
    std::memcpy(folder, target->folder, kLetNameBytes);
    std::memcpy(name, target->name, kLetNameBytes);
    if (!folder[0])
        if (const int e = ClibSetFolderNameWrite(folder, name)) return SentenceMCSErrConv(e);
    if (flatType && !sentence_is_local_folder(folder) && SameVarCheck(flat, name)) return 75;

    switch (type) {
    case 1:
        if (const int e = ClibWriteValOBCD(folder, name, &value->re)) return SentenceMCSErrConv(e);
        return 0;
    case 2:
        if (const int e = ClibWriteValCBCD(folder, name, value)) return SentenceMCSErrConv(e);
        return 0;
    case 5:
        return FlatTreeToString(folder, name, flat);
    case 10:
        return FlatTreeToList(folder, name, flat, 0);
    case 12:
        return FlatTreeToMat(folder, name, flat, 0);
    default: {
        const uint16_t size = alg_get_size_flat(flat);
        std::vector<unsigned char> data(static_cast<size_t>((size + 3) & ~3), 0);
        std::memcpy(data.data(), flat, size);
        if (const int e = BMCSCreateVariable(folder, name, 18, static_cast<uint32_t>(data.size()), data.data()))
            return SentenceMCSErrConv(e);
        return 0;
    }
    }
}
