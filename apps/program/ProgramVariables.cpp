#include "apps/program/ProgramVariables.h"

#include <cstring>
#include <vector>

#include "apps/program/SentenceProgram.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibTypeValNames.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateProgram.h"

namespace {

constexpr int kErrType = 51;
constexpr int kErrPosition = 144;
constexpr int kErrThroughEnd = 23;
constexpr int kPvBroken = 104;
constexpr int kMaxNames = 300;
constexpr char kPvWork[] = "@APLWORK";

uint32_t word(const unsigned char* data, uint32_t offset) {
    uint32_t v;
    std::memcpy(&v, data + offset, 4);
    return v;
}

void setWord(unsigned char* data, uint32_t offset, uint32_t v) { std::memcpy(data + offset, &v, 4); }

struct ProgVar {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
};

int findProg(const char* folder, const char* name, ProgVar& v) {
    if (const int e = BMCSSearchVariable(folder, name, &v.type, nullptr, &v.data, &v.size)) return e;
    if (v.type != 71 && v.type != 72) return kErrType;
    if (v.size < PROG_HEADER_SIZE) return kErrType;
    return 0;
}

// The folder resolved for writing, in a buffer of its own.
void writeFolder(const char* folder, const char* name, char* f, char* n) {
    std::memset(f, 0, 9);
    std::memset(n, 0, 9);
    std::strncpy(f, folder ? folder : "", 8);
    std::strncpy(n, name, 8);
    if (!f[0]) ClibSetFolderNameWrite(f, n);
}

} // namespace

int ClibCreateProg(const char* folder, const char* name, int dataType, int typeWord, int length, const char* bytes) {
    char f[9], n[9];
    writeFolder(folder, name, f, n);
    const auto len = static_cast<uint32_t>(length);
    const uint32_t size = (len & ~3u) + 16;
    std::vector<unsigned char> data(size, PROG_FILL);
    setWord(data.data(), 0, len + 1);
    setWord(data.data(), 4, 0);
    setWord(data.data(), 8, static_cast<uint32_t>(typeWord));
    if (len) std::memcpy(data.data() + PROG_HEADER_SIZE, bytes, len);
    data[PROG_HEADER_SIZE + len] = 0xFF;
    return BMCSCreateVariable(f, n, dataType, size, data.data());
}

int ClibInsertProgData(const char* folder, const char* name, int position, int count, const char* bytes) {
    if (count <= 0) return 0;
    char f[9], n[9];
    writeFolder(folder, name, f, n);
    ProgVar v;
    if (const int e = findProg(f, n, v)) return e;
    const uint32_t used = PROG_HEADER_SIZE + word(v.data, 0) + word(v.data, 4);
    const auto pos = static_cast<uint32_t>(position);
    const auto cnt = static_cast<uint32_t>(count);
    if (position < 0 || used > v.size || pos + PROG_HEADER_SIZE >= used) return kErrPosition;
    // The bytes may lie in main memory, which the growth moves.
    const std::vector<char> copy(bytes, bytes + cnt);
    const uint32_t free = v.size - used;
    if (free < cnt) {
        const uint32_t grow = (cnt - free + 3) & ~3u;
        if (const int e = BMCSInsertArea(f, n, v.size, grow, PROG_FILL)) return e;
        if (const int e = findProg(f, n, v)) return e;
    }
    unsigned char* at = v.data + PROG_HEADER_SIZE + pos;
    std::memmove(at + cnt, at, used - PROG_HEADER_SIZE - pos);
    std::memcpy(at, copy.data(), cnt);
    setWord(v.data, 0, word(v.data, 0) + cnt);
    return 0;
}

int ClibDeleteProgData(const char* folder, const char* name, int position, int count) {
    if (count <= 0) return 0;
    char f[9], n[9];
    writeFolder(folder, name, f, n);
    ProgVar v;
    if (const int e = findProg(f, n, v)) return e;
    const uint32_t used = PROG_HEADER_SIZE + word(v.data, 0) + word(v.data, 4);
    const auto pos = static_cast<uint32_t>(position);
    const auto cnt = static_cast<uint32_t>(count);
    if (position < 0 || used > v.size || pos + PROG_HEADER_SIZE >= used) return kErrPosition;
    if (pos + cnt + PROG_HEADER_SIZE > used) return kErrThroughEnd;
    unsigned char* at = v.data + PROG_HEADER_SIZE + pos;
    std::memmove(at, at + cnt, used - PROG_HEADER_SIZE - pos - cnt);
    setWord(v.data, 0, word(v.data, 0) - cnt);
    const uint32_t newUsed = used - cnt;
    const uint32_t spare = v.size - newUsed;
    const uint32_t cut = spare & ~3u;
    std::memset(v.data + newUsed, PROG_FILL, spare - cut);
    if (cut) return BMCSDeleteData(f, n, v.size - cut, cut);
    return 0;
}

int CheckProgFreeSize(uint32_t newSize, uint32_t oldSize) {
    uint32_t total = 0, used = 0, freeBytes = 0;
    BMCSGetCapacity(&total, &used, &freeBytes);
    const uint64_t room = static_cast<uint64_t>(freeBytes) + (oldSize ? oldSize + 20 : 0);
    return room < ((static_cast<uint64_t>(newSize) + 26) & ~uint64_t{3}) ? 1 : 0;
}

int ClibMakeProgFile(const char* folder, const char* name, int kind, int dataType, int typeWord, const char* body,
                     const char* parameters, int bodyLength, int parameterLength, int* errorLine) {
    int line = 0;
    if (!errorLine) errorLine = &line;
    *errorLine = 0;
    char f[9], n[9];
    writeFolder(folder, name, f, n);
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    const bool exists = BMCSSearchVariable(f, n, &type, nullptr, &data, &size) == 0;
    if (CheckProgFreeSize(static_cast<uint32_t>(bodyLength + parameterLength), exists ? size : 0)) return 4;
    if (exists)
        if (const int e = BMCSDeleteVariable(f, n)) return SentenceMCSErrConv(e);
    const char zero = 0;
    if (const int e = bodyLength ? ClibCreateProg(f, n, dataType, typeWord, bodyLength, body)
                                 : ClibCreateProg(f, n, dataType, typeWord, 1, &zero))
        return SentenceMCSErrConv(e);
    if (const int e = parameterLength ? ClibInsertProgData(f, n, 0, parameterLength, parameters)
                                      : ClibInsertProgData(f, n, 0, 1, &zero))
        return SentenceMCSErrConv(e);
    if (kind == 2) return 0;
    if (const int e = InterMediate_ConvertProg(f, n, errorLine)) return e;
    if (kind == 1) {
        ProgVar v;
        if (const int e = findProg(f, n, v)) return SentenceMCSErrConv(e);
        if (const int e = ClibDeleteProgData(f, n, 0, static_cast<int>(word(v.data, 0)))) return SentenceMCSErrConv(e);
    }
    return 0;
}

int ClibProgDataSet(const char* folder, const char* name, int kind, const char* body, const char* parameters,
                    int bodyLength, int parameterLength, int* errorLine) {
    int line = 0;
    if (!errorLine) errorLine = &line;
    *errorLine = 0;
    if (kind >= 3 && kind <= 5) {
        if (!body || bodyLength == 0) return 2;
        if (SentenceFuncTypeCheck(body) == 2) return 42;
        char f[9], n[9];
        writeFolder(folder, name, f, n);
        BMCSDeleteVariable(kPvWork, n);
        const bool backup = BMCSCopyVariable(f, n, kPvWork, n) == 0;
        const int e = InterMediate_ConvertMacro(f, n, body, parameters ? parameters : "", nullptr, errorLine);
        if (e && backup) {
            // A failed definition leaves the function that stood there.
            BMCSDeleteVariable(f, n);
            BMCSCopyVariable(kPvWork, n, f, n);
        }
        BMCSDeleteVariable(kPvWork, n);
        return e;
    }
    const int typeWord = kind == 2 ? 0 : 1;
    char n[9] = {};
    std::strncpy(n, name, 8);
    const int trial = ClibMakeProgFile(kPvWork, n, kind, 71, typeWord, body, parameters, bodyLength, parameterLength,
                                       errorLine);
    BMCSDeleteVariable(kPvWork, n);
    if (trial) return trial;
    return ClibMakeProgFile(folder, name, kind, 71, typeWord, body, parameters, bodyLength, parameterLength,
                            errorLine);
}

int ClibProgDataSetSP(const char* folder, const char* name, int kind, const char* body, const char* parameters) {
    const bool hasBody = body && body[0];
    const int bodyLength = hasBody ? static_cast<int>(std::strlen(body)) + 1 : 0;
    const int parameterLength = hasBody ? static_cast<int>(std::strlen(parameters ? parameters : "")) + 1 : 0;
    return ClibProgDataSet(folder, name, kind, body, parameters ? parameters : "", bodyLength, parameterLength,
                           nullptr);
}

int GetProgTypeCountValList(const char* folder, int typeWord, unsigned char* names, int collect, int capacity) {
    const int total = ClibGetTypeCount(folder, 71);
    if (total <= 0) return 0;
    std::vector<unsigned char> all(static_cast<size_t>(total) * 9, 0);
    const int n = ClibGetTypeValNames(folder, 71, all.data(), total);
    const int limit = collect ? (capacity < kMaxNames ? capacity : kMaxNames) : 0;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const char* name = reinterpret_cast<const char*>(all.data() + 9 * i);
        uint32_t type = 0;
        if (InterMediate_TypeRead(folder, name, &type)) return count;
        if (static_cast<int>(type) != typeWord) continue;
        if (collect) {
            if (count >= kMaxNames) return kMaxNames;
            if (count >= limit) return count;
            std::memcpy(names + 9 * count, name, 9);
        }
        ++count;
    }
    return count;
}

int SentenceObjDataGet(const char* folder, const char* name, int* typeWord, uint32_t* codeStart,
                       uint32_t* codeLength) {
    ProgVar v;
    if (const int e = findProg(folder, name, v)) return SentenceMCSErrConv(e);
    const uint32_t text = word(v.data, 0);
    const uint32_t code = word(v.data, 4);
    const uint32_t tw = word(v.data, 8);
    if (typeWord) *typeWord = static_cast<int>(tw);
    if (codeLength) *codeLength = code;
    if (codeStart) {
        if (tw == 3 || tw == 4) {
            *codeStart = text + 16;
        } else {
            uint32_t at = PROG_HEADER_SIZE + text;
            while (at < v.size && v.data[at]) ++at;
            *codeStart = at + 1;
        }
    }
    return 0;
}

int SentenceFuncTypeCheck(const char* body) {
    for (const char* p = body; *p && static_cast<unsigned char>(*p) != 0xFF;) {
        if (*p == 0x0D || *p == ':') return 2;
        p += InterMediate_2Byte(p) && p[1] ? 2 : 1;
    }
    return 4;
}

const char* SentenceStrSearch(const char* text, const char* pattern, int* line, int* column) {
    *line = *column = 0;
    const size_t n = std::strlen(pattern);
    if (!n) return nullptr;
    int l = 1, c = 1;
    for (const char* p = text; *p;) {
        if (std::strncmp(p, pattern, n) == 0) {
            *line = l;
            *column = c;
            return p;
        }
        if (*p == 0x0D) {
            ++l;
            c = 1;
            ++p;
            continue;
        }
        const int step = InterMediate_2Byte(p) && p[1] ? 2 : 1;
        c += step;
        p += step;
    }
    return nullptr;
}

int SentenceProgramCheck(const unsigned char* data, uint32_t size, uint32_t* codeStart, uint32_t* codeEnd) {
    if (!data || size < PROG_HEADER_SIZE) return kPvBroken;
    const uint64_t text = word(data, 0);
    const uint64_t code = word(data, 4);
    if (code == 0 || PROG_HEADER_SIZE + text + code > size) return kPvBroken;
    const auto area = static_cast<uint32_t>(PROG_HEADER_SIZE + text);
    const auto end = static_cast<uint32_t>(area + code);
    if (data[end - 1] != 0xFF) return kPvBroken;
    uint32_t start = area;
    while (start < end && data[start]) ++start;
    if (start + 1 >= end) return kPvBroken;
    ++start;
    for (uint32_t at = start; at + 1 < end;) {
        const unsigned char c = data[at];
        if (c >= 0x80 && c != 0xFF) {
            const unsigned short jump = static_cast<unsigned short>((c << 8) | data[at + 1]);
            at += 2;
            if (jump >= 0xE802 && jump <= 0xE804) {
                if (at + 4 > end) return kPvBroken;
                const uint64_t address = (uint64_t{data[at]} << 24) | (uint64_t{data[at + 1]} << 16) |
                                         (uint64_t{data[at + 2]} << 8) | data[at + 3];
                const uint64_t target = text + address;
                if (target < start || target >= end) return kPvBroken;
                at += 4;
            }
            continue;
        }
        ++at;
    }
    if (codeStart) *codeStart = start;
    if (codeEnd) *codeEnd = end;
    return 0;
}
