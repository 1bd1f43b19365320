#include "apps/program/SentenceFuncLet.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

namespace {

constexpr int kSflMemory = 4;
constexpr uint32_t kSflTypeWord = 4;
constexpr uint32_t kSflCodeArea = 20;

void sflWord(std::vector<unsigned char>& d, uint32_t offset, uint32_t v) { std::memcpy(d.data() + offset, &v, 4); }

} // namespace

int SentenceFuncLet2(const char* folder, const char* name, const char* parameters, const char* code,
                     int parameterLength, int codeLength, const unsigned char* record, int /*flag*/) {
    if (parameterLength < 0 || codeLength < 0)
        return kSflMemory;
    const auto pl = static_cast<uint32_t>(parameterLength);
    const auto cl = static_cast<uint32_t>(codeLength);
    // The code keeps a zero byte behind it; the size is a multiple of 4.
    const uint32_t size = (kSflCodeArea + pl + 1 + cl + 1 + 3) & ~3u;
    std::vector<unsigned char> data(size, 0);
    sflWord(data, 0, 0);
    sflWord(data, 4, pl + 1 + cl);
    sflWord(data, 8, kSflTypeWord);
    if (record)
        std::memcpy(data.data() + 12, record, 8);
    if (pl)
        std::memcpy(data.data() + kSflCodeArea, parameters, pl);
    if (cl)
        std::memcpy(data.data() + kSflCodeArea + pl + 1, code, cl);
    return BMCSCreateVariable(folder, name, MCS_TYPE_FUNCTION, size, data.data()) ? kSflMemory : 0;
}

int SentenceFuncLet(const char* folder, const char* name, const char* parameters, const char* code,
                    int parameterLength, int codeLength) {
    return SentenceFuncLet2(folder, name, parameters, code, parameterLength, codeLength, nullptr, 0);
}
