/*
 * Turns a sequence number with a formula kind or term number into a two-byte record name, and
 * stores, reads and deletes the records so named in "system". The two naming functions check the
 * ranges, and the record functions call them first, so arguments outside the ranges touch no
 * record. Selection bytes live apart in the list "Sequence", which SequenceSetSelected creates on
 * demand; storing or deleting a formula does not change them.
 */
#include "apps/graph/SequenceRecords.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/storage/ClibList.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SystemReals.h"

namespace {

constexpr int kSeqNoVariable = 48;
constexpr int kSeqElementText = 5;

bool SeqInitialName(int n, int k, char* name) {
    if (n < 1 || n > 3 || k < 1 || k > 3)
        return false;
    name[0] = static_cast<char>(0xE4);
    // Each sequence has three codes in a row: n 2, k 3 gives 0x49 + 3 + 2 = 0x4E.
    name[1] = static_cast<char>(0x49 + 3 * (n - 1) + (k - 1));
    name[2] = 0;
    return true;
}

} // namespace

bool SequenceFormulaName(int n, int kind, unsigned char* name) {
    if (n < 1 || n > 3)
        return false;
    int second;
    switch (kind) {
    case 3136:
    case 3137:
        // Sequences lie five codes apart: 0x37, 0x3C, 0x41. Kinds 3136 and 3137 share one record,
        // as do 3138 and 3139, so storing one of a pair replaces the other.
        second = 0x37 + 5 * (n - 1);
        break;
    case 3138:
    case 3139:
        second = 0x38 + 5 * (n - 1);
        break;
    case 3140:
        second = 0x55 + (n - 1);
        break;
    default:
        return false;
    }
    name[0] = 0xE4;
    name[1] = static_cast<unsigned char>(second);
    name[2] = 0;
    return true;
}

void SequenceSetFunctionCode(unsigned char* name, int kind, int n, int k) {
    name[0] = name[1] = name[2] = 0;
    if (k == 0) {
        if (!SequenceFormulaName(n, kind, name))
            name[0] = 0;
        return;
    }
    char initial[3];
    if (SeqInitialName(n, k, initial))
        std::memcpy(name, initial, 3);
}

void SequenceSetFunctionString(unsigned char* label, int kind, int n, int k) {
    label[0] = 0;
    if (n < 1 || n > 3)
        return;
    const char letter = static_cast<char>('a' + n - 1);
    std::string text;
    // A term number 1 to 3 wins over kind; any other k gives the formula's label. The longest
    // label is 7 bytes and its zero, which fills the 8 bytes asked of the caller.
    if (k >= 1 && k <= 3) {
        text = {letter, '\xEC', static_cast<char>(0xF0 + k - 1)};
    } else {
        switch (kind) {
        case 3136:
        case 3137: text = std::string(1, letter) + "\xEC\xFE\xEC\xFA\xEC\xF1"; break;
        case 3138:
        case 3139: text = std::string(1, letter) + "\xEC\xFE\xEC\xFA\xEC\xF2"; break;
        // The literal is split because E is a hex digit and would otherwise be read as part of the
        // \xFE escape.
        case 3140: text = std::string(1, letter) + "\xEC\xFE" "E"; break;
        default: break;
        }
    }
    std::memcpy(label, text.c_str(), text.size() + 1);
}

int SequenceSelectionByte(int kind) {
    switch (kind) {
    case 3136:
    case 3137: return 1;
    case 3138:
    case 3139: return 2;
    case 3140: return 3;
    default: return 0;
    }
}

int SequenceEnsureList() {
    uint32_t count = 0;
    if (ClibGetListInfo("system", "Sequence", nullptr, nullptr, nullptr, &count) == 0)
        return 0;
    char folder[9] = "system";
    char name[9] = "Sequence";
    if (int e = ClibCreateList(folder, name, 4, 5, kSeqElementText))
        return e;
    const unsigned char zero[4] = {};
    for (uint32_t i = 0; i < 5; ++i)
        ClibSetListData("system", "Sequence", 4, i, kSeqElementText, zero);
    return 0;
}

int SequenceSetSelected(int n, int kind, int selected) {
    const int byte = SequenceSelectionByte(kind);
    // Byte 0 stands for a kind without a selection, so such a call answers 0 before the list is
    // even created.
    if (n < 1 || n > 3 || !byte)
        return 0;
    if (int e = SequenceEnsureList())
        return e;
    unsigned char element[4] = {};
    int type = 0;
    // The whole element is read first, because writing it back with one byte changed must keep the
    // selections of the other kinds.
    ClibGetListData("system", "Sequence", 4, static_cast<uint32_t>(n), &type, element);
    element[byte] = selected ? 1 : 0;
    return ClibSetListData("system", "Sequence", 4, static_cast<uint32_t>(n), kSeqElementText, element);
}

int SequenceStoreFormula(int n, int kind, const char* text) {
    unsigned char name[3];
    if (!SequenceFormulaName(n, kind, name))
        return 4;
    // The answer is ignored, as there may be no old record to delete.
    BMCSDeleteVariable("system", name);
    // The text, its end and zeros up to the next whole word.
    const size_t length = std::strlen(text);
    // Always leaves at least one zero after the text: length 3 gives 4 bytes, length 4 gives 8.
    // The text must not be null.
    std::vector<char> data((length / 4 + 1) * 4, 0);
    std::memcpy(data.data(), text, length);
    return BMCSCreateVariable("system", name, MCS_TYPE_STRING, static_cast<uint32_t>(data.size()), data.data()) ? 4
                                                                                                               : 0;
}

bool SequenceReadInitial(int n, int k, obcd& value) {
    char name[3];
    return SeqInitialName(n, k, name) && ReadSystemRealData(name, &value) == 0;
}

int SequenceWriteInitial(int n, int k, const obcd& value) {
    char name[3];
    if (!SeqInitialName(n, k, name))
        return 4;
    // An existing real is overwritten in place; only when that fails is the record deleted and
    // created anew.
    if (WriteSystemRealData(name, &value) == 0)
        return 0;
    BMCSDeleteVariable("system", name);
    return CreateSystemReal(name, &value) ? 4 : 0;
}

int SequenceDeleteMCSGraph(int n, int kind, int reset) {
    unsigned char name[3];
    if (!SequenceFormulaName(n, kind, name))
        return 0;
    int result = BMCSDeleteVariable("system", name);
    // Deleting a formula that was never stored counts as success.
    if (result == kSeqNoVariable)
        result = 0;
    // The reset runs whatever the deletion answered, and its own writes do not alter the result.
    if (reset) {
        // Only terms that exist are reset: a missing one stays missing.
        const obcd zero = {};
        for (int k = 1; k <= 3; ++k) {
            char term[3];
            obcd old{};
            // The old value is read only to learn whether the term exists.
            if (SeqInitialName(n, k, term) && ReadSystemRealData(term, &old) == 0)
                WriteSystemRealData(term, &zero);
        }
    }
    return result;
}
