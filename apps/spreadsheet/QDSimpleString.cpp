/*
 * Keeps one owned buffer that is null for the empty text, a form that Init, Take and Read all
 * restore before they return.
 */
#include "apps/spreadsheet/QDSimpleString.h"

#include <cstring>

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

QDSimpleString& QDSimpleString::operator=(const QDSimpleString& other) {
    if (this != &other) Init(other.text);
    return *this;
}

QDSimpleString& QDSimpleString::operator=(const char* s) {
    Init(s);
    return *this;
}

void QDSimpleString::Init(const char* s) {
    if (s == text) return;
    // The copy is made before Clear frees the old buffer, so s may point into this object's own
    // text.
    char* copy = nullptr;
    if (s && *s) {
        const size_t n = std::strlen(s);
        copy = new char[n + 1];
        std::memcpy(copy, s, n + 1);
    }
    Clear();
    text = copy;
}

void QDSimpleString::Clear() {
    delete[] text;
    text = nullptr;
}

void QDSimpleString::Take(char* buffer) {
    Clear();
    if (buffer && !*buffer) {
        delete[] buffer;
        buffer = nullptr;
    }
    text = buffer;
}

void QDSimpleString::Write(QDWriteFile& file) const {
    const int n = text ? static_cast<int>(std::strlen(text)) : 0;
    file.WriteInt(n);
    if (n) file.WriteBytes(text, n);
}

void QDSimpleString::Read(QDReadFile& file) {
    Clear();
    const int n = file.ReadInt();
    if (n > kMaxStoredLength) {
        file.SetErrorCode(QDFile::ErrBadLength);
        return;
    }
    if (n <= 0 || file.ErrorFlag()) return;
    // The length is checked against what the file still holds before memory is taken for it.
    if (!file.EnoughLeft(n)) {
        file.SetErrorCode(QDFile::ErrBadLength);
        return;
    }
    char* buffer = new char[n + 1];
    file.ReadBytes(buffer, n);
    buffer[n] = 0;
    // A failed read frees the partial buffer and leaves the text empty.
    if (file.ErrorFlag()) {
        delete[] buffer;
        return;
    }
    Take(buffer);
}
