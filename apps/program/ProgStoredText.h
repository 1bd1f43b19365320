// A stored program or function read as the editor shows it: the kind
// (0 normal, 1 compressed, 2 text, 3 to 5 function kinds), the header word,
// the parameter list and the text, every part bounded by the variable.
// Single-expression functions hold intermediate code, turned back into
// text.
#pragma once

#include <cstdint>
#include <string>

struct ProgStoredText {
    int kind = 0;
    uint32_t headerWord = 1;
    std::string parameters;
    std::string text;
};

// 0 with the parts; 4 when the variable is missing; 32 when it is no
// program or function or its parts do not end inside it.
int ProgReadStoredText(const unsigned char* data, uint32_t size, int type, ProgStoredText& out);
int ProgReadStored(const char* folder, const char* name, ProgStoredText& out);
