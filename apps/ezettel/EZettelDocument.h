// The worksheet of the interactive-document application: an ordered list of
// rows (math, text, strip and hot-link rows, which are the eZettel window's
// child windows), the worksheet's file name, its set-up flags and, when
// stored, its variable folder. The stored form is one object of the object
// stream: the document's type and version, its hot links, then (LZ
// compressed where the store allows) the rows, then the folder "eZet".
#pragma once

#include <cstdint>

#include "apps/ezettel/eZetSetupFlags.h"
#include "core/QDString.h"
#include "core/streams/QDDocument.h"
#include "toolkit/widgets/QDList.h"

class CLinearMathObject;
class EZettelContainer;
class EZettelModuleWindow;
class KitThing;
class MathWindowQD;

class EZettelDocument : public QDDocument {
public:
    static constexpr int kType = 201;
    static constexpr int kVersion = 20;
    static constexpr int kMaxRows = 1000;
    // Free memory a row needs while it is read.
    static constexpr uint32_t kRowMemory = 7168;
    // Free memory a row copied or pasted needs.
    static constexpr int kPasteMemory = 22528;
    enum : unsigned char { KindMath = 'R', KindText = '[', KindStrip = '\\', KindHotLink = ']' };
    enum : unsigned short { MathRowMathId = 2201, TextRowMathId = 2202 };

    EZettelDocument();
    ~EZettelDocument() override;

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    int DocType() override { return kType; }
    int Version() override { return kVersion; }
    void AboutToWrite() override;

    // The kind byte and the row's record.
    void WriteThing(QDWriteFile& file, KitThing* row);
    // The strip record without its kind byte.
    void WriteContainer(QDWriteFile& file, EZettelContainer* strip);
    // A strip read from its record, or null (the row fails).
    EZettelContainer* ReadContainer(QDReadFile& file);

    void Append(KitThing* row);
    // After the row; a null after puts it at the head.
    void InsertAfter(KitThing* after, KitThing* row);
    // Before the row; a null before appends.
    void InsertBefore(KitThing* before, KitThing* row);
    // The row takes old's place; a null or absent old appends it.
    void Replace(KitThing* old, KitThing* row);
    // The new count.
    int Remove(KitThing* row);
    // Empties the list; the rows stay.
    void Clear();
    // Empties the list, deleting the rows when the document owns them.
    void Destroy();
    int RowCount() const { return rowCount; }
    KitThing* Row(int i) const { return static_cast<KitThing*>(rows[i]); }
    const QDList& Rows() const { return rows; }
    QDList& RowList() { return rows; }

    // The row's math window for a row of the four kinds, else null.
    static MathWindowQD* GetMathWindow(KitThing* row);
    // The thing when it is a row of the four kinds, else null.
    static KitThing* GetDocumentObject(KitThing* thing);
    static bool IsRow(KitThing* thing);

    // ---- copies, pastes and renderings (EZettelPaste.cpp) ----------------------
    // A copy of the row (a strip copies as a text row with its caption), or
    // null when memory is short or it cannot be made. With unselect the
    // copy has nothing selected and no messages queued for it.
    static KitThing* CloneDocumentObject(KitThing* row, bool unselect, int memory);
    // A new worksheet owning copies of the rows first..last (null: the
    // ends); with selectionOnly only the rows with a selection, each with
    // the selected part. Null when a copy cannot be made.
    EZettelDocument* Copy(KitThing* first, KitThing* last, bool selectionOnly);
    // New rows in the window after the row (null: at the head), each a copy;
    // false when the row limit or memory stopped the paste (the rows pasted
    // so far stay). Text and math become text rows, one per line or
    // paragraph; a math paste answers false only when a row was refused.
    bool Paste(EZettelDocument* source, EZettelModuleWindow* window, KitThing* after);
    bool Paste(QDString& text, EZettelModuleWindow* window, KitThing* after);
    bool Paste(CLinearMathObject& object, EZettelModuleWindow* window, KitThing* after);
    // The rows' linear texts joined by "\n", appended to text.
    void AsString(QDString& text);
    // The first row's content; object is unchanged without one.
    void AsMathInput(CLinearMathObject& object);
    // The non-empty rows' contents joined by carriage returns, unwrapped.
    void AsMultilineMathInput(CLinearMathObject& object);

    // The flags become the document's and the calculator's; the status.
    int SetSystemFlags(const eZetSetupFlags& flags);
    const eZetSetupFlags& SystemFlags() const { return setupFlags; }

    const QDString& GetFileName() const { return fileName; }
    const QDString& GetPathName() const { return folderName; }
    void SetFileName(const QDString& name) { fileName = name; }
    void SetPathName(const QDString& folder) { folderName = folder; }

    // The frame's worksheet window (its top window, else its other one),
    // which shows the progress of a long read or write; null without one.
    static EZettelModuleWindow* GetEZettelWindow();

    // Older data met while reading, and whether the user has been told.
    static bool OldBetaFile();
    static void OldBetaFile(bool on);
    static bool OldBetaFileWasDisplayed();
    static void OldBetaFileWasDisplayed(bool on);

    unsigned char platform = 1;
    unsigned char reserved = 0;
    unsigned char ownsRows = 0;
    unsigned char progressFlag = 1;
    unsigned char unknownStrip = 0;
    // Set by the window before a save: both passes fill one bar.
    uint16_t progressTotal = 0;
    uint16_t progressCounter = 0;

private:
    KitThing* readRow(QDReadFile& file, unsigned char kind, unsigned short version);

    QDList rows;
    uint16_t rowCount = 0;
    QDString fileName;
    QDString folderName;
    eZetSetupFlags setupFlags;
};

// The first paragraph of a multi-line object, without the carriage return
// that ends it; rest keeps what follows (empty when nothing does). Any other
// object is one paragraph.
CLinearMathObject PopParagraph(CLinearMathObject& rest);
