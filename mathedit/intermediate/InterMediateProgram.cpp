/*
 * Turns the text of a stored program into intermediate code kept in the same variable, and reads
 * the parts of such variables back. A program goes through a private copy of its text: the
 * parameter names are converted first, then the body is rewritten by ConverttoStoreSymbol and
 * converted statement by statement, each result being inserted behind the code already there.
 * Labels are sorted and addresses set only after the last statement, and impFinish then corrects
 * the length word and cuts the rest. User functions take a shorter way: one converted line is
 * handed to the function store. The readers work straight on main memory, so the pointers they
 * give out hold only until it moves.
 */
#include "mathedit/intermediate/InterMediateProgram.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/SystemHooks.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateControl.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateImplied.h"

namespace {

constexpr int kImpSyntax = 2;
constexpr int kImpMemory = 4;
constexpr int kImpType = 32;
// An offset, not an error code like the three above: the text area, or whatever stands in front of
// it, begins behind three 4-byte words.
constexpr uint32_t kImpText = 12;

// Rounds up to a multiple of 4: 13 gives 16, and 16 stays 16.
uint32_t imp4(uint32_t v) { return (v + 3) & ~3u; }

// Copies the bytes instead of casting the pointer, so the offset need not be aligned. The caller
// must have checked that four bytes are there.
uint32_t impWord(const unsigned char* data, uint32_t offset) {
    uint32_t v;
    std::memcpy(&v, data + offset, 4);
    return v;
}

// The variable's data; 4 when missing.
int impFind(const char* folder, const char* name, unsigned char* type, unsigned char** data, uint32_t* size) {
    // Whatever nonzero result the search gives is reported as 4. The data pointer leads into main
    // memory and goes stale with the next insertion.
    return BMCSSearchVariable(folder, name, type, nullptr, data, size) ? kImpMemory : 0;
}

// Inserts n bytes padded with zeros to a multiple of 4.
int impInsert(const char* folder, const char* name, uint32_t offset, const char* bytes, uint32_t n) {
    // The padding is not counted in the caller's code length, so the next piece goes in front of
    // it. A 5-byte piece takes 8 bytes; the next one is inserted 5 bytes further on and pushes the
    // three zeros behind itself, which keeps the code free of gaps.
    std::vector<char> padded(imp4(n), 0);
    std::memcpy(padded.data(), bytes, n);
    return BMCSInsertData(folder, name, offset, static_cast<uint32_t>(padded.size()), padded.data()) ? kImpMemory
                                                                                                       : 0;
}

// The code area gets its final length: the padding of the insertions and
// any code of an earlier conversion go.
void impFinish(const char* folder, const char* name, uint32_t textLength, uint32_t codeLength) {
    // Searched again because the insertions since the caller's own search have changed both
    // address and size.
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (impFind(folder, name, nullptr, &data, &size) || size < kImpText)
        return;
    const uint32_t word = codeLength;
    // Offset 4 holds the code length without padding. After a failed conversion it becomes 0, and
    // the deletion below then takes the partly built code away as well.
    BMCSOverWriteData(folder, name, 4, 4, &word);
    // With 10 bytes of text and 7 of code, 12 + 10 + 7 = 29 is rounded to 32, and everything from
    // offset 32 on is deleted.
    const uint32_t keep = imp4(kImpText + textLength + codeLength);
    if (keep < size)
        BMCSDeleteData(folder, name, keep, size - keep);
}

// The rewritten body together with the map that leads from a position in it back to the text
// before rewriting. Error positions need the map because rewriting can lengthen the text.
struct ImpProgramText {
    std::vector<char> text; // program text, 0xFF twice and a zero byte
    StoreSymbolMap map;
};

// Converts the body one statement at a time and stores each before the next is read. On entry
// *codeLength already counts the parameter names; it grows by the unpadded length of each
// statement.
int impConvertBody(const char* folder, const char* name, uint32_t textLength, uint32_t* codeLength,
                   ImpProgramText& body, int* errorPosition) {
    // Both buffers come from the heap without exceptions, so a lack of memory ends as result 4.
    auto st = std::unique_ptr<ProgramStructureState>(new (std::nothrow) ProgramStructureState);
    std::unique_ptr<char[]> statement(new (std::nothrow) char[INTERMEDIATE_LINE_SIZE]);
    if (!st || !statement)
        return kImpMemory;
    InterMediate_InicialCtr(st.get());
    const char* source = body.text.data();
    // Positions count from 1 while the map counts from 0, hence the - 1 and + 1 around each
    // statementStart call.
    int position = 1;
    int statementStart = 1;
    for (int end = 0; !end;) {
        statementStart = position;
        // Where this statement will be inserted, counted from the start of the variable.
        // addressBase is the same without the text area: with 20 bytes of text and 8 of code so
        // far, the two are 40 and 20.
        st->statementOffset = kImpText + textLength + *codeLength;
        st->addressBase = kImpText + *codeLength;
        InterMediateOutput out{statement.get(), 0, INTERMEDIATE_LINE_SIZE};
        // Moves source and position on to the next statement and sets end at the last one, which
        // is still inserted below before the loop stops.
        int e = InterMediate_CodeConvert(&source, &out, &position, IM_MODE_PROGRAM, &end, st.get());
        if (!e)
            e = impInsert(folder, name, kImpText + textLength + *codeLength, out.data, out.length);
        if (e) {
            *errorPosition = 1 + static_cast<int>(body.map.statementStart(static_cast<uint32_t>(statementStart - 1)));
            return e;
        }
        *codeLength += out.length;
    }
    *errorPosition = 1 + static_cast<int>(body.map.statementStart(static_cast<uint32_t>(statementStart - 1)));
    // A structure still open after the last statement is a syntax error. The error position
    // already points to that last statement and is cleared only when the address step has
    // succeeded too.
    if (st->state || st->structureDepth || st->escapeDepth)
        return kImpSyntax;
    // Must wait until here: a later statement can still add labels, and the address step works on
    // the stored code, which is complete only now.
    InterMediate_Sort(st->labels, st->labelCount);
    if (int e = InterMediate_AddressSet(folder, name, st.get()))
        return e;
    *errorPosition = 0;
    return 0;
}

// Common part of both function converters. The definition is converted before anything is stored,
// so a syntax error leaves the variable as it was.
int impConvertMacro(const char* folder, const char* name, const char* definition, const char* parameters,
                    const unsigned char* record, int* errorPosition, bool withRecord) {
    int position = 0;
    // A caller may pass null when the position does not matter; the local variable then takes the
    // writes.
    if (!errorPosition)
        errorPosition = &position;
    std::unique_ptr<char[]> code(new (std::nothrow) char[INTERMEDIATE_LINE_SIZE]);
    if (!code)
        return kImpMemory;
    int length = 0;
    // An error here returns with a position counted in the definition itself; the shift below
    // applies only to what follows.
    if (int e = InterMediate_ConvertLine(definition, code.get(), &length, errorPosition))
        return e;
    const char* params = parameters ? parameters : "";
    const int pl = static_cast<int>(std::strlen(params));
    *errorPosition += pl + 21;
    // Both store calls get the same parameters and code, but only SentenceFuncLet2 is also given
    // the record.
    const int e = withRecord ? systemHooks().SentenceFuncLet2(folder, name, params, code.get(), pl, length, record, 1)
                             : systemHooks().SentenceFuncLet(folder, name, params, code.get(), pl, length);
    if (e)
        return e;
    // The record can be written only after the store call has made the variable. Without a record,
    // eight zero bytes go to its place.
    unsigned char zero[8] = {};
    return BMCSOverWriteData(folder, name, 12, 8, record ? record : zero) ? kImpMemory : 0;
}

} // namespace

// Errors found before the body conversion, such as a bad parameter line, leave *errorPosition at
// 0.
int InterMediate_ConvertProg(const char* folder, const char* name, int* errorPosition) {
    int position = 0;
    if (!errorPosition)
        errorPosition = &position;
    *errorPosition = 0;
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (impFind(folder, name, &type, &data, &size))
        return kImpMemory;
    if (type != MCS_TYPE_PROGRAM && type != MCS_TYPE_FUNCTION)
        return kImpType;
    // The size is tested first so that the subtraction cannot wrap. Comparing this way round also
    // avoids an overflow from a huge length word: with 40 bytes of data the text may take 28 at
    // most.
    if (size < kImpText || impWord(data, 0) > size - kImpText)
        return kImpType;
    const uint32_t textLength = impWord(data, 0);
    // Main memory moves with every insertion: work on a copy of the text.
    const std::vector<char> area(data + kImpText, data + kImpText + textLength);
    // The zero byte that ends the parameter line is required even when there are no parameters. Up
    // to here nothing has been changed in the variable.
    const auto paramEnd = static_cast<uint32_t>(std::find(area.begin(), area.end(), 0) - area.begin());
    if (paramEnd == textLength)
        return kImpType;

    // Filled with zeros so that the strlen below finds an end whatever the hook writes.
    std::vector<char> params(textLength + 1, 0);
    uint32_t codeLength = 0;
    int e = systemHooks().SentenceArgNameCheck(area.data(), static_cast<int>(paramEnd), params.data());
    if (!e) {
        const auto n = static_cast<uint32_t>(std::strlen(params.data())) + 1;
        // Goes directly behind the text, in front of any older code, which moves up and is cut off
        // by impFinish.
        e = impInsert(folder, name, kImpText + textLength, params.data(), n);
        codeLength = n;
    }
    if (!e) {
        ImpProgramText body;
        body.text.assign(area.begin() + paramEnd + 1, area.end());
        // Drops the stored end mark and all behind it, so that the ending appended below is the
        // same whether or not the text had one.
        body.text.erase(std::find(body.text.begin(), body.text.end(), static_cast<char>(0xFF)), body.text.end());
        // A first byte of a 2-byte character just before the end takes the
        // 0xFF as its second byte; the second 0xFF still ends the program.
        body.text.push_back(static_cast<char>(0xFF));
        body.text.push_back(static_cast<char>(0xFF));
        body.text.push_back(0);
        // Room for the ")" that rewriting assignments adds.
        const size_t grow = InterMediate_StoreSymbolGrowth(body.text.data());
        // Done after the growth is measured, since the rewriting works in place and cannot enlarge
        // the buffer itself.
        body.text.resize(body.text.size() + grow, 0);
        e = ConverttoStoreSymbol(body.text.data(), body.text.size(), &body.map);
        if (!e)
            e = impConvertBody(folder, name, textLength, &codeLength, body, errorPosition);
    }
    // Runs after errors too: the text is kept and the code area becomes empty, so no
    // half-converted program stays behind.
    impFinish(folder, name, textLength, e ? 0 : codeLength);
    return e;
}

int InterMediate_ConvertMacro(const char* folder, const char* name, const char* definition, const char* parameters,
                              const unsigned char* record, int* errorPosition) {
    return impConvertMacro(folder, name, definition, parameters, record, errorPosition, false);
}

int InterMediate_ConvertMacro2(const char* folder, const char* name, const char* definition,
                               const char* parameters, const unsigned char* record, int* errorPosition) {
    return impConvertMacro(folder, name, definition, parameters, record, errorPosition, true);
}

// The record fills offsets 12 to 19, so at least 20 bytes are needed. The type word is not looked
// at; the caller must know that the variable has a record.
int InterMediate_GraphFlagRead(const char* folder, const char* name, unsigned char* record) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (impFind(folder, name, nullptr, &data, &size) || size < 20)
        return kImpMemory;
    std::memcpy(record, data + 12, 8);
    return 0;
}

int InterMediate_GraphFlagWrite(const char* folder, const char* name, const unsigned char* record) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (impFind(folder, name, nullptr, &data, &size) || size < 20)
        return kImpMemory;
    // Overwrites in place, so neither the size nor the position of the other parts changes.
    return BMCSOverWriteData(folder, name, 12, 8, record) ? kImpMemory : 0;
}

int InterMediate_TypeRead(const char* folder, const char* name, uint32_t* type) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (impFind(folder, name, nullptr, &data, &size) || size < kImpText)
        return kImpMemory;
    *type = impWord(data, 8);
    return 0;
}

int GetMacroType(const char* folder, const char* name, uint32_t* type) {
    return InterMediate_TypeRead(folder, name, type);
}

// Finds the code from the text string in front of it. The code length word counts that string with
// its zero byte, so both are taken off. For type word 4, a 2-byte string and a code word of 10,
// the start is 20 + 2 = 22 and the length 8, or 7 when the last byte is zero.
int InterMediate_MacroObjRead(const char* folder, const char* name, uint32_t* start, uint32_t* length) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (impFind(folder, name, nullptr, &data, &size) || size < kImpText)
        return kImpMemory;
    const uint32_t text = impWord(data, 8) == 4 ? 20 : 16;
    if (text >= size)
        return kImpType;
    const auto* end = static_cast<const unsigned char*>(std::memchr(data + text, 0, size - text));
    if (!end)
        return kImpType;
    const auto string = static_cast<uint32_t>(end - (data + text)) + 1;
    const uint32_t code = impWord(data, 4);
    // The first test keeps the subtraction in the second from wrapping; the second keeps the code
    // inside the data.
    if (code < string || code - string > size - (text + string))
        return kImpType;
    *start = text + string;
    *length = code - string;
    // The code area counts the zero byte that ends the body.
    if (*length && data[*start + *length - 1] == 0)
        --*length;
    return 0;
}

int InterMediate_VarDisp2(const unsigned char* data, uint32_t size, int type, const unsigned char** text,
                          const unsigned char** rest, int* kind) {
    *text = nullptr;
    *rest = nullptr;
    *kind = IM_DISP_NONE;
    if (type != MCS_TYPE_PROGRAM && type != MCS_TYPE_FUNCTION)
        return kImpType;
    if (size < kImpText)
        return kImpType;
    uint32_t at = 0;
    switch (impWord(data, 8)) {
    case 0:
        *kind = IM_DISP_PLAIN;
        at = 12;
        break;
    case 1:
        // A type 1 variable with an empty text area keeps the kind IM_DISP_NONE and has no text to
        // show.
        if (impWord(data, 0) != 0) {
            *kind = IM_DISP_PROGRAM;
            at = 12;
        }
        break;
    case 2:
        *kind = IM_DISP_TYPE2;
        at = 12;
        break;
    case 3:
        *kind = IM_DISP_TYPE3;
        at = 16;
        break;
    case 4:
        *kind = IM_DISP_GRAPH;
        at = 20;
        break;
    default:
        break;
    }
    // No text is not an error: the result is 0 with both pointers null. Unknown type words end
    // here too.
    if (at == 0)
        return 0;
    // The comparison comes first because size - at would wrap for data shorter than the offset. On
    // failure the kind stays set, and InterMediate_QDCodeDataGet relies on that.
    const auto* end = at < size ? static_cast<const unsigned char*>(std::memchr(data + at, 0, size - at)) : nullptr;
    if (!end)
        return kImpType;
    *text = data + at;
    *rest = end + 1;
    return 0;
}

// When the variable is missing, the three outputs are not touched.
int InterMediate_VarDisp(const char* folder, const char* name, const unsigned char** text,
                         const unsigned char** rest, int* kind) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (impFind(folder, name, &type, &data, &size))
        return kImpMemory;
    return InterMediate_VarDisp2(data, size, type, text, rest, kind);
}

int InterMediate_QDCodeDataGet(const char* folder, const char* name, const unsigned char** code) {
    *code = nullptr;
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (impFind(folder, name, &type, &data, &size))
        return kImpMemory;
    if (type != MCS_TYPE_PROGRAM && type != MCS_TYPE_FUNCTION)
        return kImpType;
    const unsigned char* text = nullptr;
    const unsigned char* rest = nullptr;
    int kind = IM_DISP_NONE;
    InterMediate_VarDisp2(data, size, type, &text, &rest, &kind); // only the kind counts here
    // The other kinds give 0 with a null address, so a caller has to test the pointer as well as
    // the result.
    if (kind != IM_DISP_PROGRAM && kind != IM_DISP_NONE && kind != IM_DISP_TYPE2)
        return 0;
    // A text length that does not fit also gives null with result 0. With an empty code area the
    // address is the end of the data, where nothing may be read.
    if (size >= kImpText && impWord(data, 0) <= size - kImpText)
        *code = data + kImpText + impWord(data, 0);
    return 0;
}
