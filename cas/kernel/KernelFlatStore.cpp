/*
 * Writes flat trees into stored variables as lists, matrices, strings or single expressions, and
 * turns strings and variables into display text or flat trees. The work runs as a lambda under
 * kft_run: the flat bytes are read into a tree, its tag and shape are checked, and do_error ends
 * the lambda with a code. The storing functions return kft_run's result, while those that return a
 * pointer drop it and leave null as the sign of failure. List and matrix elements both go through
 * kft_element_of, so the two kinds of variable share one set of encodings.
 */
#include <cstring>
#include <vector>

#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/GraphEval.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/KernelFlatTreesInternal.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/TreeQueries.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"
#include "numbers/QDStringFunctions.h"

namespace {

// A node's operands in order (null where a cell is missing), taken along
// the cells once: a large matrix is then read in its size, not its square.
std::vector<alg_expr_node*> kft_operands(const alg_expr_node* t) {
    std::vector<alg_expr_node*> out;
    out.reserve(t->count);
    // Returning false keeps the walk going, so the vector gets an entry for each cell, nulls
    // included, and positions match the operand numbers.
    alg_any_operand(t, [&out](alg_expr_node* op) {
        out.push_back(op);
        return false;
    });
    return out;
}

// Folder and name in writable 9-byte buffers.
struct KftNames {
    // Copies stop at 8 bytes, which leaves the ninth as terminator; a null argument leaves an
    // empty string.
    char folder[9] = {};
    char name[9] = {};
    KftNames(const char* f, const char* n) {
        if (f) QD_StringByteCopy(folder, f, 8);
        if (n) QD_StringByteCopy(name, n, 8);
    }
};

int kft_round4(int n) { return (n + 3) & ~3; }

// One element as stored: its type and bytes.
struct KftElement {
    int type = 18;
    std::vector<unsigned char> bytes;
};

// Tries a real number (type 1) first, then a complex one (type 2), and stores whatever is left as
// a flat tree (type 18). Without approximate only nodes that already hold reals take the first two
// forms, so a rational such as 1/3 stays exact as a tree.
KftElement kft_element_of(alg_expr_node* e, bool approximate) {
    KftElement out;
    obcd real{};
    cbcd complex{};
    if (e->tag == TAG_REAL || (approximate && e->tag != TAG_COMPLEX && expression_convert_OBCD(e, &real) == 0)) {
        if (e->tag == TAG_REAL) real = alg_real_of(e);
        out.type = 1;
        out.bytes.resize(sizeof(obcd));
        std::memcpy(out.bytes.data(), &real, sizeof(obcd));
        return out;
    }
    const bool realParts = e->tag == TAG_COMPLEX && e->count == 2 && e->first->tag == TAG_REAL &&
                           e->rest->operand->tag == TAG_REAL;
    if (realParts || (approximate && expression_convert_CBCD(e, &complex) == 0)) {
        if (realParts) complex = cbcd{alg_real_of(e->first), alg_real_of(e->rest->operand)};
        out.type = 2;
        out.bytes.resize(sizeof(cbcd));
        std::memcpy(out.bytes.data(), &complex, sizeof(cbcd));
        return out;
    }
    // alg_serialize is given the true size; the padding up to a multiple of 4 stays zero.
    const uint16_t size = alg_sizeofW(e);
    if (size == 0) do_error(4);
    out.bytes.assign(static_cast<size_t>(kft_round4(size)), 0);
    alg_serialize(&e, out.bytes.data(), size);
    return out;
}

// After a failed element write the variable goes; a system list comes back
// as a list of one real element.
void kft_drop_variable(KftNames& n) {
    BMCSDeleteVariable(n.folder, n.name);
    if (Check_System_List(n.folder, n.name)) ClibCreateList(n.folder, n.name, 12, 1, 1);
}

int kft_store_list(const char* folder, const char* name, const unsigned char* flat, int approximate) {
    return kft_run([&] {
        alg_expr_node* t = kft_read_flat(flat);
        if (approximate) t = alg_approximate(t);
        // The tag is tested before ClibCreateList, so a tree that is no list leaves the stored
        // variable as it was.
        if (t->tag != TAG_LIST) do_error(2);
        const int count = t->count;
        // The average element size, rounded up and then raised to a multiple of 4: 50 bytes over 4
        // elements give 13, then 16. An empty list takes 12, which avoids dividing by zero. Single
        // elements may be larger than the average, and each write below passes its own size.
        const int elementSize = count ? kft_round4((alg_sizeofW(t) + count - 1) / count) : 12;
        KftNames n(folder, name);
        if (const int status = ClibCreateList(n.folder, n.name, static_cast<uint32_t>(elementSize),
                                              static_cast<uint32_t>(count), 18))
            do_error(kft_storage_code(status));
        const std::vector<alg_expr_node*> elements = kft_operands(t);
        for (int i = 1; i <= count; ++i) {
            const KftElement e = kft_element_of(elements[i - 1], approximate != 0);
            if (ClibSetListData(n.folder, n.name, static_cast<uint32_t>(e.bytes.size()), static_cast<uint32_t>(i - 1),
                                e.type, e.bytes.data())) {
                kft_drop_variable(n);
                do_error(4);
            }
        }
        alg_delete(t);
    });
}

int kft_store_matrix(const char* folder, const char* name, const unsigned char* flat, int approximate) {
    return kft_run([&] {
        alg_expr_node* t = kft_read_flat(flat);
        if (approximate) t = alg_approximate(t);
        if (t->tag != TAG_MATRIX) do_error(2);
        if (t->count == 0) do_error(4);
        const alg_expr_node* first = t->first;
        if (!first || first->tag != TAG_MATRIX || first->count == 0) do_error(2);
        const int rows = t->count;
        // The first row fixes the column count. Later rows are compared with it once the variable
        // exists, which is why a row of another length has to drop the variable before the error.
        const int columns = first->count;
        KftNames n(folder, name);
        if (const int status =
                ClibCreateMatrix(n.folder, n.name, 4, static_cast<uint32_t>(rows), static_cast<uint32_t>(columns), 18))
            do_error(kft_storage_code(status));
        const std::vector<alg_expr_node*> rowNodes = kft_operands(t);
        for (int r = 1; r <= rows; ++r) {
            const alg_expr_node* row = rowNodes[r - 1];
            if (!row || row->tag != TAG_MATRIX || row->count != columns) {
                kft_drop_variable(n);
                do_error(2);
            }
            const std::vector<alg_expr_node*> cells = kft_operands(row);
            for (int c = 1; c <= columns; ++c) {
                const KftElement e = kft_element_of(cells[c - 1], approximate != 0);
                if (ClibSetMatData(n.folder, n.name, static_cast<uint32_t>(e.bytes.size()), static_cast<uint32_t>(r - 1),
                                   static_cast<uint32_t>(c - 1), e.type, e.bytes.data())) {
                    kft_drop_variable(n);
                    do_error(4);
                }
            }
        }
        alg_delete(t);
    });
}

// The elements of a list, or of a matrix of one row or one column, in
// order; null for anything else.
bool kft_elements(const alg_expr_node* t, std::vector<const alg_expr_node*>& out, bool& isList) {
    // out borrows the nodes of t, so t must outlive it. {{a, b, c}} and {{a}, {b}, {c}} both give
    // a, b, c, while a matrix of two rows and two columns gives false. After false the contents of
    // out are not to be used.
    out.clear();
    if (t->tag == TAG_LIST) {
        isList = true;
        const std::vector<alg_expr_node*> elements = kft_operands(t);
        out.assign(elements.begin(), elements.end());
        return true;
    }
    if (t->tag != TAG_MATRIX || t->count == 0) return false;
    isList = false;
    const alg_expr_node* first = t->first;
    if (!first || first->tag != TAG_MATRIX) return false;
    if (t->count == 1) {
        const std::vector<alg_expr_node*> elements = kft_operands(first);
        out.assign(elements.begin(), elements.end());
        return true;
    }
    for (const alg_expr_node* row : kft_operands(t)) {
        if (!row || row->tag != TAG_MATRIX || row->count != 1) return false;
        out.push_back(row->first);
    }
    return true;
}

} // namespace

int FlatTreeToList(const char* folder, const char* name, const unsigned char* flat, int approximate) {
    return kft_store_list(folder, name, flat, approximate);
}

int FlatTreeToMat(const char* folder, const char* name, const unsigned char* flat, int approximate) {
    return kft_store_matrix(folder, name, flat, approximate);
}

// The text of names is parsed as an expression and paired with the values by position: {a, b} with
// {5, {1, 2}} stores 5 as an expression in a and a list variable in b. Code 2 reports values of
// the wrong shape, 8 unusable names and 9 unequal counts.
int FlatTreeToMatorListALL(const char* folder, const char* names, const unsigned char* flat) {
    return kft_run([&] {
        alg_expr_node* values = kft_read_flat(flat);
        std::vector<const alg_expr_node*> elements;
        bool valuesAreList = false;
        if (!kft_elements(values, elements, valuesAreList)) do_error(2);
        if (!names) do_error(8);
        char* buffer = kft_text_to_buffer(names, static_cast<int>(std::strlen(names)));
        int position = 0;
        int16_t code = 0;
        alg_expr_node* targets = alg_assistant_parse(buffer, &position, &code);
        if (code || !targets) do_error(8);
        std::vector<const alg_expr_node*> nameNodes;
        bool namesAreList = false;
        // Lists pair with lists and matrices with matrices, but a row of names may take a column
        // of values, since kft_elements flattens both alike.
        if (!kft_elements(targets, nameNodes, namesAreList) || namesAreList != valuesAreList) do_error(8);
        if (nameNodes.size() != elements.size()) do_error(9);
        // Elements are stored as they are reached, so an error at a later name leaves the earlier
        // variables written.
        for (size_t i = 0; i < elements.size(); ++i) {
            const alg_expr_node* target = nameNodes[i];
            if (!target || target->tag != TAG_SYMBOL) do_error(8);
            // The extra zero byte ends the text even when a name fills its whole field.
            char symbol[ALG_SYMBOL_NAME_SIZE + 1] = {};
            std::memcpy(symbol, alg_symbol_name(target), ALG_SYMBOL_NAME_SIZE);
            // alg_serialize takes the address of a non-const pointer, so it works on a copy and
            // the elements stay const.
            alg_expr_node* value = alg_copy(elements[i]);
            const uint16_t size = alg_sizeofW(value);
            if (size == 0) do_error(4);
            std::vector<unsigned char> bytes(static_cast<size_t>(kft_round4(size)), 0);
            alg_serialize(&value, bytes.data(), size);
            alg_delete(value);
            KftNames n(folder, symbol);
            if (!n.folder[0] && ClibSetFolderNameWrite(n.folder, n.name)) do_error(47);
            // FlatTreeToList answers with a code already; main memory with
            // its own status.
            const int status =
                elements[i]->tag == TAG_LIST
                    ? FlatTreeToList(n.folder, n.name, bytes.data(), 0)
                    : kft_storage_code(
                          BMCSCreateVariable(n.folder, n.name, 18, static_cast<uint32_t>(bytes.size()), bytes.data()));
            if (status) do_error(status);
        }
        alg_delete(targets);
        alg_delete(values);
    });
}

int FlatTreeToString(const char* folder, const char* name, const unsigned char* flat) {
    KftStateRestore restore;
    return kft_run([&] {
        alg_expr_node* t = kft_read_flat(flat);
        if (t->tag != TAG_STRING) do_error(2);
        const char* text = alg_string_of(t) ? alg_string_of(t) : "";
        const int length = static_cast<int>(std::strlen(text));
        // Adding 4 before masking leaves room for at least one zero byte: 3 characters take 4
        // bytes, 4 take 8, and an empty string takes 4.
        std::vector<char> data(static_cast<size_t>((length + 4) & ~3), 0);
        std::memcpy(data.data(), text, static_cast<size_t>(length));
        KftNames n(folder, name);
        if (const int status = BMCSCreateVariable(n.folder, n.name, 5, static_cast<uint32_t>(data.size()), data.data()))
            do_error(kft_storage_code(status));
        alg_delete(t);
    });
}

char* FlatToStrConvert(const unsigned char* flat, int plain) {
    KftStateRestore restore;
    char* out = nullptr;
    kft_run([&] {
        alg_expr_node* t = kft_read_flat(flat);
        // No error is raised for a tree that is no string; the caller just gets null.
        if (t->tag != TAG_STRING) return;
        const char* text = alg_string_of(t) ? alg_string_of(t) : "";
        const size_t length = std::strlen(text);
        // The three extra bytes hold two quotes and the terminator; with plain set only the
        // terminator is used. Quotes inside the text are copied unchanged.
        out = static_cast<char*>(do_malloc(length + 3));
        char* at = out;
        if (!plain) *at++ = '"';
        std::memcpy(at, text, length);
        at += length;
        if (!plain) *at++ = '"';
        *at = 0;
        alg_delete(t);
    });
    return out;
}

unsigned char* StrToFlatConvert(const char* text) {
    KftStateRestore restore;
    unsigned char* out = nullptr;
    kft_run([&] {
        // Null and empty text give the same result, a string node created without exCreateString2.
        alg_expr_node* t = (text && *text) ? exCreateString2(text) : alg_create_tagged(TAG_STRING, 0);
        t->flags |= ALG_FINAL;
        out = kft_flat_in_heap(t);
        alg_delete(t);
    });
    return out;
}

char* MCSDataToDispCode(const char* folder, const char* name) {
    KftStateRestore restore;
    char* out = nullptr;
    kft_run([&] {
        int status = 0;
        int local = 0;
        KftNames n(folder, name);
        unsigned char* flat = ReqVarData(n.name, n.folder[0] ? n.folder : nullptr, &status, &local);
        // A status above 1 is passed on as it is; status 1, or null data with status 0, becomes 2.
        if (!flat || status) do_error(status > 1 ? status : 2);
        out = FlatToDispCode(flat);
    });
    return out;
}

int Check_System_List(const char* folder, const char* name) {
    if (folder && *folder && std::strcmp(folder, "system") != 0) return 0;
    if (!name) return 0;
    // The bytes are compared as unsigned, since 0xE4 in a signed char would be negative and never
    // match. Six two-byte names qualify, and the zero test on the third byte keeps longer names
    // out. A null or empty folder is accepted like "system".
    const auto* n = reinterpret_cast<const unsigned char*>(name);
    return n[0] == 0xE4 && n[1] >= 0x5D && n[1] <= 0x62 && n[2] == 0;
}
