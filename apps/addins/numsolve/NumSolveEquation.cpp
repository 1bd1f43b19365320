/*
 * Keeps a single equation as a text item in main memory. WriteSolveEq pads and stores it;
 * ReadSolveEq finds it and passes the bytes to NumSolveEquationText, which drops the terminator
 * and the padding.
 */
#include "apps/addins/numsolve/NumSolveEquation.h"

#include <cstring>
#include <vector>

#include "core/storage/MCSVariables.h"

namespace {

const char kEqFolder[] = "system";
const char kEqName[] = "SolveEq";
constexpr int kEqTextType = 5;

} // namespace

std::string NumSolveEquationText(const unsigned char* data, uint32_t size) {
    if (!data)
        return std::string();
    const void* end = std::memchr(data, 0, size);
    const size_t length = end ? static_cast<size_t>(static_cast<const unsigned char*>(end) - data) : size;
    return std::string(reinterpret_cast<const char*>(data), length);
}

std::string ReadSolveEq() {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    // An item of another type under this name counts as no equation.
    if (BMCSSearchVariable(kEqFolder, kEqName, &type, nullptr, &data, &size) != 0 || type != kEqTextType)
        return std::string();
    return NumSolveEquationText(data, size);
}

int WriteSolveEq(const char* text) {
    const size_t length = text ? std::strlen(text) : 0;
    // Text and zero byte are rounded up to a multiple of 4: three characters take 4 bytes, four
    // take 8, and a null or empty text takes 4.
    std::vector<char> item((length + 1 + 3) & ~size_t{3}, 0);
    if (length)
        std::memcpy(item.data(), text, length);
    return BMCSCreateVariable(kEqFolder, kEqName, kEqTextType, static_cast<uint32_t>(item.size()), item.data());
}

void DeleteSolveEq() { BMCSDeleteVariable(kEqFolder, kEqName); }
