/*
 * Reads and writes the graph functions as variables in the "system" folder and makes gfunction
 * objects from text. Storing deletes the old variable and converts the text anew, with the colour,
 * check mark and line type as eight flag bytes beside it. Reading gives a pointer into the stored
 * code.
 */
#include "apps/pictureplot/PPGraphFunctions.h"

#include <cstring>

#include "apps/geometry-objects/GFunction.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/QDExpression.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"

namespace {

const char kPyFolder[] = "system";
constexpr int kPyFunctionType = 17;
// Records written by this version carry this type word; older ones take
// the default colour.
constexpr uint32_t kPyCurrentLayout = 4;

void PyNameOf(int n, unsigned char* name) {
    std::memset(name, 0, 16);
    SetFunctionString(name, ppgraph::kGraphCode, n);
}

} // namespace

unsigned short DefaultColor(int i) {
    static const unsigned short colours[5] = {0x633F, 0xF986, 0x0660, 0xF99B, 0x0000};
    // The remainder of a negative number is negative in C++, so it is shifted up: 5 gives entry 0
    // and -1 gives entry 4.
    const int k = i % 5;
    return colours[k < 0 ? k + 5 : k];
}

// On success text points into the variable itself and holds only until the store next changes.
// second is always null. type is filled in both cases, so callers may use its colour after false.
bool PPGetMCSGraph(int n, unsigned char*& text, unsigned char*& second, _GRAPHTYPE& type) {
    text = nullptr;
    second = nullptr;
    unsigned char name[16];
    PyNameOf(n, name);
    const char* plain = reinterpret_cast<const char*>(name);
    unsigned char kind = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    uint32_t start = 0, length = 0;
    // The code is read as a zero-ended text: one that runs to the end of its
    // variable is no function.
    if (BMCSSearchVariable(kPyFolder, name, &kind, nullptr, &data, &size) == 0 && data &&
        kind == MCS_TYPE_FUNCTION && InterMediate_MacroObjRead(kPyFolder, plain, &start, &length) == 0 &&
        start < size && std::memchr(data + start, 0, size - start)) {
        text = data + start;
        unsigned char bytes[8] = {};
        InterMediate_GraphFlagRead(kPyFolder, plain, bytes);
        // This copy needs _GRAPHTYPE to fit in eight bytes, and PPStoreMCSGraph reads eight bytes
        // from it, so its size must stay exactly eight.
        std::memcpy(&type, bytes, sizeof type);
        uint32_t word = 0;
        if (GetMacroType(kPyFolder, plain, &word) != 0 || word != kPyCurrentLayout) type.color = DefaultColor(n - 1);
        return true;
    }
    type.type = 0;
    type.lineType = 0;
    type.checked = 0;
    type.color = DefaultColor(n - 1);
    return false;
}

int PPStoreMCSGraph(int n, const char* text, const _GRAPHTYPE& type) {
    unsigned char name[16];
    PyNameOf(n, name);
    const char* plain = reinterpret_cast<const char*>(name);
    // The old variable goes before the new text is converted, so text must not point into it.
    BMCSDeleteVariable(kPyFolder, name);
    unsigned char bytes[8];
    std::memcpy(bytes, &type, sizeof bytes);
    int position = 0;
    return InterMediate_ConvertMacro2(kPyFolder, plain, text ? text : "", InterMediate_GraphArg(plain), bytes,
                                      &position);
}

int PPStoreGraphColour(int n, unsigned short colour) {
    unsigned char* code = nullptr;
    unsigned char* second = nullptr;
    _GRAPHTYPE type{};
    if (!PPGetMCSGraph(n, code, second, type)) return 0;
    // A copy of the text: the store moves main memory.
    const QDString text = ConvertToAscii(code);
    type.color = colour;
    return PPStoreMCSGraph(n, text.Text(), type);
}

// Null comes back only for another type; missing or unparsable text gives an empty function.
gfunction* PPCreateGFunction(int type, QDString* text) {
    if (type != kPyFunctionType) return nullptr;
    // Parsed, not evaluated, and printed back: the text the curve shows.
    QDString printed;
    if (text && text->Text() && *text->Text()) {
        int error = 0, position = 0;
        QDExpression e(*text, &error, 0, &position, 0);
        if (error == 0) printed = e.AsString();
    }
    return printed.IsEmpty() ? new gfunction() : new gfunction(printed);
}

// Never gives null: a missing source or one of another type yields an empty function.
gobject* PPCopyGFunction(gobject* source) {
    auto* f = dynamic_cast<gfunction*>(source);
    if (!f || f->type() != kPyFunctionType) return new gfunction();
    QDString text = f->AsString();
    return PPCreateGFunction(kPyFunctionType, &text);
}

gobject* PPChangeGFunctionType(gobject* source, int type) {
    // Null tells the caller to keep its source; a returned object is new, and the source remains
    // the caller's to delete.
    if (!source || source->type() == type || type != kPyFunctionType) return nullptr;
    return PPCopyGFunction(source);
}

gobject* PPChangeGFunctionEquation(gobject* source, const QDString& text, int index) {
    if (index < 0 || !source) return nullptr;
    QDString copy = text;
    return PPCreateGFunction(source->type(), &copy);
}
