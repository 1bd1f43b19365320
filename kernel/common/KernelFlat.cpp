/*
 * Turns a stored expression into a number or a text by way of a private copy of its tree. Both
 * entries go through copyTree, and the CAS conversions work on the copy, not on the element.
 */
#include "kernel/common/KernelFlat.h"

#include <vector>

#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/KernelFlatTrees.h"

namespace {

bool copyTree(const unsigned char* element, uint32_t size, std::vector<unsigned char>* tree) {
    // The length test comes first, so the size word is not looked at in an element shorter than 5
    // bytes.
    if (!element || size < 5 || alg_get_size_flat(element) > size) return false;
    tree->assign(element, element + size);
    return true;
}

} // namespace

int KernelFlatNumber(const unsigned char* element, uint32_t size, cbcd* value) {
    std::vector<unsigned char> tree;
    if (!copyTree(element, size, &tree)) return 2;
    // The conversion takes the address of the pointer; a separate variable keeps any move of it
    // away from the vector.
    unsigned char* flat = tree.data();
    return convert_flat_cbcd(&flat, value, 0);
}

bool KernelFlatText(const unsigned char* element, uint32_t size, std::string* text) {
    std::vector<unsigned char> tree;
    if (!copyTree(element, size, &tree)) return false;
    char* s = FlatToStrConvert(tree.data(), 1);
    if (!s) return false;
    text->assign(s);
    do_free(s);
    return true;
}
