// The flat-tree reader: trees come from documents, state files and
// exported data. Bad data is error 31, never a read outside the tree; a
// tree that was read prints or is refused with an error. The first input
// byte chooses native or device byte order; the rest is the tree.
#include <vector>

#include "FuzzSupport.h"
#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Nodes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 70000) return 0;
    fuzz::startCasHeap();
    do_free_all();
    // A copy of the exact size, so that a read past the tree is caught.
    const std::vector<unsigned char> tree(data + 1, data + size);
    const int previous = CASByteSwapping(data[0] & 1);
    alg_run_guarded([&] {
        alg_expr_node* t = alg_unserialize_bounded(tree.data(), tree.size());
        if (t) alg_ex_string_length(t);
        alg_delete(t);
    });
    CASByteSwapping(previous);
    return 0;
}
