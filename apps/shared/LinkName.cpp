/*
 * Loads the device name from its storage file into a string and appends it to outgoing text, where
 * the reader's result decides whether anything is added.
 */
#include "apps/shared/LinkName.h"

#include <vector>

#include "core/QDString.h"
#include "core/storage/cFile.h"

namespace {

constexpr char kNameFile[] = "resources\\qdname";
// The name is at most 79 characters; a larger file (it travels in
// documents) is read only this far.
constexpr int kMaxRead = 4096;

} // namespace

int LinkNameReadName(QDString* name) {
    if (!name)
        return 0;
    name->Init("");
    const cFileHandle h = cFile_Open(kNameFile, 1);
    if (h <= 0)
        return 0;
    const int length = cFile_FileLength(h);
    if (length > 0) {
        // One byte more than is read leaves room for the terminator: a 5000-byte file gets a
        // 4097-byte buffer and 4096 bytes are read.
        std::vector<char> bytes(static_cast<size_t>(length < kMaxRead ? length : kMaxRead) + 1, '\0');
        const int read = cFile_Read(h, bytes.data(), static_cast<int>(bytes.size()) - 1);
        if (read > 0) {
            bytes[static_cast<size_t>(read)] = '\0';
            name->Init(bytes.data());
        }
    }
    cFile_Close(h);
    return name->IsEmpty() ? 0 : 1;
}

void LinkNameAppendName(QDString* text) {
    QDString name;
    if (!text || !LinkNameReadName(&name))
        return;
    *text += name;
    *text += "\n\n";
}
