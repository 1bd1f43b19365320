#include "cas/calculus/TagFromInternal.h"

#include <cstring>

#include "cas/kernel/Vocabulary.h"
#include "mathedit/intermediate/InterMediateTable.h"

uint8_t alg_tag_from_internal(unsigned code) {
    char word[INTERMEDIATE_WORD_MAX + 1];
    if (!InterMediate_ReverseCode(static_cast<int>(code & 0xFFFF), word)) return 0;
    // A function's word carries its opening parenthesis.
    size_t len = std::strlen(word);
    while (len > 0 && (word[len - 1] == '(' || word[len - 1] == ' ')) word[--len] = 0;
    return len ? alg_function_tag(word) : 0;
}
