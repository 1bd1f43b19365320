/*
 * Builds a registry file by appending to its end and reads it back by byte offset. Building runs
 * FileOpen, the line makers and FileClose in that order; each append looks the variable up again
 * by fileName, so a name has to be set first. Reading rests on GetLine: SearchCommand looks for
 * control lines with it, GetItemNumName pairs an opening line with its closing line, and
 * GetLineLink counts forward from there. AnalizeLine then cuts one line into three heap fields
 * that the object owns until the next DelMem, and the static scanners advance a caller's cursor
 * through the content field.
 */
#include "apps/shared/registry/Registry.h"

#include <cctype>
#include <cstring>

#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

namespace {

constexpr uint32_t kTextStart = 4;  // after the version word

// 0xFF is kept out of the lead bytes because GetLine takes it for the end of the file's data.
bool isLead(unsigned char c) { return c >= 0x80 && c <= 0xFE; }

size_t textLength(const unsigned char* s) { return s ? std::strlen(reinterpret_cast<const char*>(s)) : 0; }

// Null counts as length 0 and is refused. Eight bytes is the limit because fileName holds nine
// with its NUL.
bool validName(const unsigned char* name) {
    const size_t n = textLength(name);
    return n >= 1 && n <= Registry::kNameMax;
}

// The width of the character at p within a NUL-ended text.
int charWidth(const unsigned char* p) { return isLead(p[0]) && p[1] ? 2 : 1; }

// The name of a control line ("<name>", text from "//" on ignored) into
// name (256 bytes); false for any other line.
bool controlName(const unsigned char* line, unsigned char* name) {
    const unsigned char* open = nullptr;
    // The scan moves by whole characters, so a second byte that happens to equal "<" or "/" is not
    // taken for a mark.
    const unsigned char* p = line;
    for (; *p; p += charWidth(p)) {
        if (p[0] == '/' && p[1] == '/')
            break;
        if (*p == '<') {
            open = p + 1;
            break;
        }
    }
    if (!open)
        return false;
    int n = 0;
    // A missing ">" is accepted: the name then runs to the end of the line or to "//". "<LINK>"
    // gives "LINK" and "</LINK>" gives "/LINK", which is how GetItemNumName recognises a closing
    // line.
    for (p = open; *p && *p != '>' && !(p[0] == '/' && p[1] == '/');) {
        const int w = charWidth(p);
        if (n + w > Registry::kLineMax - 1)
            break;
        std::memcpy(name + n, p, w);
        n += w;
        p += w;
    }
    name[n] = 0;
    return true;
}

// Section names are compared with case, unlike the group and item names that go through
// RegistryNameEquals.
bool sameText(const unsigned char* a, const unsigned char* b) {
    return std::strcmp(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)) == 0;
}

} // namespace

void RegistryCodeName(unsigned short code, unsigned char* name) {
    // 0xE426 becomes E4 26 00, and 0x41 becomes 41 00 00.
    if (code > 0xFF) {
        name[0] = static_cast<unsigned char>(code >> 8);
        name[1] = static_cast<unsigned char>(code);
        name[2] = 0;
    } else {
        name[0] = static_cast<unsigned char>(code);
        name[1] = 0;
        name[2] = 0;
    }
}

bool RegistryNameEquals(const unsigned char* a, const char* b) {
    if (!a || !b)
        return false;
    for (; *a && *b; ++a, ++b)
        if (std::tolower(*a) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    // Both texts must end together, so "Stat" does not match "Stats". Null matches nothing, not
    // even another null.
    return *a == 0 && *b == 0;
}

Registry::Registry() = default;

Registry::Registry(const unsigned char* name) {
    // A refused name leaves fileName empty, and fileData then fails for every call that needs the
    // file.
    if (validName(name))
        std::memcpy(fileName, name, textLength(name) + 1);
}

Registry::~Registry() { DelMem(); }

void Registry::Init() {
    DelMem();
    std::memset(fileName, 0, sizeof fileName);
}

void Registry::DelMem() {
    delete[] group;
    delete[] item;
    delete[] content;
    // Nulling the pointers lets AnalizeLine, Init and the destructor each call this without a
    // double delete.
    group = item = content = nullptr;
}

// ---- building -----------------------------------------------------------------

bool Registry::fileData(const unsigned char** data, uint32_t* size) const {
    unsigned char type = 0;
    unsigned char* d = nullptr;
    uint32_t s = 0;
    if (!fileName[0] || BMCSSearchVariable(kRegistryFileFolder, fileName, &type, nullptr, &d, &s) != 0)
        return false;
    // A variable of the same name but another type does not count as a registry file.
    if (type != 85)
        return false;
    *data = d;
    *size = s;
    return true;
}

bool Registry::FileOpen(const unsigned char* name, const moduleversion* version) {
    // A null name reopens the file under the name the object already holds.
    const unsigned char* use = name ? name : fileName;
    if (!validName(use))
        return false;
    unsigned char chosen[kNameMax + 1] = {};
    std::memcpy(chosen, use, textLength(use));
    unsigned char word[4] = {1, 0, 0, 0};
    if (version)
        std::memcpy(word, version, sizeof word);
    // The result is ignored because there may be no former file to delete.
    BMCSDeleteVariable(kRegistryFileFolder, chosen);
    if (BMCSCreateVariable(kRegistryFileFolder, chosen, 85, sizeof word, word) != 0)
        return false;
    // The name is taken over only once the new variable exists. If creation fails the object keeps
    // its previous name, but a former file under the chosen name is already gone.
    std::memcpy(fileName, chosen, sizeof fileName);
    return true;
}

bool Registry::appendLine(const unsigned char* text, uint32_t length, uint32_t padded) {
    const unsigned char* data = nullptr;
    uint32_t size = 0;
    if (!fileData(&data, &size))
        return false;
    // The buffer starts as zeros, so the bytes from length up to padded go out as NULs. Callers
    // keep padded at 256 or less.
    unsigned char line[kLineMax + 8] = {};
    std::memcpy(line, text, length);
    return BMCSInsertData(kRegistryFileFolder, fileName, size, padded, line) == 0;
}

bool Registry::MakeLineControl(const unsigned char* name, bool close) {
    const size_t n = textLength(name);
    const size_t length = n + 2 + (close ? 1 : 0);
    if (length >= kLineMax)
        return false;
    unsigned char line[kLineMax] = {};
    size_t p = 0;
    line[p++] = '<';
    if (close)
        line[p++] = '/';
    std::memcpy(line + p, name, n);
    p += n;
    line[p++] = '>';
    // At least one NUL always follows the text: "<LINK>" has 6 bytes and takes 8, while a text of
    // 8 bytes takes 12.
    return appendLine(line, static_cast<uint32_t>(length), static_cast<uint32_t>(length + 4 - length % 4));
}

bool Registry::MakeLine(const unsigned char* groupText, const unsigned char* itemText,
                        const unsigned char* contentText) {
    const size_t g = textLength(groupText), i = textLength(itemText), c = textLength(contentText);
    const size_t length = g + 1 + i + 1 + c;
    if (length > 254)
        return false;
    unsigned char line[kLineMax] = {};
    std::memcpy(line, groupText, g);
    line[g] = '\t';
    std::memcpy(line + g + 1, itemText, i);
    line[g + 1 + i] = '\t';
    std::memcpy(line + g + i + 2, contentText, c);
    // This leaves two to five NULs. A line of 38 bytes takes 38 + 5 - 3 = 40, and one of 39 takes
    // 44. GetLine uses up only one of them, so the rest are read back as empty lines.
    return appendLine(line, static_cast<uint32_t>(length), static_cast<uint32_t>(length + 5 - (length + 1) % 4));
}

bool Registry::MakeLineBufferFirst(unsigned char* buffer, const unsigned char* text) {
    const size_t n = textLength(text);
    if (n >= kLineMax)
        return false;
    std::memcpy(buffer, text, n + 1);
    return true;
}

bool Registry::MakeLineBuffer(unsigned char* buffer, const unsigned char* text) {
    const size_t have = textLength(buffer), n = textLength(text);
    // The comma and both texts may fill 255 bytes, which leaves room for the NUL in a 256-byte
    // buffer. On failure the buffer is unchanged.
    if (have + 1 + n > 255)
        return false;
    buffer[have] = ',';
    std::memcpy(buffer + have + 1, text, n + 1);
    return true;
}

bool Registry::FileClose() {
    const unsigned char* data = nullptr;
    uint32_t size = 0;
    if (!fileData(&data, &size))
        return false;
    static const unsigned char kEnd[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    // Nothing may be appended after this: GetLine does not move past 0xFF, so later lines would
    // not be reached from the start.
    return BMCSInsertData(kRegistryFileFolder, fileName, size, sizeof kEnd, kEnd) == 0;
}

// ---- reading ------------------------------------------------------------------

uint32_t Registry::GetLine(unsigned char* out, short max, const unsigned char* data, uint32_t from, uint32_t end) {
    // There is no room for a byte and its NUL, so out is left untouched.
    if (max < 2)
        return from;
    if (from >= end || data[from] == 0xFF) {
        out[0] = 0xFF;
        out[1] = 0;
        return from;
    }
    const int room = max - 1 < kLineMax - 1 ? max - 1 : kLineMax - 1;
    int n = 0;
    uint32_t p = from;
    while (p < end) {
        const unsigned char c = data[p];
        // Just one end byte is used up. After "<LINK>" at offset 4 the result is 11, and the
        // second padding NUL there is read as an empty line ending at 12.
        if (c == 0 || c == 13) {
            ++p;
            break;
        }
        // The mark is not skipped, so the next call finds it and reports the end.
        if (c == 0xFF)
            break;
        // A lead byte directly before a NUL or the data's end counts as one byte, otherwise it
        // would swallow the line's end.
        const int w = isLead(c) && p + 1 < end && data[p + 1] != 0 ? 2 : 1;
        if (n + w <= room) {
            std::memcpy(out + n, data + p, w);
            n += w;
        }
        // Characters that do not fit are dropped but still passed over, so the next line starts in
        // the right place.
        p += w;
    }
    out[n] = 0;
    return p;
}

uint32_t Registry::SearchCommand(unsigned char* name, uint32_t from, short* count) {
    const unsigned char* data = nullptr;
    uint32_t size = 0;
    short lines = 0;
    if (count)
        *count = 0;
    if (!fileData(&data, &size))
        return 0;
    uint32_t p = from ? from : kTextStart;
    unsigned char line[kLineMax];
    while (true) {
        const uint32_t next = GetLine(line, kLineMax, data, p, size);
        if (line[0] == 0xFF)
            return 0;
        // Empty padding lines count too, which keeps these counts in step with GetLineLink.
        ++lines;
        if (controlName(line, name)) {
            if (count)
                *count = lines;
            return next;
        }
        p = next;
    }
}

uint32_t Registry::SearchCommand(unsigned char* name, uint32_t from) { return SearchCommand(name, from, nullptr); }

int Registry::GetItemNumName(const unsigned char* name, uint32_t* first) {
    unsigned char closing[kLineMax + 1];
    const size_t n = textLength(name);
    if (n + 1 >= kLineMax)
        return 0;
    closing[0] = '/';
    std::memcpy(closing + 1, name, n + 1);
    unsigned char found[kLineMax];
    uint32_t p = 0;
    while ((p = SearchCommand(found, p)) != 0) {
        if (!sameText(found, name))
            continue;
        // The offset is set even when the closing line turns out to be missing and the result is
        // 0.
        if (first)
            *first = p;
        int total = 0;
        uint32_t q = p;
        short lines = 0;
        while ((q = SearchCommand(found, q, &lines)) != 0) {
            // Other control lines inside the section add their lines as well. For a file with one
            // 38-byte definition the total is 4: padding, definition, padding and "</LINK>".
            total += lines;
            if (sameText(found, closing))
                return total;
        }
        return 0;
    }
    return 0;
}

int Registry::GetItemNumLINK() { return GetItemNumName(reinterpret_cast<const unsigned char*>("LINK"), nullptr); }

bool Registry::GetLineLink(unsigned char* out, short max, int k) {
    if (k < 1)
        return true;
    uint32_t first = 0;
    const int n = GetItemNumName(reinterpret_cast<const unsigned char*>("LINK"), &first);
    if (k > n)
        return false;
    const unsigned char* data = nullptr;
    uint32_t size = 0;
    if (!fileData(&data, &size))
        return false;
    uint32_t p = first;
    // Each pass overwrites out, so the k-th line is what remains. With k equal to n that is the
    // closing line.
    for (int i = 1; i <= k; ++i) {
        p = GetLine(out, max, data, p, size);
        if (out[0] == 0xFF)
            return false;
    }
    return true;
}

unsigned char* Registry::copyField(const unsigned char* from, uint32_t length) {
    auto* field = new unsigned char[length + 1];
    std::memcpy(field, from, length);
    field[length] = 0;
    return field;
}

const unsigned char* Registry::AnalizeLine(const unsigned char* line) {
    // The old fields are freed first, so line must not point into them.
    DelMem();
    unsigned char* fields[3] = {nullptr, nullptr, nullptr};
    const unsigned char* p = line;
    bool ended = false;
    for (int f = 0; f < 3; ++f) {
        unsigned char text[kLineMax];
        uint32_t n = 0;
        if (!ended) {
            while (*p == ' ')
                ++p;
            while (*p && *p != 0xFF && *p != '\t') {
                // A comment ends the whole line: the current field keeps what came before it and
                // the later fields become empty.
                if (p[0] == '/' && p[1] == '/') {
                    ended = true;
                    break;
                }
                const int w = charWidth(p);
                if (n + w <= 255) {
                    std::memcpy(text + n, p, w);
                    n += static_cast<uint32_t>(w);
                }
                p += w;
            }
            if (*p == '\t')
                ++p;
            else
                ended = true;
        }
        // Every field gets its own text, empty if need be, so callers may read group[0] without a
        // null check.
        fields[f] = copyField(text, n);
    }
    group = fields[0];
    item = fields[1];
    content = fields[2];
    while (*p && *p != 0xFF)
        ++p;
    return *p ? p : p + 1;
}

bool Registry::SetFileName(const unsigned char* name) {
    // A refused name leaves the previous one in place. Whether the file exists is not checked
    // here.
    if (!validName(name))
        return false;
    std::memset(fileName, 0, sizeof fileName);
    std::memcpy(fileName, name, textLength(name));
    return true;
}

bool Registry::GetVersion(moduleversion* version) {
    *version = moduleversion();
    const unsigned char* data = nullptr;
    uint32_t size = 0;
    if (!fileData(&data, &size) || size < 2)
        return false;
    version->major = data[0];
    version->minor = data[1];
    return true;
}

bool Registry::CheckFile() {
    const unsigned char* data = nullptr;
    uint32_t size = 0;
    return fileData(&data, &size);
}

// ---- content scanners -------------------------------------------------------------

int Registry::GetICode(unsigned short* code, const unsigned char** cursor, bool read) {
    // A reference to the caller's pointer, so each step forward is seen by the caller.
    const unsigned char*& p = *cursor;
    if (!read) {
        if (!*p) {
            *code = 0;
            return 2;
        }
        // For "\xE4\x26~\xE4\x2B" the first call gives 0xE426 and answers 1, and the second gives
        // 0xE42B.
        if (charWidth(p) == 2) {
            *code = static_cast<unsigned short>(p[0] << 8 | p[1]);
            p += 2;
        } else {
            *code = *p++;
        }
        if (*code == '"')
            return 4;
        if (*code == '(')
            return 5;
    }
    switch (*p) {
    case ',':
        ++p;
        return 0;
    case '~':
        ++p;
        return 1;
    case 0:
        return 2;
    default:
        return 3;
    }
}

bool Registry::GetStringCode(const unsigned char** cursor, unsigned char* folder, unsigned char* name) {
    // The caller's cursor moves only when both parts were read in full. system\STATSYS" gives
    // "system" and "STATSYS".
    const unsigned char* p = *cursor;
    unsigned char* parts[2] = {folder, name};
    const unsigned char ends[2] = {'\\', '"'};
    for (int i = 0; i < 2; ++i) {
        int n = 0;
        while (*p && *p != ends[i]) {
            const int w = charWidth(p);
            if (n + w > kNameMax)
                return false;
            std::memcpy(parts[i] + n, p, w);
            n += w;
            p += w;
        }
        parts[i][n] = 0;
        if (*p != ends[i] || n == 0)
            return false;
        ++p;
    }
    *cursor = p;
    return true;
}

bool Registry::GetTokubetuCode(const unsigned char** cursor, unsigned char* word, int max) {
    const unsigned char* p = *cursor;
    int n = 0;
    // Unlike the parts of a file entry, the word may be empty. The cursor again stays put on
    // failure.
    while (*p && *p != ')') {
        const int w = charWidth(p);
        if (n + w > max - 1)
            return false;
        std::memcpy(word + n, p, w);
        n += w;
        p += w;
    }
    word[n] = 0;
    if (*p != ')')
        return false;
    *cursor = p + 1;
    return true;
}
