// The nine financial set-up flags and their system copy, the record
// "FinaForm" of main-memory folder "system" (a main-memory file header,
// the count 9 and the nine flag bytes).
#pragma once

class QDReadFile;
class QDWriteFile;

class FinancialFormat {
public:
    static constexpr int kFlags = 9;

    FinancialFormat() { SetDefaults(); }
    void SetDefaults();
    // The flag at 0-8; -1 for another index.
    int GetFlag(int index) const;
    // Stores the low byte at 0-8; other indexes are ignored.
    void SetFlag(int index, int value);
    // The count byte, then up to nine flags while the file has no error.
    void Read(QDReadFile& file);
    void Write(QDWriteFile& file) const;

protected:
    unsigned char flags[kFlags];
};

// Loads the record when made (the defaults when it is missing or malformed)
// and writes it back when destroyed.
class SystemFinancialFormat : public FinancialFormat {
public:
    SystemFinancialFormat();
    ~SystemFinancialFormat();
    SystemFinancialFormat(const SystemFinancialFormat&) = delete;
    SystemFinancialFormat& operator=(const SystemFinancialFormat&) = delete;
    SystemFinancialFormat& operator=(const FinancialFormat& other);
    // Writes the record now; the stream's error (0 success).
    int Store();
};

// The choice the format dialog shows for a stored flag value, and the stored
// value of a choice: flags 2, 7 and 8 as they are; each other flag has two
// choices, choice 0 standing for the stored value s (1 for flags 0, 1 and
// 4, else 0) and choice 1 for the other value.
int FinaMapToUIFormat(int index, int stored);
int FinaMapToInternalFormat(int index, int choice);

// The flag (0-255), or -1 for an index outside 0-8. Reads the record only.
int GetFinSETUP_FLAG(int index);
// Stores the flag; answers 1, or 0 when the record could not be written (a
// setting that did not reach main memory is reported). An index outside
// 0-8 changes nothing.
int SetFinSETUP_FLAG(int index, int value);
// Resets the record to the defaults; the main-memory error (0 success).
int SetFinSETUP_FLAGDEFAULTS();
