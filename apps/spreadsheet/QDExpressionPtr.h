// An owned CAS tree kept as one flat block of the system heap (every node,
// link cell and payload inside it), as cells keep their formulas and
// values: copying a cell copies one block, and freeing it is one free.
#pragma once

#include "cas/kernel/ExternCreateString.h"

class QDReadFile;
class QDWriteFile;
class QDSimpleString;
struct alg_expr_node;

class QDExpressionPtr {
public:
    QDExpressionPtr() = default;
    QDExpressionPtr(const QDExpressionPtr& other) { Init(other.tree); }
    QDExpressionPtr& operator=(const QDExpressionPtr& other);
    ~QDExpressionPtr() { Clear(); }

    // A flat copy of tree; the caller keeps its tree. Null empties.
    void Init(const alg_expr_node* tree);
    void FlatCopyExpression(const alg_expr_node* tree) { Init(tree); }
    QDExpressionPtr& operator=(const alg_expr_node* tree);
    void CopyExpression(const alg_expr_node* tree) { Init(tree); }
    // A flat copy of tree (from malloc), which is then freed.
    void TakeExpression(alg_expr_node* tree);
    // A caller-owned copy (malloc), or null.
    alg_expr_node* CopyExpression() const;
    // A caller-owned copy; the block is freed.
    alg_expr_node* ReleaseExpression();
    void Clear();

    alg_expr_node* Get() const { return tree; }
    bool IsEmpty() const { return !tree; }

    // One byte 0 for no tree; else 1, a 16-bit size and the serialised tree
    // in device byte order.
    void Write(QDWriteFile& file) const;
    // Refuses, as a file error, a size that names no tree, bytes the stream
    // does not hold, a tree whose own size word disagrees, and records the
    // flat reader finds damaged (counts, tags, lengths, depth).
    void Read(QDReadFile& file);

private:
    alg_expr_node* tree = nullptr;
};

// The text of a string node (true), or the empty text (false).
bool GetStringBody(const alg_expr_node* tree, QDSimpleString& out);
// The tree holds the ans node.
bool contains_ANS(const alg_expr_node* tree);
