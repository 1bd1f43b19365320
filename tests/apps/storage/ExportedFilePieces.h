// Exported-data files made field by field, independently of the writer:
// the readers' input in tests, hostile ones included.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace exportedpieces {

using namespace std::string_literals;

// A file from its fields, closed with its checksum: the reader's input
// made independently of the writer. Hex pieces count with the bytes they
// stand for.
struct Piece {
    std::string bytes;
    bool hex = false;
};
inline std::string Hex(uint32_t value, int bytes) {
    char text[9];
    std::snprintf(text, sizeof text, "%0*x", bytes * 2, value);
    return text;
}
inline std::string Build(const std::vector<Piece>& pieces) {
    std::string file;
    unsigned sum = 0;
    for (const Piece& p : pieces) {
        file += p.bytes;
        for (size_t i = 0; i < p.bytes.size(); i += p.hex ? 2 : 1)
            sum += p.hex ? std::stoul(p.bytes.substr(i, 2), nullptr, 16) : static_cast<unsigned char>(p.bytes[i]);
    }
    return file + Hex((256 - sum % 256) % 256, 1);
}
// The fields of a variable's file; index 7 the record, 9 the data.
inline std::vector<Piece> VariablePieces(const std::string& name, const std::string& data, const std::string& folder = "main") {
    std::string record = folder + std::string(16 - folder.size(), '\xFF') + name +
                         std::string(16 - name.size(), '\xFF');
    record += std::string{0, 0, 0, static_cast<char>(data.size())} + "\x48UQ" + std::string(10, '\xFF');
    return {{"VQD.XDATA\0"s},
            {"5f4d4353", true},
            {Hex(static_cast<uint32_t>(folder.size() + 1), 1), true},
            {folder + '\0'},
            {Hex(static_cast<uint32_t>(name.size() + 1), 1), true},
            {name + '\0'},
            {Hex(static_cast<uint32_t>(record.size()), 4), true},
            {record},
            {Hex(static_cast<uint32_t>(data.size()), 4), true},
            {data}};
}

} // namespace exportedpieces
