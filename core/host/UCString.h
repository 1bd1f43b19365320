// A name held both as a host string and as bytes: the bytes are made on
// request in the host's 8-bit local encoding and live until the next
// conversion or the object's end.
#pragma once

#include <QByteArray>
#include <QString>

class UCString {
public:
    UCString() = default;
    // The bytes are read as UTF-8; null gives empty text.
    UCString(const char* bytes);
    UCString(unsigned char* bytes);
    UCString(const QString& s) : text(s) {}
    // Copies the text only.
    UCString(const UCString& other) : text(other.text) {}
    UCString& operator=(const UCString& other) {
        text = other.text;
        return *this;
    }

    operator unsigned char*();
    operator const void*();
    const QString& Text() const { return text; }

private:
    QString text;
    QByteArray bytes;
};
