#include "apps/program/SentenceActiveFolder.h"

#include <cstring>
#include <mutex>

namespace {
struct SentenceActiveNames {
    std::mutex mutex;
    char folder[kSentenceNameBytes + 1] = {};
    char variable[kSentenceNameBytes + 1] = {};
};

SentenceActiveNames& activeNames() {
    static SentenceActiveNames names;
    return names;
}

void copyName(char* dst, const char* src) {
    std::memset(dst, 0, kSentenceNameBytes + 1);
    if (src)
        std::strncpy(dst, src, kSentenceNameBytes);
}
} // namespace

void SentenceSetActiveFolVar(const char* folder, const char* variable) {
    SentenceActiveNames& n = activeNames();
    std::lock_guard<std::mutex> lock(n.mutex);
    copyName(n.folder, folder);
    copyName(n.variable, variable);
}

void SentenceGetActiveFolVar(char* folder, char* variable) {
    SentenceActiveNames& n = activeNames();
    std::lock_guard<std::mutex> lock(n.mutex);
    if (folder)
        std::memcpy(folder, n.folder, kSentenceNameBytes + 1);
    if (variable)
        std::memcpy(variable, n.variable, kSentenceNameBytes + 1);
}
