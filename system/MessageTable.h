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
