/*
 * Converts between the names users see and the stored names with their extensions.
 * AppendFlashExtension and StripFlashExtension do the work by comparing bytes at the end of the
 * string, and the folder and file functions supply the extension. The file system class adds an
 * extension whenever a name or path is set and strips one when the user's form is asked for.
 */
#include "core/storage/EZettelNames.h"

#include <cstring>

#include "core/storage/StorageState.h"

const char FLASH_EZET_SAVE_FOLDER[] = "main.ZET";
const char FLASH_EZET_SAVE_FILE[] = "eZettel Save.EZE";
const char FLASH_EZET_LOAD_FILE[] = "eZettel Load.EZE";

namespace {
// The names are built in a buffer of this size.
constexpr int kNameBuffer = 200;

bool endsWith(const QDString& s, const char* tail) {
    const int n = static_cast<int>(std::strlen(tail));
    return s.ByteLength() >= n && std::memcmp(s.Text() + s.ByteLength() - n, tail, static_cast<size_t>(n)) == 0;
}
} // namespace

int AppendFlashExtension(QDString& s, const char* extension) {
    if (s.IsEmpty())
        return 0;
    // This limit counts characters; the later one counts bytes, since the buffer holds bytes.
    if (s.CharCount() > 190)
        return s.CharCount();
    const int n = static_cast<int>(std::strlen(extension));
    int keep = s.ByteLength();
    // An extension already there is dropped before it is added again, so "main.ZET" keeps 4 bytes
    // and comes out as "main.ZET", not doubled.
    if (endsWith(s, extension))
        keep -= n;
    // Two-byte characters can take a name of 190 characters past the
    // buffer: such a name is refused rather than written past its end.
    if (keep + n >= kNameBuffer)
        return -1;
    char buffer[kNameBuffer];
    std::memcpy(buffer, s.Text(), static_cast<size_t>(keep));
    // The extra byte is the terminator; keep + n is at most 199 here, so it fits.
    std::memcpy(buffer + keep, extension, static_cast<size_t>(n) + 1);
    s = QDString(buffer);
    return 0;
}

int MakeFlashFolderName(QDString& s) {
    AppendFlashExtension(s, eZetFolderExtension);
    return 0;
}

int MakeFlashFileName(QDString& s) {
    AppendFlashExtension(s, eZetFileExtension);
    return 0;
}

bool StripFlashExtension(QDString& s, const char* extension) {
    const int n = static_cast<int>(std::strlen(extension));
    // A string that is nothing but the extension is left whole rather than emptied.
    if (s.ByteLength() <= n || !endsWith(s, extension))
        return false;
    s = s.LeftUsingByteOffset(s.ByteLength() - n);
    return true;
}

bool RemoveFlashFolderName(QDString& s, int storageType) {
    return storageType == kEZettelStorageType && StripFlashExtension(s, eZetFolderExtension);
}

bool RemoveFlashFileName(QDString& s, int storageType) {
    return storageType == kEZettelStorageType && StripFlashExtension(s, eZetFileExtension);
}

// The trail byte of a two-byte character is left alone: lowering it would
// make another character.
bool StringToLower(char* text) {
    for (; text && *text; ++text) {
        const unsigned char c = static_cast<unsigned char>(*text);
        // Bytes 0x80 to 0xFE are taken as lead bytes and skipped with their trail byte; 0xFF
        // counts as a single byte. A lead byte right before the terminator ends the loop, so the
        // step cannot pass the end.
        if (c >= 0x80 && c != 0xFF) {
            if (!text[1])
                break;
            ++text;
        } else if (c >= 'A' && c <= 'Z') {
            *text = static_cast<char>(c - 'A' + 'a');
        }
    }
    return false;
}

bool StringToLower_eZet(char* text) { return StringToLower(text); }

bool eZetNameValidator::ValidName(const char* folder, const char* name) {
    // The two files are hidden in this one folder alone, and a null argument hides nothing.
    if (!folder || !name || std::strcmp(folder, FLASH_EZET_SAVE_FOLDER) != 0)
        return true;
    return std::strcmp(name, FLASH_EZET_SAVE_FILE) != 0 && std::strcmp(name, FLASH_EZET_LOAD_FILE) != 0;
}

void eZetFlashFileSystem::GetUserName(QDString& name) {
    name = QDString(GetName());
    StripFlashExtension(name, eZetFileExtension);
}

void eZetFlashFileSystem::GetUserPath(QDString& path) {
    path = QDString(GetPath());
    StripFlashExtension(path, eZetFolderExtension);
}

void eZetFlashFileSystem::SetName(const char* name) {
    QDString stored(name ? name : "");
    // Added without looking for one already there: "a.EZE" is stored as "a.EZE.EZE", and stripping
    // one extension gives the user's "a.EZE" back.
    stored += eZetFileExtension;
    QDZFlashFileSystem::SetName(stored.Text());
}

void eZetFlashFileSystem::SetPath(const char* path) {
    QDString stored(path ? path : "");
    stored += eZetFolderExtension;
    QDZFlashFileSystem::SetPath(stored.Text());
}
