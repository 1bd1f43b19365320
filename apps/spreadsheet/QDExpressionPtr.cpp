/*
 * Holds an expression tree as a single malloc block and carries it to and from files. Assignment,
 * taking over a tree and reading from a stream all end in Init, which flattens a copy before it
 * drops the old block. CopyExpression and ReleaseExpression hand out separate trees, so the block
 * itself stays under one owner. Write and Read switch the kernel's stream modes for one conversion
 * and turn a failed conversion into a file error.
 */
#include "apps/spreadsheet/QDExpressionPtr.h"

#include <cstdlib>
#include <vector>

#include "apps/spreadsheet/QDSimpleString.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/ExternGuard.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "core/QDBreakCheckDisable.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

// A size word and at least one record head.
constexpr unsigned kSmallestStoredTree = 5;

// Measures the tree first, then copies it into one block of that size. The answer is null for a
// null tree, for a size of 0 or less and when malloc fails; a holder that asked is then left
// empty.
alg_expr_node* FlatBlockOf(const alg_expr_node* tree) {
    if (!tree) return nullptr;
    const int size = flat_sizeof(tree);
    if (size <= 0) return nullptr;
    char* block = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
    if (!block) return nullptr;
    char* cursor = block;
    return flat_copy(tree, &cursor);
}

// Restores the flat reader's switches on every way out.
struct FlatStreamModes {
    // The setters answer the values they replace, which the destructor puts back in reverse order.
    int incoming, swapping;
    explicit FlatStreamModes(int in) : incoming(SetCASisIncoming(in)), swapping(CASByteSwapping(1)) {}
    ~FlatStreamModes() {
        CASByteSwapping(swapping);
        SetCASisIncoming(incoming);
    }
};

} // namespace

QDExpressionPtr& QDExpressionPtr::operator=(const QDExpressionPtr& other) {
    if (this != &other) Init(other.tree);
    return *this;
}

QDExpressionPtr& QDExpressionPtr::operator=(const alg_expr_node* t) {
    Init(t);
    return *this;
}

void QDExpressionPtr::Init(const alg_expr_node* t) {
    if (t == tree && t) return;
    // Copied before Clear because t may point into the tree held now, for example at one of its
    // operands.
    alg_expr_node* copy = FlatBlockOf(t);
    Clear();
    tree = copy;
}

// t must not be this holder's own root: Init would keep that block, and the delete after it would
// free it.
void QDExpressionPtr::TakeExpression(alg_expr_node* t) {
    Init(t);
    extern_delete(t, std::free);
}

alg_expr_node* QDExpressionPtr::CopyExpression() const { return tree ? extern_copy(tree, std::malloc) : nullptr; }

alg_expr_node* QDExpressionPtr::ReleaseExpression() {
    alg_expr_node* copy = CopyExpression();
    Clear();
    return copy;
}

void QDExpressionPtr::Clear() {
    // The root is the start of the block.
    std::free(tree);
    tree = nullptr;
}

void QDExpressionPtr::Write(QDWriteFile& file) const {
    if (!tree) {
        file.WriteByte(0);
        return;
    }
    QDBreakCheckDisable noBreak;
    // The size count writes recounted operand chains back into the tree;
    // the block is this holder's own.
    alg_expr_node* t = tree;
    const uint16_t size = alg_sizeofW(t);
    std::vector<unsigned char> buffer(size ? size : 1, 0);
    int code = size == 0 ? 4 : 0;
    if (!code) {
        FlatStreamModes modes(0);
        code = alg_run_guarded([&] { alg_serialize(&t, buffer.data(), size); });
    }
    if (code) {
        // A formula too large to store fails the save rather than vanish.
        file.WriteByte(0);
        file.SetErrorCode(QDFile::ErrInsufficientMemory);
        return;
    }
    // Nothing has gone to the file before this point, so the mark 1 is written only once the bytes
    // behind it are ready. A tree of 12 bytes takes 15 in the file: mark 1, size 2, data 12.
    file.WriteByte(1);
    file.WriteWord(size);
    file.WriteBytes(buffer.data(), size);
}

void QDExpressionPtr::Read(QDReadFile& file) {
    // Emptied first, so every early return below leaves no old tree behind.
    Clear();
    const signed char present = file.ReadByte();
    if (file.ErrorFlag() || present == 0) return;
    const unsigned size = file.ReadWord();
    if (file.ErrorFlag()) return;
    if (present != 1 || size < kSmallestStoredTree || size > static_cast<unsigned>(CAS_FLAT_MAX_SIZE) ||
        !file.EnoughLeft(size)) {
        file.SetErrorCode(QDFile::ErrDataError);
        return;
    }
    std::vector<unsigned char> buffer(size);
    file.ReadBytes(buffer.data(), static_cast<int>(size));
    if (file.ErrorFlag()) return;
    // The tree's own size word (device order) must be the stored size.
    if ((static_cast<unsigned>(buffer[0]) << 8 | buffer[1]) != size) {
        file.SetErrorCode(QDFile::ErrDataError);
        return;
    }
    QDBreakCheckDisable noBreak;
    alg_expr_node* out = nullptr;
    int code = 0;
    {
        FlatStreamModes modes(1);
        code = extern_guarded([&] {
            alg_expr_node* t = alg_unserialize_bounded(buffer.data(), size);
            // The kernel's tree is copied to malloc nodes and deleted inside the guard;
            // TakeExpression later flattens that copy and frees it.
            out = extern_copy(t, std::malloc);
            alg_delete(t);
        });
    }
    if (code || !out) {
        extern_delete(out, std::free);
        file.SetErrorCode(QDFile::ErrDataError);
        return;
    }
    TakeExpression(out);
}

bool GetStringBody(const alg_expr_node* t, QDSimpleString& out) {
    if (!t || t->tag != TAG_STRING) {
        out.Clear();
        return false;
    }
    out.Init(alg_string_of(t));
    return true;
}

bool contains_ANS(const alg_expr_node* t) { return t && extern_type_is_present(t, TAG_ANS, 0, 0) == 1; }
