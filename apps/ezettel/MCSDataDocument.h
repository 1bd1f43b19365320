// The documents of strips whose application keeps its data in main
// memory: their whole content is one main-memory reference. Writing one
// writes the referenced variable's bytes; reading one makes the variable
// again; LoadToMCS and SaveFromMCS move the data between the reference and
// the application. Variants keep a "system" snapshot, notes and strip help
// as text, or an application document read whole from an older worksheet.
#pragma once

#include "apps/ezettel/QDMCSReference.h"
#include "core/streams/QDDocument.h"

class QDList;

class MCSDataDocument : public QDDocument {
public:
    static constexpr int kSystemDocType = 202;
    static constexpr int kVersion = 20;

    MCSDataDocument() = default;

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    int DocType() override { return kSystemDocType; }
    int Version() override { return kVersion; }

    // Error numbers, 0 for success.
    int LoadToMCS();
    int SaveFromMCS();
    // The reference's record alone.
    void MCSDataRead(QDReadFile& file);
    void MCSDataWrite(QDWriteFile& file);

    QDMCSReference* Reference() const { return data.Reference(); }
    QDMCSData data;

protected:
    // The document's part, then the reference's record under the
    // document's version; refresh says where the stream's back end finds
    // its data again (main memory changes while references read).
    void readAsVersion(QDReadFile& file, bool refreshFirst);
};

// A snapshot of the whole "system" folder.
class MCSSysDocument : public MCSDataDocument {
public:
    MCSSysDocument();
};

// Main's history and its snapshot.
class RUNCASDocument : public MCSDataDocument {
public:
    static constexpr int kDocType = 223;

    RUNCASDocument();
    void Read(QDReadFile& file) override;
    int DocType() override { return kDocType; }
};

class MCSRefDocument : public MCSDataDocument {
public:
    MCSRefDocument(unsigned char dataType, int moduleType);
    int DocType() override;
};

class MCSRefAndSysDocument : public MCSDataDocument {
public:
    // Stored versions from this one on carry the with-system byte.
    static constexpr unsigned short kFlagVersion = 5;

    MCSRefAndSysDocument(unsigned char dataType, int moduleType, bool withSystem);
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    int DocType() override;

    bool WithSystem() const { return withSystem != 0; }

    unsigned char withSystem;
    unsigned char flagVersion = kFlagVersion;
};

// Notes: one math object in a variable of type 6 (older worksheets kept
// text of type 71, converted when the strip first opens).
class MCSNotesDocument : public MCSRefDocument {
public:
    static constexpr int kModuleType = 237;
    static constexpr unsigned char kNotesType = 6;
    static constexpr unsigned char kOldNotesType = 71;
    // Old notes are cut to this many bytes of text.
    static constexpr int kMaxOldText = 8192;

    explicit MCSNotesDocument(unsigned char dataType = kNotesType, int moduleType = kModuleType);

    // True when an old notes variable was converted.
    bool ConvertOldFormat();
    // Stores the text as the notes; true when it was written. freeText:
    // the buffer (new[]) is the document's to free.
    bool StoreData(char* text, bool freeText);
};

// A strip's help text: stored without type code, the strip record writes
// it directly.
class MCSHelpTextDocument : public MCSNotesDocument {
public:
    static constexpr int kModuleType = 240;

    MCSHelpTextDocument();
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
};

// An application's variable, or, for a spreadsheet of an older worksheet,
// the application document itself until the strip first opens.
class MCSWrapperDocument : public MCSRefDocument {
public:
    MCSWrapperDocument(unsigned char dataType, int moduleType, QDDocument* inner = nullptr);
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    int DocType() override;

    QDDocument* Inner() const { return inner.Get(); }
    // The window has taken the document: from now on the data lives in
    // main memory under the reference.
    void ReleaseInner() { inner.SetObject(nullptr); }

    PQDDocument inner;
};

// The names of the folder's variables (8 bytes each) appended to names as
// new QDStrings; their number (0 for a missing folder).
int GetVariableList(unsigned char* folder, QDList& names);
// Moves every variable of one folder into the other, replacing those of
// the same name; an error number.
int ClibMoveAllVariables(const unsigned char* from, const unsigned char* to);
// True when "system" has no variable of that name.
bool VarNotExist(const unsigned char* name);
