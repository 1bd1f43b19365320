// A tree held by one scope: freed when the scope ends, also when a break or
// an error unwinds through it, and never again once released. Work that
// builds several trees before it hands one back holds them this way, so
// that a break frees each exactly once.
#pragma once

#include <memory>
#include <vector>

#include "cas/kernel/Nodes.h"

struct AlgNodeDelete {
    void operator()(alg_expr_node* n) const { alg_delete(n); }
};

using OwnedNode = std::unique_ptr<alg_expr_node, AlgNodeDelete>;

// Trees by position; null entries are allowed.
class OwnedNodes {
public:
    OwnedNodes() = default;
    explicit OwnedNodes(size_t n) : nodes_(n) {}
    size_t size() const { return nodes_.size(); }
    alg_expr_node* get(size_t i) const { return nodes_[i].get(); }
    // Replaces entry i (the old tree freed).
    void set(size_t i, alg_expr_node* n) { nodes_[i].reset(n); }
    alg_expr_node* release(size_t i) { return nodes_[i].release(); }
    void push(alg_expr_node* n) { nodes_.emplace_back(n); }
    void resize(size_t n) { nodes_.resize(n); }

private:
    std::vector<OwnedNode> nodes_;
};
