// A strip keeps its application's data as one main-memory variable of its
// own in folder "@REV2", under a generated six-letter name, for as long as
// the strip lives; the worksheet file carries the variable's bytes. A
// reference owns that variable: it names it, makes it from the file,
// writes it back, asks the application to store into it and deletes it
// when its last holder lets go. A system reference keeps the whole
// "system" folder packed in its variable; an include-system reference
// keeps an application variable and such a snapshot together.
#pragma once

#include <cstdint>
#include <vector>

#include "core/QDString.h"

class QDReadFile;
class QDWriteFile;

class QDMCSReference {
public:
    static constexpr const char* kFolder = "@REV2";
    static constexpr unsigned char kPackedSystemType = 'S';
    static constexpr unsigned char kSnapshotType = 'N';
    // Errors answered by the references themselves.
    enum : int { ErrTooSmall = 16, ErrSizeChanged = 19, ErrWrongType = 51 };
    // Shown when a strip's variable has gone before the worksheet is
    // written: "Not Found".
    static constexpr int kGoneMessage = 370;

    QDMCSReference(unsigned char dataType, unsigned short moduleType);
    QDMCSReference(const QDMCSReference&) = delete;
    QDMCSReference& operator=(const QDMCSReference&) = delete;
    virtual ~QDMCSReference();

    // Message 45 to the frame's window of this reference's application.
    virtual void ForceModuleStore();
    // Before the strip opens; an error number.
    virtual int LoadToSystem();
    // After the application stored its data; an error number.
    virtual int SaveFromSystem();
    virtual void Read(QDReadFile& file);
    virtual void Write(QDWriteFile& file);
    virtual void UtlConvert(int format);

    void GenerateUniqueID();
    // One group of three letters from one draw of the CAS's generator.
    static QDString UniqueID3();
    void initialize();
    // Deletes the variable when there is one.
    void cleanup();
    // The variable's size (also kept; 0 without it).
    uint32_t GetSize();
    bool Exists();
    // The size, with the data's address (null without the variable).
    uint32_t Recall(unsigned char** data);

    const QDString& ItemName() const { return itemName; }
    const QDString& FolderName() const { return folderName; }
    uint32_t Size() const { return size; }
    unsigned char DataType() const { return dataType; }
    void SetDataType(unsigned char type) { dataType = type; }
    unsigned short ModuleType() const { return moduleType; }
    bool OldFormat() const { return oldFormat != 0; }

    QDString itemName;
    QDString folderName;
    uint32_t size = 0;
    uint16_t referenceCount = 0;
    unsigned short moduleType;
    unsigned char dataType;
    unsigned char minimumSize = 0;
    unsigned char oldFormat = 0;

protected:
    // The variable's bytes in device order as last read or written: the
    // worksheet keeps them when the variable has gone.
    std::vector<unsigned char> lastStored;
    unsigned char lastStoredType = 0;
    unsigned char lastStoredFlag = 0;

private:
    void writeRecord(QDWriteFile& file, uint32_t n, unsigned char type, unsigned char flag,
                     const unsigned char* bytes);
};

class QDMCSSystemReference : public QDMCSReference {
public:
    QDMCSSystemReference();

    int LoadToSystem() override;
    int SaveFromSystem() override;
    void Read(QDReadFile& file) override;
};

class QDMCSIncludeSystemReference : public QDMCSReference {
public:
    QDMCSIncludeSystemReference(unsigned char dataType, unsigned short moduleType);

    int LoadToSystem() override;
    int SaveFromSystem() override;
    void Read(QDReadFile& file) override;
    void Write(QDWriteFile& file) override;
    void UtlConvert(int format) override;

    // Reads and writes the application part alone.
    void ReadOwn(QDReadFile& file) { QDMCSReference::Read(file); }
    void WriteOwn(QDWriteFile& file) { QDMCSReference::Write(file); }

    QDMCSSystemReference system;
};

// Main's history with its system snapshot.
class QDMCSRunCasReference : public QDMCSIncludeSystemReference {
public:
    QDMCSRunCasReference() : QDMCSIncludeSystemReference(6, 203) {}
};

// Holds at most one reference, shared with other holders by its count.
class QDMCSData {
public:
    QDMCSData() = default;
    QDMCSData(const QDMCSData&) = delete;
    virtual ~QDMCSData();

    virtual void Read(QDReadFile& file);
    virtual void Write(QDWriteFile& file);

    void AddReference(QDMCSReference* reference);
    void FreeReference();
    QDMCSData& operator=(const QDMCSData& other);
    QDMCSReference* Reference() const { return reference; }

private:
    QDMCSReference* reference = nullptr;
};

// Gives "system" every variable a snapshot lacks, with its default, and
// keeps the snapshot's own; true when something was missing.
bool PatchMissingSystemData();
