// The shared segment through which a later instance hands its file to the
// first one: any local program can write into it, so the first instance
// reads whatever is there. The input is the segment, held in a block of its
// exact size so that a read past it is caught. The texts read must write
// back as the same chain; a text appended to a well-formed chain reads back
// after the others, and a refused append leaves the segment unchanged.
#include <cstdint>
#include <cstring>
#include <vector>

#include <QString>
#include <QStringList>

#include "host/InstanceMessages.h"
#include "host/SingleApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(SingleApplication::kSegmentSize)) return 0;
    std::vector<char> segment(data, data + size);
    const QStringList texts = QdReadInstanceRecords(segment.data(), segment.size());

    // Written again, the texts read back the same (in a roomier segment: a
    // byte that is no UTF-8 comes back as a character of three).
    std::vector<char> again(3 * size + 16, 0);
    for (const QString& t : texts)
        if (!QdAppendInstanceRecord(again.data(), again.size(), t)) __builtin_trap();
    if (QdReadInstanceRecords(again.data(), again.size()) != texts) __builtin_trap();

    // A later instance adds its file.
    const QString file = QStringLiteral("/home/user/next.vqd");
    if (QdAppendInstanceRecord(segment.data(), segment.size(), file)) {
        if (QdReadInstanceRecords(segment.data(), segment.size()) != texts + QStringList{file}) __builtin_trap();
    } else if (size && std::memcmp(segment.data(), data, size) != 0) {
        __builtin_trap();
    }
    return 0;
}
