/*
 * Writes and checks a fixed header: two size bytes, two version bytes, a 12-byte and an 8-byte
 * name field and two type bytes, 2 + 2 + 12 + 8 + 2 = 26. Read goes through the same order and
 * stops at an error or a name that differs, so members taken over before that point keep their new
 * values.
 */
#include "core/streams/QDMEMFileHeader.h"

#include <cstring>

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

constexpr int kHeaderNameError = 51;

// Cuts a name longer than limit bytes to characters characters.
void memHeaderCut(QDString& name, int limit, int characters) {
    // The limit counts bytes, the cut counts characters: a 12-byte application name stays whole, a
    // 13-byte one of single-byte characters becomes 11.
    if (name.ByteLength() <= limit)
        return;
    const char* end = QDString::GetIteratorFromCharOffset(name.Text(), characters);
    name = name.Left(end);
}

void memHeaderWriteField(QDWriteFile& file, const QDString& name, int field) {
    // Zeroed and sized for the longer field, so a shorter name is padded. The copy relies on Write
    // having checked the length.
    char bytes[QDMEMFileHeader::kApplicationField] = {};
    std::memcpy(bytes, name.Text(), static_cast<size_t>(name.ByteLength()));
    file.WriteBytes(bytes, field);
}

// The field's bytes up to the first zero byte.
QDString memHeaderReadField(QDReadFile& file, int field) {
    // One byte more than the longer field, since a name that fills all 12 has no zero of its own.
    char bytes[QDMEMFileHeader::kApplicationField + 1] = {};
    file.ReadBytes(bytes, field);
    bytes[field] = 0;
    return QDString(bytes);
}

} // namespace

QDMEMFileHeader::QDMEMFileHeader(const char* app, const char* k, char type1, char type2)
    : application(app ? app : ""), kind(k ? k : ""), type{type1, type2} {
    Init();
}

void QDMEMFileHeader::Init() {
    version[0] = 1;
    version[1] = 0;
    memHeaderCut(application, kApplicationField, kApplicationField - 1);
    memHeaderCut(kind, kKindField, kKindField - 1);
}

void QDMEMFileHeader::Write(QDWriteFile& file) {
    // Init cuts by characters and the names are public, so either can still be too long in bytes
    // here.
    if (application.ByteLength() > kApplicationField || kind.ByteLength() > kKindField)
        file.SetErrorCode(QDFile::ErrUnknownType);
    if (!file.IsNotError())
        return;
    file.WriteByte(kApplicationField);
    file.WriteByte(kKindField);
    file.WriteByte(version[0]);
    file.WriteByte(version[1]);
    memHeaderWriteField(file, application, kApplicationField);
    memHeaderWriteField(file, kind, kKindField);
    file.WriteByte(type[0]);
    file.WriteByte(type[1]);
}

void QDMEMFileHeader::Read(QDReadFile& file) {
    const unsigned char applicationSize = static_cast<unsigned char>(file.ReadByte());
    const unsigned char kindSize = static_cast<unsigned char>(file.ReadByte());
    if (applicationSize > kApplicationField || kindSize > kKindField)
        file.SetErrorFlag(QDFile::ErrUnknownType);
    if (!file.IsNotError())
        return;
    version[0] = static_cast<unsigned char>(file.ReadByte());
    version[1] = static_cast<unsigned char>(file.ReadByte());
    const QDString readApplication = memHeaderReadField(file, kApplicationField);
    if (!file.IsNotError())
        return;
    // With checkNames off, the stored name replaces the held one.
    if (checkNames && readApplication != application) {
        file.SetErrorCode(kHeaderNameError);
        return;
    }
    application = readApplication;
    const QDString readKind = memHeaderReadField(file, kKindField);
    if (!file.IsNotError())
        return;
    if (checkNames && readKind != kind) {
        if (file.IsNotError())
            file.SetErrorCode(kHeaderNameError);
        return;
    }
    kind = readKind;
    type[0] = file.ReadByte();
    type[1] = file.ReadByte();
}
