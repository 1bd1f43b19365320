/*
 * Keeps the rows of a worksheet in order and turns them to and from a stored stream. Write puts
 * out a header, the row count, each row behind a byte naming its kind, and a zero byte that ends
 * the rows; Read takes these in the same order and hands each kind to readRow, with strips going
 * on to ReadContainer. The number from VersionRead decides which fields are expected, so a change
 * to a writing method needs its match on the reading side. The list and rowCount change together,
 * and ownsRows decides whether Destroy deletes the rows or only lets go of them.
 */
#include "apps/ezettel/EZettelDocument.h"

#include <string>


#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/MCSDataDocument.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/ezettel/MCSVariable.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/LinkableMathWindow.h"
#include "core/storage/SystemHeap.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/windows/AbstractMathWindowQD.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace {

// These two flags belong to the program, not to one document; the static accessors below share
// them among all worksheets.
bool gOldBetaFile = false;
bool gOldBetaFileWasDisplayed = false;

// Versions at which the stored form changed.
constexpr unsigned short kWithStripStringOnly = 1;
// From this version a byte says whether a strip's document follows. In versions below it the
// document comes without that byte.
constexpr unsigned short kWithStripDocumentByte = 3;
constexpr unsigned short kWithEvalMode = 4;
constexpr unsigned short kWithRowCount = 5;
constexpr unsigned short kWithFlags = 6;
constexpr unsigned short kWithFolder = 7;
constexpr unsigned short kWithNames = 8;
constexpr unsigned short kWithEndByte = 9;
constexpr unsigned short kWithCompression = 10;
// Versions 8 to 11 store a strip's help as a plain string; from 12 on it is a help document of its
// own.
constexpr unsigned short kWithHelpDocument = 12;
constexpr unsigned short kWithNewFlags = 13;
constexpr short kHotLinkObjectVersion = 3;
constexpr short kMathLimit = 30720;

// Rows are laid out by the window after reading; until then they stand
// in the first row's place.
const KitRect kReadRect(6, 0, 312, 12);

} // namespace

bool EZettelDocument::OldBetaFile() { return gOldBetaFile; }
void EZettelDocument::OldBetaFile(bool on) { gOldBetaFile = on; }
bool EZettelDocument::OldBetaFileWasDisplayed() { return gOldBetaFileWasDisplayed; }
void EZettelDocument::OldBetaFileWasDisplayed(bool on) { gOldBetaFileWasDisplayed = on; }

// Looks at the frame's top window first and then at the other one, and gives null when neither is
// a worksheet window. The module type test is what makes the static_cast valid. Callers must
// expect null, since documents can be read or written with no worksheet showing.
EZettelModuleWindow* EZettelDocument::GetEZettelWindow() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return nullptr;
    QDModuleWindow* top = frame->TopWindow();
    if (top && top->ModuleType() == EZettelModuleWindow::kModuleType) return static_cast<EZettelModuleWindow*>(top);
    QDModuleWindow* other = frame->OtherWindow(top);
    if (other && other->ModuleType() == EZettelModuleWindow::kModuleType)
        return static_cast<EZettelModuleWindow*>(other);
    return nullptr;
}

EZettelDocument::EZettelDocument() = default;

EZettelDocument::~EZettelDocument() { Destroy(); }

// Accepts null and answers false for it, so the lookups below can pass on whatever they were
// given.
bool EZettelDocument::IsRow(KitThing* thing) {
    if (!thing) return false;
    switch (thing->type) {
    case KindMath:
    case KindText:
    case KindStrip:
    case KindHotLink:
        return true;
    default:
        return false;
    }
}

KitThing* EZettelDocument::GetDocumentObject(KitThing* thing) { return IsRow(thing) ? thing : nullptr; }

MathWindowQD* EZettelDocument::GetMathWindow(KitThing* row) {
    if (!IsRow(row)) return nullptr;
    // The kind alone doesn't prove the class, so the cast is checked and a row that isn't an
    // AbstractMathWindowQD gives null.
    auto* holder = dynamic_cast<AbstractMathWindowQD*>(row);
    return holder ? holder->GetMathWindow() : nullptr;
}

void EZettelDocument::Append(KitThing* row) {
    if (!row) return;
    rows.Append(row);
    ++rowCount;
}

// When the given neighbour is null or not in the list, the row is still taken in, here through the
// list's plain Insert and in InsertBefore through Append. The count therefore goes up in both
// branches.
void EZettelDocument::InsertAfter(KitThing* after, KitThing* row) {
    if (!row) return;
    if (after && rows.Contains(after))
        rows.InsertAfter(static_cast<void*>(after), row);
    else
        rows.Insert(row);
    ++rowCount;
}

void EZettelDocument::InsertBefore(KitThing* before, KitThing* row) {
    if (!row) return;
    if (before && rows.Contains(before))
        rows.InsertBefore(before, row);
    else
        rows.Append(row);
    ++rowCount;
}

void EZettelDocument::Replace(KitThing* old, KitThing* row) {
    if (!row) return;
    // A successful swap leaves rowCount alone because the number of rows is the same. If the old
    // row isn't found, the new one is appended and counted there.
    if (old && rows.Replace(old, row)) return;
    Append(row);
}

// Gives the number of rows left. A row that isn't in the list changes nothing, and the row object
// isn't deleted here.
int EZettelDocument::Remove(KitThing* row) {
    if (rows.Contains(row)) {
        rows.Remove(row);
        if (rowCount > 0) --rowCount;
    }
    return rowCount;
}

// Forgets the rows without deleting them, for use when something else owns them.
void EZettelDocument::Clear() {
    rows.Clear();
    rowCount = 0;
}

void EZettelDocument::Destroy() {
    // Each Get takes a row off the list, so the loop ends with null once the list is empty. When
    // ownsRows is 0 the rows belong to someone else, and deleting them here would free them twice.
    if (ownsRows)
        while (auto* row = static_cast<KitThing*>(rows.Get())) delete row;
    Clear();
}

int EZettelDocument::SetSystemFlags(const eZetSetupFlags& flags) {
    // The document keeps the new flags whatever WriteToMCS returns; the result only tells the
    // caller how the storing went.
    setupFlags = flags;
    return setupFlags.WriteToMCS();
}

void EZettelDocument::AboutToWrite() { UpdateHotLinks(); }

void EZettelDocument::WriteThing(QDWriteFile& file, KitThing* row) {
    // The kind goes out first because Read needs it to choose the case in readRow. Zero is
    // reserved for the end of the rows, so no row kind may have that value.
    file.WriteByte(static_cast<int>(row->type));
    switch (row->type) {
    case KindMath:
        static_cast<EZettelMathWindowQD*>(row)->WriteData(file);
        break;
    case KindText:
        static_cast<EZettelTextWindowQD*>(row)->WriteData(file);
        break;
    case KindHotLink: {
        auto* linked = dynamic_cast<LinkableMathWindow*>(GetMathWindow(row));
        // A row without a linked text writes a null object, which readRow accepts and turns into
        // an unlinked row.
        file.WriteObject(linked ? linked->linked.Get() : nullptr);
        break;
    }
    case KindStrip:
        if (auto* strip = dynamic_cast<EZettelContainer*>(row)) WriteContainer(file, strip);
        break;
    default:
        break;
    }
}

void EZettelDocument::Write(QDWriteFile& file) {
    CalcBusyDispON();
    AboutToWrite();
    QDDocument::Write(file);
    const COMPRESSION_Type previous =
        file.GetCompressor() ? file.WriteAndSetCompressionFlag(COMPRESSION_LZ) : COMPRESSION_NONE;
    file.WriteByte(platform);
    fileName.Write(file);
    folderName.Write(file);
    file.WriteByte(reserved);
    setupFlags.Write(file);
    // The count stands before the rows so that Read can check memory and scale its progress
    // display. It doesn't end the reading; the zero byte does.
    file.WriteWord(rowCount);
    int shown = 0;
    for (int i = 0; i < rows.Count(); ++i) {
        BreakCheck();
        if (progressTotal != 0) {
            ++progressCounter;
            const int percent = progressCounter * 100 / progressTotal;
            // The bar moves only in steps of at least two percent, to save redrawing for every
            // row.
            if (percent >= shown + 2) {
                shown = percent;
                if (EZettelModuleWindow* window = GetEZettelWindow()) window->UpdateProgressBar(percent);
            }
        }
        WriteThing(file, Row(i));
        if (file.GetErrorCode() != 0) break;
    }
    file.WriteByte(0);
    // The earlier mode comes back after the zero byte and before the folder data, the same point
    // at which Read switches back. Moving either one alone would make the two disagree about how
    // the folder data is stored.
    if (file.GetCompressor()) file.SetCompress(previous);
    Write_eZetFolder(file);
    file.WriteByte(0);
}

KitThing* EZettelDocument::readRow(QDReadFile& file, unsigned char kind, unsigned short version) {
    switch (kind) {
    case KindMath: {
        auto* row = new EZettelMathWindowQD(kReadRect, EZettelMathWindowQD::StyleEntry, 0, 0, true, kMathLimit,
                                            kMathLimit);
        // The second argument tells the row whether its stored form includes the part added in
        // version 4.
        row->ReadData(file, version >= kWithEvalMode);
        if (MathWindowQD* w = row->GetMathWindow()) w->id = MathRowMathId;
        return row;
    }
    case KindText: {
        auto* row = new EZettelTextWindowQD(kReadRect, 0, 0);
        row->ReadData(file);
        if (MathWindowQD* w = row->GetMathWindow()) w->id = TextRowMathId;
        return row;
    }
    case KindHotLink: {
        auto* row = new EZettelHotlinkWindowQD(kReadRect, TextRowMathId, 0);
        auto* linked = dynamic_cast<LinkableMathWindow*>(row->GetMathWindow());
        // The mark is taken before ReadObject so that KeepRefused can relate a refused object to
        // what this read created.
        const int mark = file.CreationMark();
        QDSequenceableObject* object = file.ReadObject();
        // The row shows a linked text: another linkable (a link's end,
        // which a list owns) would be taken for one.
        auto* linkable = dynamic_cast<LinkableMathString*>(object);
        if (linked && linkable) {
            // A failed read deletes its rows while the stream still names
            // the text.
            file.HoldUntilClosed(linkable);
            linked->linked = linkable;
            linked->UpdateMathWindow();
            row->ResizeToFit();
        } else if (object) {
            // An error already recorded is kept, as it is the earlier cause.
            if (file.IsNotError())
                file.SetErrorFlag(QDFile::ErrUnknownType);
            // Made for this row alone, it has no other owner.
            file.KeepRefused(mark, object);
        }
        return row;
    }
    case KindStrip:
        return ReadContainer(file);
    default:
        return nullptr;
    }
}

// Reads the title, module code, document and help in the order WriteContainer puts them out. It
// returns null on failure, and a strip already built is deleted first, so the caller never gets a
// half-read one.
EZettelContainer* EZettelDocument::ReadContainer(QDReadFile& file) {
    const unsigned short version = VersionRead();
    if (version <= kWithStripStringOnly) {
        QDString old;
        old.Read(file);
        return nullptr;
    }
    LinearMathObject* title = LinearMathObject::Read(file);
    if (!title || !file.IsNotError()) {
        delete title;
        return nullptr;
    }
    CLinearMathObject captionText(title);
    const unsigned short code = file.ReadWord();
    if (!file.IsNotError()) return nullptr;
    EZettelContainer* strip = EZettelContainer::Factory(code);
    // An unknown code doesn't stop the reading. It is only noted, and Read reports it once at the
    // end.
    if (strip->ModuleType() == EZettelContainer::kUnknownModule) unknownStrip = 1;
    // The order of the tests matters: for version 2 the first is true, so no byte is consumed and
    // the document is read at once. For version 3 and later the byte is read, and zero means there
    // is no document.
    if (version < kWithStripDocumentByte || file.ReadByte() != 0) {
        const int mark = file.CreationMark();
        QDSequenceableObject* object = file.ReadObject();
        auto* document = dynamic_cast<QDDocument*>(object);
        // The strip owns its document: one named elsewhere in the stream (the
        // worksheet itself, say) would have two owners.
        if (!document || file.MadeSince(mark) != object || !file.IsNotError()) {
            if (object && file.IsNotError()) file.SetErrorFlag(QDFile::ErrUnknownType);
            if (object) file.KeepRefused(mark, object);
            delete strip;
            return nullptr;
        }
        // A failed read deletes its rows while the stream still names the
        // document.
        file.HoldUntilClosed(document);
        strip->SetDocument(document);
    }
    strip->SetMathObject(captionText);
    if (version >= kWithNames) {
        const bool help = file.ReadByte() != 0;
        strip->HasHelpText(help && file.IsNotError());
        if (help && file.IsNotError()) {
            strip->NewHelpDocument();
            if (version >= kWithHelpDocument) {
                strip->HelpDocument()->Read(file);
            } else {
                QDString text;
                text.Read(file);
                if (file.IsNotError()) {
                    // A null text becomes an empty string, since a std::string can't be built from
                    // a null pointer.
                    std::string copy(text.Text() ? text.Text() : "");
                    strip->HelpDocument()->StoreData(copy.data(), false);
                }
                file.ReInitialize();
            }
        }
    }
    if (!file.IsNotError()) {
        delete strip;
        return nullptr;
    }
    return strip;
}

void EZettelDocument::WriteContainer(QDWriteFile& file, EZettelContainer* strip) {
    CLinearMathObject title = strip->MathObject();
    title->Write(file);
    // The stored type, not ModuleType, is written. An unknown strip answers 233 for the latter,
    // and its real code would be lost.
    file.WriteWord(strip->StoredModuleType());
    // GetDocument may create the document here, so a strip that had none can still be written with
    // one. Where it stays null, as CreateDocument answers for unknown strips, a zero byte is
    // written.
    if (QDDocument* document = strip->GetDocument()) {
        file.WriteByte(1);
        file.WriteObject(document);
    } else {
        file.WriteByte(0);
    }
    if (MCSHelpTextDocument* help = strip->HasHelp() ? strip->HelpDocument() : nullptr) {
        file.WriteByte(1);
        // The help document must take over its current content before Write puts it out.
        help->SaveFromMCS();
        help->Write(file);
    } else {
        file.WriteByte(0);
    }
}

void EZettelDocument::Read(QDReadFile& file) {
    CalcBusyDispON();
    unknownStrip = 0;
    ownsRows = 1;
    QDDocument::Read(file);
    const unsigned short version = VersionRead();
    if (file.GetErrorCode() != 0) return;
    COMPRESSION_Type previous = COMPRESSION_NONE;
    if (version >= kWithCompression) previous = file.ReadAndSetCompressionFlag();
    if (file.GetErrorCode() != 0) return;
    if (version >= kWithFolder) platform = static_cast<unsigned char>(file.ReadByte());
    // Reset before the version test, so that an older stream doesn't leave values from an earlier
    // read in place.
    reserved = 0;
    fileName = QDString();
    folderName = QDString();
    if (version >= kWithNames) {
        fileName.Read(file);
        folderName.Read(file);
        reserved = static_cast<unsigned char>(file.ReadByte());
    }
    if (file.GetErrorCode() != 0) return;
    if (version >= kWithFlags) {
        if (version >= kWithNewFlags)
            setupFlags.Read(file);
        else
            setupFlags.ReadOld(file);
        file.ReInitialize();
    }
    const unsigned n = version >= kWithRowCount ? file.ReadWord() : 0;
    const int size = file.FileSize();
    if (file.GetErrorCode() != 0) return;
    // One check for all rows spares the check for each. If it fails, rows are still read as long
    // as each single one fits.
    const bool allFit = CheckMalloc(n * kRowMemory) != 0;

    // A long read shows its progress in the worksheet window, if there is
    // one (in the bar already shown there, when the start shows one).
    EZettelModuleWindow* window = GetEZettelWindow();
    const bool ownBar = window && !window->HasProgressWindow() && (progressFlag || n > 10 || size > 10240);
    if (ownBar) window->CreateProgressWindow(143, 142);
    unsigned counter = 0;
    int shown = 0;
    unsigned char kind = static_cast<unsigned char>(file.ReadByte());
    while (kind != 0 && file.IsNotError()) {
        BreakCheck();
        if (n != 0) {
            // With 200 rows the first gives 0 percent and the fourth gives 2, so the bar moves at
            // every fourth row. Versions below 5 store no count, and n stays 0, which must not
            // reach this division.
            const int percent = static_cast<int>(++counter * 100 / n);
            if (percent >= shown + 2) {
                shown = percent;
                if (window) window->UpdateProgressBar(percent);
            }
        }
        KitThing* row = nullptr;
        // A row over the kMaxRows limit or without memory isn't read at all. It stays null and is
        // recorded below as a memory error.
        if (rowCount < kMaxRows && (allFit || CheckMalloc(kRowMemory))) row = readRow(file, kind, version);
        if (row)
            Append(row);
        else if (file.IsNotError())
            file.SetMallocError();
        kind = static_cast<unsigned char>(file.ReadByte());
    }
    if (version >= kWithCompression) file.SetCompress(previous);
    // A bar that was already showing is left to whoever put it up.
    if (ownBar) window->RemoveProgressWindow();
    if (file.GetErrorCode() != 0) {
        // One failure discards the rows read so far as well, so no partial worksheet remains.
        Destroy();
    } else {
        if (version >= kWithFolder) Read_eZetFolder(file);
        if (version >= kWithEndByte) file.ReadByte();
        // The worksheet stays loaded with its unknown strips; this only tells the user about them.
        if (unknownStrip) PushErrorMessage(QDFile::ErrUnknownType);
    }
    // The rows stay the document's until a window takes them as children:
    // a worksheet read and then refused (nested in another object, say)
    // deletes them with itself.
}
