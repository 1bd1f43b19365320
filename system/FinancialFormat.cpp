#include "system/FinancialFormat.h"

#include "core/storage/MCSStore.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"

namespace {

constexpr unsigned char kFinancialDefaults[FinancialFormat::kFlags] = {0, 0, 2, 0, 1, 0, 0, 0, 1};
constexpr char kRecord[] = "FinaForm";
constexpr char kFolder[] = "system";

QDMEMFileHeader recordHeader() { return QDMEMFileHeader("Financial", "Format", 1, 0); }

void writeRecord(QDWriteFile& file, const FinancialFormat& format) {
    QDMEMFileHeader header = recordHeader();
    header.Write(file);
    format.Write(file);
}

} // namespace

void FinancialFormat::SetDefaults() {
    for (int i = 0; i < kFlags; ++i)
        flags[i] = kFinancialDefaults[i];
}

int FinancialFormat::GetFlag(int index) const {
    return static_cast<unsigned>(index) < kFlags ? flags[index] : -1;
}

void FinancialFormat::SetFlag(int index, int value) {
    if (static_cast<unsigned>(index) < kFlags)
        flags[index] = static_cast<unsigned char>(value);
}

void FinancialFormat::Read(QDReadFile& file) {
    const int count = file.ReadByte();
    for (int i = 0; i < count && i < kFlags; ++i) {
        const signed char b = file.ReadByte();
        if (!file.IsNotError())
            return;
        flags[i] = static_cast<unsigned char>(b);
    }
}

void FinancialFormat::Write(QDWriteFile& file) const {
    file.WriteByte(kFlags);
    for (unsigned char f : flags)
        file.WriteByte(static_cast<int>(f));
}

SystemFinancialFormat::SystemFinancialFormat() {
    QDReadMCSFile file(kRecord, kFolder, MCS_TYPE_MEM);
    QDMEMFileHeader header = recordHeader();
    header.Read(file);
    if (!file.IsNotError())
        return;
    // A record cut short is malformed as a whole: the flags read before the
    // cut are not mixed with the defaults.
    FinancialFormat stored;
    stored.Read(file);
    if (file.IsNotError())
        *this = stored;
}

SystemFinancialFormat::~SystemFinancialFormat() { Store(); }

SystemFinancialFormat& SystemFinancialFormat::operator=(const FinancialFormat& other) {
    for (int i = 0; i < kFlags; ++i)
        flags[i] = static_cast<unsigned char>(other.GetFlag(i));
    return *this;
}

int SystemFinancialFormat::Store() {
    QDWriteMCSFile file(kRecord, kFolder, MCS_TYPE_MEM);
    writeRecord(file, *this);
    file.Realize();
    writeRecord(file, *this);
    return file.GetErrorCode();
}

int GetFinSETUP_FLAG(int index) {
    SystemFinancialFormat format;
    return format.GetFlag(index);
}

int SetFinSETUP_FLAG(int index, int value) {
    SystemFinancialFormat format;
    format.SetFlag(index, value);
    return 1;
}

int SetFinSETUP_FLAGDEFAULTS() {
    SystemFinancialFormat format;
    format.SetDefaults();
    return format.Store();
}
