/*
 * Carries out the commands for the graph type, the sequence type, the selection of sequences and
 * the graph sheets. A command reads and checks its arguments through the holder before it changes
 * set-up flags, the "Sequence" list or the sheet names. On success it calls GraphFunctionChanged,
 * with 0 after a type or selection and 1 after a sheet command. Programs count sheets from 1 to 5,
 * while Sheet and the name elements count from 0, hence the many shifts by one.
 */
#include "apps/program/GraphComSheets.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/program/ProgramState.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceProgram.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"

namespace {

constexpr int kSheets = 5;
constexpr unsigned short kSeqSelOff = 0xE850;
constexpr unsigned short kSeqSelOn = 0xE851;

// The 26 texts of GraphType with the value of flag 31 each gives.
struct TypeText {
    const char* text;
    int value;
};
// From 4 on, even values belong to y and odd ones to x; GraphCom_GraphExpEntly relies on this when
// it types a new function.
constexpr TypeText kGraphTypes[] = {
    {"y=", 0}, {"xt=", 1}, {"r=", 2}, {"x=", 3}, {"y>", 4}, {"x>", 5}, {"y<", 6}, {"x<", 7},
    {"y\xEE\x13", 8}, {"x\xEE\x13", 9}, {"y\xEE\x12", 10}, {"x\xEE\x12", 11},
    // The same written with the two-byte letters of the graph editor.
    {"\xED\xB9=", 0}, {"\xED\xB8\xED\xB4=", 1}, {"\xED\xB2=", 2}, {"\xED\xB8=", 3}, {"\xED\xB9>", 4},
    {"\xED\xB8>", 5}, {"\xED\xB9<", 6}, {"\xED\xB8<", 7}, {"\xED\xB9\xEE\x13", 8}, {"\xED\xB8\xEE\x13", 9},
    {"\xED\xB9\xEE\x12", 10}, {"\xED\xB8\xEE\x12", 11},
    {"x\xED\xB4=", 1}, {"\xED\xB8t=", 1},
};

// The recursion forms: a(n+1) from a(n), a(n+1) from a(n) and n, and the
// two-term forms a(n+2) likewise.
constexpr TypeText kSequenceTypes[] = {
    {"a\xEC\xFE\xEC\xFA\xEC\xF1" "a\xEC\xF0", 0},
    {"a\xEC\xFE\xEC\xFA\xEC\xF1" "a\xEC\xF1", 1},
    {"a\xEC\xFE\xEC\xFA\xEC\xF2" "a\xEC\xF0", 2},
    {"a\xEC\xFE\xEC\xFA\xEC\xF2" "a\xEC\xF1", 3},
};

// The nine sequence formulas: name, element of "Sequence", selection byte.
struct SequenceName {
    unsigned short code;
    int element;
    int byte;
};
// The byte also tells the kind: names with byte 3 make GraphCom_SeqSelCheck call SheetR(1), the
// others SheetR(0).
constexpr SequenceName kSequenceNames[] = {
    {0xE437, 1, 1}, {0xE438, 1, 2}, {0xE43C, 2, 1}, {0xE43D, 2, 2}, {0xE441, 3, 1},
    {0xE442, 3, 2}, {0xE455, 1, 3}, {0xE456, 2, 3}, {0xE457, 3, 3},
};

// One string argument of a graph command (mode 0) into text; 2 when it
// is missing, 8 (after stepping over the comma) when more follow.
int ReadOnlyString(void* holder, char* text) {
    // text must have room for 20 bytes, as GraphCom_StringDataGet clears that many.
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(result.data());
    cbcd value{};
    int type = 0, flags = 0;
    if (int e = SentenceArgInEval(holder, &value, buffer, &type, &flags, 0))
        return e;
    if (!(flags & SENTENCE_ARG_PRESENT))
        return 2;
    if (int e = GraphCom_StringDataGet(buffer, type, text))
        return e;
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return 8;
    }
    return 0;
}

// The sheet (1-5) whose name is text; 79 for a name too long, 78 when no
// sheet has it.
int SheetByName(const char* text, int* sheet) {
    if (int e = GraphCom_SheetLengthCheck(text, static_cast<int>(std::strlen(text))))
        return e;
    // Names are compared byte for byte, and of two sheets with the same name the lower one is
    // found.
    for (int k = 1; k <= kSheets; ++k) {
        char name[kSheetNameSize];
        GetSheetNameElement("Sheet", k - 1, name);
        if (std::strcmp(name, text) == 0) {
            *sheet = k;
            return 0;
        }
    }
    return 78;
}

// A sheet argument read in mode 1: a number 1-5 or a sheet name. present
// tells whether one was given.
int ReadSheet(void* holder, int* sheet, int* flags, bool* present) {
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(result.data());
    cbcd value{};
    int type = 0;
    if (int e = SentenceArgInEval(holder, &value, buffer, &type, flags, 1))
        return e;
    *present = (*flags & SENTENCE_ARG_PRESENT) != 0;
    // *sheet is not written in this case, so callers must look at present before using it.
    // SheetActive treats it as an error, ClearSheet as all sheets.
    if (!*present)
        return 0;
    if (type == 1) {
        // k comes back counted from 0 and is raised again: argument 3 gives k = 2 and sheet 3.
        uint32_t k = 0;
        if (int e = GraphCom_SheetNoGet(&value.re, &k))
            return e;
        *sheet = static_cast<int>(k) + 1;
        return 0;
    }
    if (type == 5) {
        char text[20];
        if (int e = GraphCom_StringDataGet(buffer, type, text))
            return e;
        return SheetByName(text, sheet);
    }
    return 32;
}

// Sheet k (1-5) back to its default name, its functions deleted.
void GraphCom_SheetNameClear(int k) {
    char name[kSheetNameSize];
    DefaultSheetName(k, name);
    SetSheetNameElement("Sheet", k - 1, name);
    const char* word = GetLang(774);
    // Element 5 lies behind the five sheet names, 0 to 4. It is written anew at each clearing,
    // with an empty text if there is no message.
    SetSheetNameElement("Sheet", 5, word ? word : "");
    // Sheet 2 owns the functions 21 to 40.
    for (int n = (k - 1) * 20 + 1; n <= k * 20; ++n)
        DeleteMCSGraph(n);
    // The cleared sheet becomes the current one; GraphCom_ClearSheet depends on this for its
    // order.
    Sheet(k - 1);
}

} // namespace

int GraphCom_StringDataGet(const unsigned char* value, int type, char* text) {
    // All 20 bytes are zeroed and at most 19 copied, so the text is terminated. A longer string is
    // cut without an error, yet cannot pass as a sheet name: 19 bytes hold at least ten characters
    // of one or two bytes, above the limit of eight.
    std::memset(text, 0, 20);
    if (type != 5)
        return 32;
    char* shown = SentenceFlatToDispData(value, 5, 1);
    if (!shown) {
        // A missing text may come from a break during the conversion; that is reported as 1, other
        // failures as 4.
        return SentenceBreakPending() ? 1 : 4;
    }
    std::strncpy(text, shown, 19);
    std::free(shown);
    return 0;
}

// Unlike the argument, *k counts from 0, and it is written on success alone.
int GraphCom_SheetNoGet(obcd* value, uint32_t* k) {
    uint32_t n = 0;
    if (SentenceObcToDw(value, &n) != 0 || n < 1 || n > kSheets)
        return 16;
    *k = n - 1;
    return 0;
}

int GraphCom_SheetLengthCheck(const char* text, int length) {
    // Characters are counted, not bytes: eight two-byte characters, 16 bytes, still fit. A
    // two-byte lead at the very end counts as one character and nothing past length is skipped.
    int characters = 0;
    for (int i = 0; i < length; ++i, ++characters)
        if (InterMediate_2Byte(text + i) && i + 1 < length)
            ++i;
    return characters > 8 ? 79 : 0;
}

int Com_GraphType(void* holder) {
    char text[20];
    if (int e = ReadOnlyString(holder, text))
        return e;
    for (const TypeText& t : kGraphTypes) {
        if (std::strcmp(text, t.text) == 0) {
            // A text that matches no entry changes nothing and gives 2.
            SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, t.value);
            GraphFunctionChanged(0);
            return 0;
        }
    }
    return 2;
}

int Com_SeqType(void* holder) {
    char text[20];
    if (int e = ReadOnlyString(holder, text))
        return e;
    bool matched = false;
    for (const TypeText& t : kSequenceTypes) {
        if (std::strcmp(text, t.text) == 0) {
            // A recursion form sets both the kind of sequence and its type. The plain n below
            // switches the kind alone and leaves the stored type for a later return to recursion.
            SheetR(0);
            SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, t.value);
            matched = true;
            break;
        }
    }
    if (!matched && (std::strcmp(text, "n") == 0 || std::strcmp(text, "\xEC\xFE") == 0)) {
        SheetR(1);
        matched = true;
    }
    if (!matched)
        return 2;
    GraphFunctionChanged(0);
    return 0;
}

// The result and *found are separate answers: an unknown name, or one that is not stored, returns
// 0 with *found 0, and GraphCom_SeqInfoSet makes that 2. Storage errors come back as the result.
int GraphCom_SeqSelCheck(const char* text, int length, unsigned short code, int* found) {
    *found = 0;
    if (code != kSeqSelOn && code != kSeqSelOff)
        return 2;
    if (length != 2)
        return 0;
    for (const SequenceName& s : kSequenceNames) {
        const unsigned char name[3] = {static_cast<unsigned char>(s.code >> 8),
                                       static_cast<unsigned char>(s.code & 0xFF), 0};
        if (std::memcmp(text, name, 2) != 0)
            continue;
        // A name from the table counts only when its formula is stored; otherwise the search goes
        // on and ends without a match.
        if (BMCSSearchVariable("system", name, nullptr, nullptr, nullptr, nullptr) != 0)
            continue;
        unsigned char element[4] = {};
        int type = 0;
        // The four bytes hold the selection of several sequences, so they are read, changed in one
        // byte and written back with the type they had. Selecting 0xE43C sets byte 1 of element 2
        // and keeps bytes 2 and 3, which belong to 0xE43D and 0xE456.
        if (int e = ClibGetListData("system", "Sequence", 4, static_cast<uint32_t>(s.element), &type, element))
            return SentenceMCSErrConv(e);
        element[s.byte] = code == kSeqSelOn ? 1 : 0;
        if (int e = ClibSetListData("system", "Sequence", 4, static_cast<uint32_t>(s.element), type, element))
            return SentenceMCSErrConv(e);
        SheetR(s.byte == 3 ? 1 : 0);
        *found = 1;
        return 0;
    }
    return 0;
}

int GraphCom_SeqInfoSet(void* holder, unsigned short code) {
    const char* text = nullptr;
    int length = 0, flags = 0;
    // The name is taken as written, since evaluating it would give a value and not tell which
    // sequence is meant.
    SentenceStrGet(holder, &text, &length, &flags);
    if (!(flags & SENTENCE_ARG_PRESENT))
        return 2;
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return 8;
    }
    int found = 0;
    if (int e = GraphCom_SeqSelCheck(text, length, code, &found))
        return e;
    if (!found)
        return 2;
    GraphFunctionChanged(0);
    return 0;
}

int Com_SeqSelOn(void* h) { return GraphCom_SeqInfoSet(h, kSeqSelOn); }
int Com_SeqSelOff(void* h) { return GraphCom_SeqInfoSet(h, kSeqSelOff); }

int Com_SheetActive(void* h) { return GraphCom_SheetActive(h); }

int GraphCom_SheetActive(void* holder) {
    int sheet = 0, flags = 0;
    bool present = false;
    if (int e = ReadSheet(holder, &sheet, &flags, &present))
        return e;
    if (!present)
        return 2;
    // Tested before the switch, so a statement with a surplus argument leaves the current sheet
    // alone.
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return 8;
    }
    Sheet(sheet - 1);
    GraphFunctionChanged(1);
    return 0;
}

int Com_SheetName(void* h) { return GraphCom_SheetName(h); }

int GraphCom_SheetName(void* holder) {
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(result.data());
    cbcd value{};
    int type = 0, flags = 0;
    if (int e = SentenceArgInEval(holder, &value, buffer, &type, &flags, 0))
        return e;
    if (!(flags & SENTENCE_ARG_PRESENT))
        return 2;
    char text[20];
    if (int e = GraphCom_StringDataGet(buffer, type, text))
        return e;
    // The name is judged before the sheet number is read, so a name too long gives 79 even if the
    // number is wrong too.
    if (int e = GraphCom_SheetLengthCheck(text, static_cast<int>(std::strlen(text))))
        return e;
    // Without a number the current sheet is renamed.
    int sheet = Sheet() + 1;
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        cbcd number{};
        if (int e = SentenceArgInEvalOBCD(holder, &number, buffer, &flags))
            return e;
        uint32_t n = 0;
        // The same range as in GraphCom_SheetNoGet, but the number is kept counting from 1 here.
        if (SentenceObcToDw(&number.re, &n) != 0 || n < 1 || n > kSheets)
            return 16;
        if (!(flags & SENTENCE_ARG_LAST)) {
            SentenceIncPC(holder);
            return 8;
        }
        sheet = static_cast<int>(n);
    }
    // A number from the statement is already within 1 to 5; this catches a current sheet outside
    // the five and takes the first instead.
    if (sheet < 1 || sheet > kSheets)
        sheet = 1;
    // Zeroed, and filled up to one byte short of its size, so the name is terminated. An empty
    // text asks for the default name.
    char name[kSheetNameSize] = {};
    if (text[0])
        std::memcpy(name, text, strnlen(text, kSheetNameSize - 1));
    else
        DefaultSheetName(sheet, name);
    // When the name cannot be stored the command ends here, without announcing a change.
    if (int e = SetSheetNameElement("Sheet", sheet - 1, name))
        return SentenceMCSErrConv(e);
    GraphFunctionChanged(1);
    return 0;
}

int Com_ClearSheet(void* h) { return GraphCom_ClearSheet(h); }

int GraphCom_ClearSheet(void* holder) {
    int sheet = 0, flags = 0;
    bool present = false;
    if (int e = ReadSheet(holder, &sheet, &flags, &present))
        return e;
    // Checked before anything is cleared, because the deletion of the functions is not undone
    // here.
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return 8;
    }
    if (present) {
        GraphCom_SheetNameClear(sheet);
    } else {
        // Runs downwards because each clearing makes its sheet current: after 5, 4, 3, 2, 1 the
        // first sheet is the current one.
        for (int k = kSheets; k >= 1; --k)
            GraphCom_SheetNameClear(k);
    }
    GraphFunctionChanged(1);
    return 0;
}
