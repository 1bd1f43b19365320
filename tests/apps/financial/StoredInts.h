// Stored ints as the stream writer lays them out: four bytes, big-endian.
#pragma once

#include <initializer_list>
#include <vector>

namespace fintest {

inline std::vector<unsigned char> Ints(std::initializer_list<int> list) {
    std::vector<unsigned char> b;
    for (int v : list)
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<unsigned char>(static_cast<unsigned>(v) >> shift));
    return b;
}

} // namespace fintest
