// Building a message table from its texts at compile time: the tables are
// constant data, ready before any code runs.
#pragma once

#include <cstddef>

#include "system/Messages.h"

struct MessageText {
    int no;
    const char* text;
};

template <std::size_t N>
constexpr MessageTable buildMessageTable(const MessageText (&texts)[N]) {
    MessageTable table{};
    for (const MessageText& t : texts)
        table[t.no] = t.text;
    return table;
}

// The same from two lists; a number in both takes the second list's text.
template <std::size_t N, std::size_t M>
constexpr MessageTable buildMessageTable(const MessageText (&texts)[N], const MessageText (&more)[M]) {
    MessageTable table = buildMessageTable(texts);
    for (const MessageText& t : more)
        table[t.no] = t.text;
    return table;
}
