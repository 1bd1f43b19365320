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

// The record's flags over the defaults; the defaults when it is missing or
// malformed.
void loadRecord(FinancialFormat& format) {
    format.SetDefaults();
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
        format = stored;
}

// The stored value of choice 0 of a two-choice flag; -1 for the flags shown
// as they are.
int choiceZero(int index) {
    switch (index) {
    case 0:
    case 1:
    case 4: return 1;
    case 3:
    case 5:
    case 6: return 0;
    default: return -1;
    }
}

// Writes the record (the first pass sizes the variable, the second fills
// it); the stream's error, 0 on success.
int storeRecord(const FinancialFormat& format) {
    QDWriteMCSFile file(kRecord, kFolder, MCS_TYPE_MEM);
    writeRecord(file, format);
    file.Realize();
    writeRecord(file, format);
    return file.GetErrorCode();
}

} // namespace

int FinaMapToUIFormat(int index, int stored) {
    const int zero = choiceZero(index);
    if (zero < 0)
        return stored;
    return stored == zero ? 0 : 1;
}

int FinaMapToInternalFormat(int index, int choice) {
    const int zero = choiceZero(index);
    if (zero < 0)
        return choice;
    return choice == 0 ? zero : 1 - zero;
}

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

SystemFinancialFormat::SystemFinancialFormat() { loadRecord(*this); }

SystemFinancialFormat::~SystemFinancialFormat() { Store(); }

SystemFinancialFormat& SystemFinancialFormat::operator=(const FinancialFormat& other) {
    for (int i = 0; i < kFlags; ++i)
        flags[i] = static_cast<unsigned char>(other.GetFlag(i));
    return *this;
}

int SystemFinancialFormat::Store() { return storeRecord(*this); }

int GetFinSETUP_FLAG(int index) {
    FinancialFormat format;
    loadRecord(format);
    return format.GetFlag(index);
}

int SetFinSETUP_FLAG(int index, int value) {
    if (static_cast<unsigned>(index) >= FinancialFormat::kFlags)
        return 1;
    FinancialFormat format;
    loadRecord(format);
    format.SetFlag(index, value);
    return storeRecord(format) == 0 ? 1 : 0;
}

int SetFinSETUP_FLAGDEFAULTS() {
    SystemFinancialFormat format;
    format.SetDefaults();
    return format.Store();
}
