/*
 * Keeps the running program's folder and variable names in the shared program state, where both
 * functions reach them through programState().
 */
#include "apps/program/SentenceActiveFolder.h"

#include <cstring>

#include "apps/program/ProgramState.h"

namespace {
// Clearing all nine bytes first keeps the ninth zero, as strncpy adds no end byte after eight
// characters; null leaves an empty name.
void copyName(char* dst, const char* src) {
    std::memset(dst, 0, kSentenceNameBytes + 1);
    if (src) std::strncpy(dst, src, kSentenceNameBytes);
}
} // namespace

void SentenceSetActiveFolVar(const char* folder, const char* variable) {
    ProgramState& s = programState();
    // Callers pass the state's own buffers back in; copy through a buffer.
    char f[kSentenceNameBytes + 1], v[kSentenceNameBytes + 1];
    copyName(f, folder);
    copyName(v, variable);
    std::memcpy(s.activeFolder, f, sizeof f);
    std::memcpy(s.activeName, v, sizeof v);
}

void SentenceGetActiveFolVar(char* folder, char* variable) {
    const ProgramState& s = programState();
    if (folder) std::memcpy(folder, s.activeFolder, kSentenceNameBytes + 1);
    if (variable) std::memcpy(variable, s.activeName, kSentenceNameBytes + 1);
}
