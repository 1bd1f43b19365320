// The picture plot's files: the document stream kept in main memory
// between runs, and the picture files of the storage drive that carry the
// document inside them.
#include <algorithm>
#include <cstring>
#include <string>

#include "apps/graph-app/GraphPictures.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/pictureplot/PicturePlotFileBlocks.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/Q2dFileIO.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/StorageManager.h"
#include "core/QDBreakCheckDisable.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageString.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "core/streams/QDMemoryReadFileSystem.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "numbers/CalIntegerConversions.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr char kSystem[] = "system";
constexpr char kLoadName[] = "PPLoad";
// The stream holds exactly this many function records with no count before them, so another number
// here would no longer fit documents already saved.
constexpr int kFunctions = 5;
constexpr int kXColumn = 1, kYColumn = 2, kTColumn = 3;
constexpr int kSheetRows = 999, kSheetCols = 64;
constexpr unsigned short kDialogOpen = 1002, kDialogSave = 1006;
constexpr int kPictureTitle = 1523;
constexpr int kUnreadable = 32;

QDMEMFileHeader Header(bool spreadsheetOnly) {
    return QDMEMFileHeader(spreadsheetOnly ? "Spreadsheet" : "PicturePlot", "Sheet", 1, 0);
}

bool Exists(const char* folder, const char* name, unsigned char* type = nullptr) {
    return BMCSSearchVariable(folder, name, type, nullptr, nullptr, nullptr) == 0;
}

// The picture-plot graph function i: its text and its 8-byte flag block;
// false when it is not stored.
bool StoredFunction(int i, QDString& text, _GRAPHTYPE& flags) {
    unsigned char name[16] = {};
    SetFunctionString(name, GRAPH_TYPE_PICTURE_PLOT, i);
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(kSystem, name, &type, nullptr, &data, &size) != 0 || !data) return false;
    uint32_t start = 0, length = 0;
    // The start offset is checked against the item's size because the text is then read at data +
    // start.
    if (InterMediate_MacroObjRead(kSystem, reinterpret_cast<const char*>(name), &start, &length) != 0 ||
        start >= size)
        return false;
    text = ConvertToAscii(data + start);
    unsigned char bytes[8] = {};
    if (InterMediate_GraphFlagRead(kSystem, reinterpret_cast<const char*>(name), bytes) != 0) return false;
    std::memcpy(&flags, bytes, sizeof flags);
    return true;
}

void DeleteFunctions() {
    for (int i = 1; i <= kFunctions; ++i) DeleteMCSGraphPy(i);
}

// The path as the calculator's bytes.
std::string PathBytes(const StorageChar* path) {
    if (!path || !*path) return std::string();
    const int n = StorageString::flib_wcslen(path);
    // Two bytes are reserved for each path unit and one for the terminator, so 10 units get 21
    // bytes. The string is then cut to the length really converted.
    std::string bytes(static_cast<size_t>(n) * 2 + 1, '\0');
    StorageString::flib_wcstoscs(bytes.data(), path, static_cast<int>(bytes.size()));
    bytes.resize(std::strlen(bytes.c_str()));
    return bytes;
}

// Folder and file name of a device path ("\\fls0\" taken off, split at
// the last backslash).
void SplitPath(const std::string& path, QDString& folder, QDString& name) {
    // The path \\fls0\PICS\A.q2d gives folder PICS and name A.q2d. A path with no backslash left
    // gives an empty folder and the whole rest as the name.
    std::string rest = path;
    const std::string drive = "\\\\fls0\\";
    if (rest.compare(0, drive.size(), drive) == 0) rest.erase(0, drive.size());
    const size_t cut = rest.rfind('\\');
    folder = QDString(cut == std::string::npos ? "" : rest.substr(0, cut).c_str());
    name = QDString(cut == std::string::npos ? rest.c_str() : rest.substr(cut + 1).c_str());
}

// Folder and file name the picture dialogs open on: the current path split
// at its last backslash, both remembered as the file dialogs' last choice,
// the folder made a storage folder name (empty when it no longer exists).
void PictureDialogStart(const StorageChar* current, QDString& folder, QDString& name) {
    // Without a current path both strings come out empty. The remembered folder still has its
    // drive prefix, since it is passed on before ChangePathName shortens the copy in the buffer.
    const std::string path = current ? PathBytes(current) : std::string();
    const size_t cut = path.rfind('\\');
    std::string dir = cut == std::string::npos ? std::string() : path.substr(0, cut);
    const std::string file = cut == std::string::npos ? path : path.substr(cut + 1);
    SetLastFileName(file.c_str());
    SetLastFolderPath(dir.c_str());
    // Cut to what the buffer holds. The buffer has one byte more and starts as zeros, so the text
    // stays terminated.
    dir.resize(std::min<size_t>(dir.size(), PicturePlotModuleWindow::kPathUnits));
    unsigned char buffer[PicturePlotModuleWindow::kPathUnits + 1] = {};
    std::memcpy(buffer, dir.data(), dir.size());
    ChangePathName(buffer);
    folder = QDString(reinterpret_cast<const char*>(buffer));
    name = QDString(file.c_str());
}

unsigned short RunPictureDialog(QDString& name, QDString& folder, int action, int storageType) {
    // The dialog gets pointers to the caller's strings, and the callers use those same strings
    // after it as the user's choice.
    auto* dialog = new FlashFileDialog(&name, &folder, action, kPictureTitle, storageType, nullptr);
    const unsigned short answer = dialog->Execute();
    delete dialog;
    return answer;
}

SCReal WholeReal(int n) {
    obcd v;
    Cal_longto_OBC(n, &v);
    return SCReal(v);
}

// Keeps what is written through it in memory: the bytes of the last
// writing pass.
class MemoryWriteBackEnd : public QDCompressableFileSystem {
public:
    // Only a reference to the caller's vector is kept, so the vector has to outlive the file
    // object that writes through this back end.
    explicit MemoryWriteBackEnd(std::vector<unsigned char>& out) : QDCompressableFileSystem(false, false), bytes(out) {}
    ~MemoryWriteBackEnd() override { MemoryWriteBackEnd::Close(); }
    void Open(int write, int) override {
        // This back end only writes: opening it for reading, like ReadData below, sets an error.
        if (!write) {
            SetErrorCode(21);
            return;
        }
        // Emptied at each opening, so nothing of an earlier capture stays in front of the new
        // bytes.
        bytes.clear();
        SetFlags(FlagOpen);
    }
    void Close() override { ClearFlags(FlagOpen); }
    int FileExists() override { return 1; }
    int FileSize() override { return static_cast<int>(bytes.size()); }
    int ReadData(void*, int) override {
        SetErrorCode(21);
        return 0;
    }
    int WriteData(const void* src, int n) override {
        // Nothing is taken while the back end is closed or after an error. The answer is 1 for a
        // write taken whole and 0 for one refused, not a byte count.
        if (!IsOpen() || GetErrorCode() != 0 || n < 0) return 0;
        const auto* p = static_cast<const unsigned char*>(src);
        bytes.insert(bytes.end(), p, p + n);
        return 1;
    }

private:
    std::vector<unsigned char>& bytes;
};

bool EndsWith(const QDString& text, const char* tail) {
    // Only the text is made lower case, so the tail must be given in lower case: A.Q2D ends with
    // .q2d. A text shorter than the tail never matches.
    const std::string t = text.Text();
    const size_t n = std::strlen(tail);
    if (t.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(t[t.size() - n + i])) != tail[i]) return false;
    return true;
}

} // namespace

// ------------------------------------------------------------ the stream

void PicturePlotModuleWindow::WriteContent(QDWriteFile& file, bool spreadsheetOnly) {
    // Save and CaptureDocument both call this twice for one file, so it must write the same fields
    // in the same order each time. ReadPlotFields reads everything after the sheet in this order,
    // and a field added here has to be added there too.
    QDSpreadSheetDocument* d = Document();
    if (spreadsheetOnly) {
        // Only the X and Y columns are copied, down to rowLimit. The T column is left out because
        // Open fills it again with SetTColumnData.
        auto* copy = new QDSpreadSheetDocument(1, 1);
        PQDDocument hold(copy);
        copy->Copy(d, QDCellRange(1, kXColumn, rowLimit, kYColumn));
        file.WriteObject(copy);
        return;
    }
    file.WriteObject(d);
    const std::string path = picturePath ? PathBytes(picturePath) : std::string();
    // A path too long for its length byte is never stored cut: the
    // document then names no picture.
    const bool storePath = !path.empty() && path.size() <= kMaxStoredPath;
    file.WriteByte(static_cast<int>(storePath ? path.size() : 0));
    if (storePath) file.WriteBytes(path.data(), static_cast<int>(path.size()));
    // The member itself is brought up to date here, so writing a document also changes shownFrame.
    shownFrame = GetMaxCellRowAnd();
    file.WriteByte(graphStyle);
    file.WriteByte(shownFrame);
    file.WriteWord(plotColour);
    file.WriteDouble(timeStart.Value());
    file.WriteDouble(timeStep.Value());
    // ReadPlotFields reads this integer and drops it. It has to stay, or every field after it
    // would be read from the wrong place.
    file.WriteInt(0);
    for (int i = 0; i < 11; ++i) file.WriteDouble(ViewWindowField(viewWindow, i));
    for (int i = 1; i <= kFunctions; ++i) {
        QDString text;
        _GRAPHTYPE flags{};
        if (!StoredFunction(i, text, flags)) {
            // A function that is not stored takes up a zero length and nothing more. The slot is
            // still written so that the functions after it keep their numbers.
            file.WriteInt(0);
            continue;
        }
        // The text goes out without its terminator, which ReadPlotFields adds again.
        const int n = static_cast<int>(std::strlen(text.Text()));
        file.WriteInt(n);
        file.WriteBytes(text.Text(), n);
        file.WriteWord(static_cast<unsigned short>(flags.type));
        file.WriteByte(flags.lineType);
        file.WriteByte(flags.checked);
        file.WriteWord(flags.color);
        file.WriteWord(flags.reserved);
    }
}

void PicturePlotModuleWindow::Save(QDWriteFile& file, bool spreadsheetOnly) {
    // Without a document nothing is written and no error is set.
    if (!Document()) return;
    QDMEMFileHeader header = Header(spreadsheetOnly);
    header.Write(file);
    WriteContent(file, spreadsheetOnly);
    // The header and content are passed once before Realize and once more if the file is then open
    // for writing. If it is not open, the document stays marked as modified and the caller learns
    // of the failure from the file's error code.
    file.Realize();
    if (file.IsWriting() && file.IsOpen()) {
        header.Write(file);
        WriteContent(file, spreadsheetOnly);
        if (file.IsNotError()) Document()->modified = false;
    }
}

bool PicturePlotModuleWindow::CaptureDocument(std::vector<unsigned char>& out) {
    // Works like Save but writes no header, which is why File sets readCompressed before such
    // bytes are opened again.
    if (!Document()) return false;
    QDWriteFile file(new MemoryWriteBackEnd(out));
    file.Set("PPLoad", "main");
    WriteContent(file, false);
    file.Realize();
    if (!file.IsWriting() || !file.IsOpen()) return false;
    WriteContent(file, false);
    file.Close();
    // A capture that ended without bytes counts as failed, so an empty document is never put into
    // a picture.
    return file.IsNotError() && !out.empty();
}

void PicturePlotModuleWindow::ReadPlotFields(QDReadFile& file) {
    // The length is taken as unsigned: a byte 0xC8 means 200 even if it was read as a negative
    // number. WriteContent writes 0 when the document names no picture.
    const int n = static_cast<unsigned char>(file.ReadByte());
    std::string path;
    if (n > 0 && file.EnoughLeft(n)) {
        path.resize(static_cast<size_t>(n));
        file.ReadBytes(path.data(), n);
    }
    graphStyle = file.ReadByte();
    shownFrame = file.ReadByte();
    plotColour = file.ReadWord();
    // The times, the view window and the path wait in locals until the whole stream has been read,
    // so a damaged file does not change those members. Graph style, shown frame and colour are set
    // at once.
    const obcd start = file.ReadDouble();
    const obcd step = file.ReadDouble();
    file.ReadInt();
    _ViewWindow view{};
    for (int i = 0; i < 11; ++i) ViewWindowField(view, i) = file.ReadDouble();
    readFunctions.clear();
    for (int i = 1; i <= kFunctions && file.IsNotError(); ++i) {
        FunctionRecord record;
        const int length = file.ReadInt();
        // A length from the file is checked before anything is taken.
        if (length < 0 || length > kMaxFunctionText || !file.EnoughLeft(length)) {
            file.SetErrorCode(QDFile::ErrDataError);
            break;
        }
        if (length > 0) {
            // One byte more than the length, left zero, ends the text for the conversion in Open.
            record.text.assign(static_cast<size_t>(length) + 1, '\0');
            file.ReadBytes(record.text.data(), length);
            const unsigned short type = file.ReadWord();
            record.flags[0] = static_cast<unsigned char>(type);
            record.flags[1] = static_cast<unsigned char>(type >> 8);
            record.flags[2] = static_cast<unsigned char>(file.ReadByte());
            record.flags[3] = static_cast<unsigned char>(file.ReadByte());
            const unsigned short colour = file.ReadWord();
            const unsigned short reserved = file.ReadWord();
            _GRAPHTYPE flags{};
            flags.type = static_cast<int16_t>(type);
            flags.lineType = record.flags[2];
            flags.checked = record.flags[3];
            flags.color = colour;
            flags.reserved = reserved;
            // The block is laid out as a _GRAPHTYPE and copied over the bytes set above, the
            // reverse of the copy in StoredFunction.
            std::memcpy(record.flags, &flags, sizeof flags);
        }
        // An empty record is kept as well, because Open takes the function number from the
        // position: record 0 is function 1.
        readFunctions.push_back(std::move(record));
    }
    if (!file.IsNotError()) return;
    timeStart = SCReal(start);
    timeStep = SCReal(step);
    viewWindow = view;
    // An empty path leaves the present picture path alone. A path that is refused clears it.
    if (!path.empty()) SetPicturePath(path.c_str());
}

void PicturePlotModuleWindow::AdoptDocument(QDSpreadSheetDocument* d) {
    QDModuleWindow::SetDocument(d);
    ownsDocument = true;
    // The grid is moved to the new sheet along with the module; otherwise it would go on working
    // with the one before.
    if (grid) {
        grid->SetDocument(d);
        grid->Reset();
    }
}

bool PicturePlotModuleWindow::Open(QDReadFile& file, bool spreadsheetOnly) {
    // ReadObject needs this factory to make the sheet object. It is added once for each file
    // object.
    if (!file.m_factory.HaveFactory(SpreadSheetFactory::kType)) file.m_factory.AddFactory(new SpreadSheetFactory);
    ResetBasic(true);
    // The mark holds for one call only. It is cleared before the first return, so a failed read
    // cannot make the next file be read as if it had no header.
    const bool headerless = readCompressed;
    readCompressed = false;
    if (!file.IsNotError() || (!headerless && !file.FileExists())) return false;
    if (!headerless) {
        QDMEMFileHeader header = Header(spreadsheetOnly);
        header.Read(file);
        if (!file.IsNotError()) {
            file.ErrorPopup();
            return false;
        }
        file.ReInitialize();
    }
    // An empty sheet is put in place before reading starts, so the module and the grid have a
    // valid document whichever way the read ends.
    AdoptDocument(new QDSpreadSheetDocument(1, 1));
    QDSequenceableObject* object = file.ReadObject();
    auto* read = dynamic_cast<QDSpreadSheetDocument*>(static_cast<QDDocument*>(object));
    // An object of another kind is deleted here, and read is then null. An error code already set
    // is kept, since it tells more than the general data error.
    if (!object || !read) {
        delete object;
        if (file.IsNotError()) file.SetErrorCode(QDFile::ErrDataError);
    }
    PQDDocument hold(read);
    if (file.IsNotError() && !spreadsheetOnly) ReadPlotFields(file);
    if (!file.IsNotError()) {
        // The half-read sheet is dropped with its functions; the empty sheet
        // stays.
        readFunctions.clear();
        file.ErrorPopup();
        return false;
    }
    if (spreadsheetOnly) {
        // Columns 3 to 64 go, 62 in all, leaving X and Y. With a rowLimit of 30, rows 31 to 999 go
        // too, which is 969 rows.
        read->DeleteColumns(kTColumn, kSheetCols - kTColumn + 1);
        if (rowLimit < kSheetRows) read->DeleteRows(rowLimit + 1, kSheetRows - rowLimit);
    }
    AdoptDocument(read);
    if (spreadsheetOnly) SetTColumnData();
    // The functions are made only now, after the sheet has been read and adopted, so a file that
    // fails halfway leaves none of them in main memory.
    for (size_t i = 0; i < readFunctions.size(); ++i) {
        const FunctionRecord& f = readFunctions[i];
        if (f.text.empty()) continue;
        unsigned char name[16] = {};
        SetFunctionString(name, GRAPH_TYPE_PICTURE_PLOT, static_cast<int>(i) + 1);
        int position = 0;
        const char* plain = reinterpret_cast<const char*>(name);
        InterMediate_ConvertMacro2(kSystem, plain, f.text.data(), InterMediate_GraphArg(plain), f.flags, &position);
    }
    readFunctions.clear();
    return true;
}

// ------------------------------------------------------ kept between runs

void PicturePlotModuleWindow::OpenLast() {
    // An undo held for this window belongs to the contents about to be replaced, so it is dropped
    // first.
    if (mainFrame && mainFrame->UndoWindow() == this && mainFrame->UndoThing()) mainFrame->SetUndoThing(nullptr);
    DeleteFunctions();
    const char* importFolder = KitAppGetImportFolder();
    const char* importFile = KitAppGetImportFile();
    // A file handed over for import comes before the saved document, which is then not read in
    // this call.
    if (importFolder && importFile && *importFolder && *importFile) {
        QDReadMCSFile file(importFile, importFolder, kDocumentType);
        // The import path is cleared whether or not the file reads, so the next call goes back to
        // the saved document.
        KitAppSetInitPath(nullptr, nullptr);
        if (file.FileExists()) Open(file, false);
        if (grid) grid->LoadOptions();
        return;
    }
    if (!fileName.IsEmpty() && !folderName.IsEmpty()) {
        QDReadMCSFile file(fileName.Text(), folderName.Text(), kDocumentType);
        BMCSVariableLockOff(folderName.Text(), fileName.Text());
        const bool present = file.FileExists() != 0;
        // Open refuses a file that already carries an error code, so a code left by the check, or
        // by the renaming below, is cleared before reading.
        file.SetErrorCode(0);
        // While it is read the document lives under the loading name, so
        // that it is held once; an item of that name is left alone (it may
        // be the only copy of an earlier run), and the document is then read
        // where it is.
        bool renamed = false;
        if (consumeSaved && present && !Exists(kSystem, kLoadName)) {
            renamed = file.Rename(kLoadName, kSystem) == 0;
            file.SetErrorCode(0);
            // The renaming did not work, so the file object is pointed at the document's own name
            // again and reads it there.
            if (!renamed) file.Set(fileName.Text(), folderName.Text());
        }
        const bool read = present && Open(file, false);
        file.SetErrorCode(0);
        if (consumeSaved && present) {
            // Taken out of main memory only once it has been read whole; a
            // document that does not read stays under its own name.
            const char* name = renamed ? kLoadName : fileName.Text();
            const char* folder = renamed ? kSystem : folderName.Text();
            BMCSVariableLockOff(folder, name);
            // A document read whole is deleted, and one that failed under the loading name is
            // moved back to its own. One that failed without being renamed is already where it
            // belongs.
            if (read) BMCSDeleteVariable(folder, name);
            else if (renamed) BMCSMoveVariable(kSystem, kLoadName, folderName.Text(), fileName.Text());
        }
        if (QDSpreadSheetDocument* d = Document()) {
            // SaveLast writes only a sheet with allModified set. After a good read the stored copy
            // may be gone, so it must be written again. After a failed read the mark is cleared,
            // so the empty sheet does not replace the document that could not be read.
            if (read) d->SetAllModified(true);
            else if (present) d->SetAllModified(false);
        }
    }
    if (grid) grid->LoadOptions();
}

int PicturePlotModuleWindow::SaveLast() {
    QDBreakCheckDisable noBreak;
    if (KitThing::Presentation() && Screen()) Screen()->CalcDisplay(1);
    int code = 0;
    QDSpreadSheetDocument* d = Document();
    // Nothing is written for a closed module, an unchanged sheet or a missing name, and the answer
    // is then 0, as after a good save.
    if (!closed && d && d->allModified && !fileName.IsEmpty() && !folderName.IsEmpty()) {
        // Save clears the modified mark when it succeeds. The mark is noted before and put back
        // afterwards, so this automatic save does not change what the sheet reports.
        const bool holdsData = d->IsModified();
        BMCSVariableLockOff(folderName.Text(), fileName.Text());
        QDWriteMCSFile file(fileName.Text(), folderName.Text(), kDocumentType);
        Save(file, false);
        code = file.GetErrorCode();
        file.Close();
        // After an error allModified stays set, so the next call tries again.
        if (code == 0) {
            d->allModified = false;
            d->modified = holdsData;
        }
    }
    if (grid) grid->SaveOptions();
    return code;
}

// --------------------------------------------- the document in a picture

int PicturePlotModuleWindow::File(int action, const QDString& name) {
    if (mainFrame && mainFrame->UndoWindow() == this && mainFrame->UndoThing()) mainFrame->SetUndoThing(nullptr);
    // Action 1 captures the document into compressedDocument, and action 0 reads it from
    // picture.settings. Another action, or a read with an empty name, counts as failed. The answer
    // is 0 for success and 1 for failure.
    bool failed = true;
    if (action == 1) {
        // Captured in memory: no item of main memory is written over.
        compressedDocument.clear();
        failed = !CaptureDocument(compressedDocument);
        compressedLength = failed ? 0 : static_cast<int>(compressedDocument.size());
    } else if (action == 0 && !name.IsEmpty()) {
        // Read where it lies in the picture's extra data: a user's item
        // named after the picture file is neither read nor deleted.
        const std::vector<unsigned char>& bytes = picture.settings;
        QDReadFile file(new QDMemoryReadFileSystem(bytes.data(), bytes.size()));
        file.Set(name.Text(), "main");
        // The embedded bytes come from CaptureDocument and have no header, so Open is told to skip
        // that step.
        readCompressed = true;
        failed = !Open(file, false);
        // The sheet takes the picture's name only after a good read.
        if (!failed) {
            sheetFolderName = QDString("main");
            sheetFileName = name;
        }
    }
    if (KitPresentationManager* pm = Presentation()) pm->Redraw();
    return failed ? 1 : 0;
}

// ------------------------------------------------------------ the path

void PicturePlotModuleWindow::ForgetPicturePath() {
    std::fill(std::begin(pathBuffer), std::end(pathBuffer), 0);
    picturePath = nullptr;
}

bool PicturePlotModuleWindow::SetPicturePath(const QDString& folder, const QDString& name) {
    // The new path is built and checked in a local buffer, so a refused one leaves the present
    // path as it was.
    StorageChar path[kPicturePathUnits] = {};
    if (!PictureDevicePath(folder, name, path)) return false;
    // The path must leave room for its terminator in pathBuffer, and as bytes it must fit the
    // limit WriteContent has for stored paths. Otherwise the saved document would name no picture.
    if (StorageString::flib_wcslen(path) >= kPathUnits || PathBytes(path).size() > kMaxStoredPath) return false;
    ForgetPicturePath();
    StorageString::flib_wcscpy(pathBuffer, path);
    picturePath = pathBuffer;
    return true;
}

bool PicturePlotModuleWindow::SetPicturePath(const char* storedPath) {
    // Here the old path is forgotten first, unlike in the overload above: when a document's path
    // is refused, no picture is set and pictureOpened stays false, so DefaultFileRead loads
    // nothing.
    ForgetPicturePath();
    pictureOpened = false;
    const std::string path = storedPath ? storedPath : "";
    const std::string drive = "\\\\fls0\\";
    // Only a path on the storage drive, inside its folder, is taken from a
    // document.
    if (path.compare(0, drive.size(), drive) != 0) return false;
    QDString folder, name;
    SplitPath(path, folder, name);
    if (!SetPicturePath(folder, name)) return false;
    pictureOpened = true;
    return true;
}

int PicturePlotModuleWindow::SavePictureFilePathForGraphApp(const QDString& folder, const QDString& name) {
    auto write = [](const char* var, const QDString& text) {
        // The old variable goes first, so an empty text leaves none behind and the graph
        // application does not find an earlier name.
        BMCSDeleteVariable(kSystem, var);
        if (text.IsEmpty()) return 0;
        unsigned char bytes[kPictureNameSize] = {};
        // The copy stops one byte short of the zeroed buffer's end, so a longer name is cut but
        // still terminated.
        std::strncpy(reinterpret_cast<char*>(bytes), text.Text(), kPictureNameSize - 1);
        int e = BMCSCreateVariable(kSystem, var, 5, kPictureNameSize, bytes);
        if (e == 0) e = BMCSOverWriteData(kSystem, var, 0, kPictureNameSize, bytes);
        return e;
    };
    // An error with the folder is shown here and the file name is still written. An error with the
    // name is left to the caller.
    if (const int e = write("PICT_FLD", folder)) ErrWin(e, 0);
    return write("PICT_FIL", name);
}

// ------------------------------------------------------ picture buffers

void PicturePlotModuleWindow::ClearAllBuff() {
    picture = Q2dPlotBlocks();
    buffersAllocated = false;
}

void PicturePlotModuleWindow::DefaultFileRead() {
    pictureCount = 0;
    fadeLevel = GetSliderVariable();
    if (!pictureOpened || !picturePath) return;
    if (KitScreen* s = Screen()) s->CalcDisplay(1);
    int size = 0, length = 0;
    Q2dFileIO io;
    // The reader answers a count only within 2..30: any other count is one
    // picture.
    const int count = io.GetPictureNum(picturePath, size, length);
    if (size <= 0 || length < 0) return;
    ClearAllBuff();
    // Index 0 recalls the first picture of a file with several, and -1 the picture of a file with
    // one.
    if (io.RecallPictureFileData(picturePath, picture, count > 0 ? 0 : -1) != 0) {
        ClearAllBuff();
        return;
    }
    buffersAllocated = true;
    pictureCount = std::min(count, kMaxPictures);
    isMovie = pictureCount > 0 ? 1 : 0;
    // A movie gets one row for each picture: 12 pictures give a rowLimit of 12. A single picture
    // gets the default number of rows.
    rowLimit = pictureCount > 0 ? pictureCount : kDefaultRows;
}

int PicturePlotModuleWindow::OnFileOpen() {
    QDString folder, name;
    PictureDialogStart(picturePath, folder, name);
    // 1 stands for a cancelled dialog or a refused overwrite. The other answers are those of
    // OpenPictureFile: 0 when opened, or the error number for an unreadable picture.
    if (RunPictureDialog(name, folder, 21, 0) != kDialogOpen) return 1;
    // The picture replaces the sheet: typed rows, curves and functions go
    // only once the user agrees.
    if (!OverwriteIsOK(5)) return 1;
    return OpenPictureFile(folder, name);
}

int PicturePlotModuleWindow::OpenPictureFile(const QDString& folder, const QDString& name) {
    InitValue(true);
    if (!SetPicturePath(folder, name)) return kUnreadable;
    // Only a single picture's name is passed on to the graph application; a q2k movie leaves the
    // stored names alone.
    if (EndsWith(name, "q2d")) SavePictureFilePathForGraphApp(folder, name);
    if (!mainFrame) return kUnreadable;
    if (KitScreen* s = Screen()) s->CalcDisplay(1);
    Q2dFileIO io;
    int size = 0, length = 0;
    const int count = io.GetPictureNum(picturePath, size, length);
    if (size < 1 || length < 0) return kUnreadable;
    ClearAllBuff();
    pictureCount = std::min(count, kMaxPictures);
    isMovie = pictureCount > 0 ? 1 : 0;
    rowLimit = pictureCount > 0 ? pictureCount : kDefaultRows;
    if (io.RecallPictureFileData(picturePath, picture, pictureCount > 0 ? 0 : -1) != 0) {
        ClearAllBuff();
        return kUnreadable;
    }
    buffersAllocated = true;
    pictureOpened = true;
    pictureKind = PictureKindOf(picture);
    // The sheet is emptied here, after the last return for an unreadable picture.
    if (QDSpreadSheetDocument* d = Document()) d->Destroy();
    shownFrame = 0;
    if (isMovie && picture.timeCount >= 2) {
        timeStart = SCReal(picture.times[0]);
        timeStep = SCReal(picture.times[1]);
        // A step of 0 would give each picture the same time, so it is taken as 1: stored times 3
        // and 0 become start 3, step 1.
        if (timeStep == WholeReal(0)) timeStep = WholeReal(1);
    }
    plotColour = kDefaultPlotColour;
    fadeLevel = PictureFadeOf(picture);
    // These are the steps of SetSliderVariableForMCS: with 40 stored and a picture faded to 25,
    // OLDS_VAR becomes 40 and SLDR_VAR 25, so UndoFadeLevel can go back to 40.
    BMCSDeleteVariable(kSystem, "OLDS_VAR");
    BMCSRenameVariable(kSystem, "SLDR_VAR", "OLDS_VAR");
    SetSliderVariable(fadeLevel);
    // Only extra data in the form picture plot writes carries a document.
    compressedLength = EmbeddedDocumentLength(picture);
    if (compressedLength > 0) {
        // The functions of the sheet before are removed first, since the document fills only the
        // slots it has functions for.
        DeleteFunctions();
        std::string base = name.Text();
        // The extension is taken off, so CLIP.q2d names the sheet CLIP.
        base.resize(base.size() >= 4 ? base.size() - 4 : 0);
        File(0, QDString(base.c_str()));
        // The document carries the path it was saved with, which differs once the file has been
        // copied or renamed. The path just opened is therefore set again, and pictureOpened with
        // it, also when the document did not read.
        SetPicturePath(folder, name);
        pictureOpened = true;
    }
    // Done last, because the embedded document may have brought its own start and step.
    SetTColumnData();
    return 0;
}

bool PicturePlotModuleWindow::OnFileSave() {
    if (IsResizeableMode()) {
        ErrWin(151, 0);
        return false;
    }
    QDString folder, name;
    PictureDialogStart(picturePath, folder, name);
    const bool movie = isMovie != 0;
    // False also answers a cancelled dialog, so it does not by itself mean that a file was
    // written.
    if (RunPictureDialog(name, folder, movie ? 18 : 14, movie ? 10 : 9) != kDialogSave) return false;
    // The extension is added only where it is missing: CLIP becomes CLIP.q2d, while CLIP.Q2D stays
    // as typed.
    if (!EndsWith(name, movie ? ".q2k" : ".q2d")) name = name + QDString(movie ? ".q2k" : ".q2d");
    return SavePictureFile(folder, name);
}

bool PicturePlotModuleWindow::SavePictureFile(const QDString& folder, const QDString& name) {
    const bool hadBuffers = buffersAllocated;
    Q2dPlotBlocks blocks;
    if (picturePath && buffersAllocated) {
        Q2dFileIO io;
        // The picture is read again from its present file, and this must come before
        // SetPicturePath below points picturePath at the new name. In this function true means not
        // saved and false means saved.
        if (io.RecallPictureFileData(picturePath, blocks, pictureCount > 0 ? 0 : -1) != 0) {
            ClearAllBuff();
            return true;
        }
        SetPictureFade(blocks, fadeLevel);
    } else {
        blocks = BlankPictureBlocks(fadeLevel);
        pictureKind = kBlankPictureKind;
    }
    if (!SetPicturePath(folder, name)) {
        ErrWin(146, 0);
        return true;
    }
    // Captured after the new path is set, because the document stores picturePath and should name
    // the file it is saved in.
    if (File(1, QDString(kLoadName)) != 0) return true;
    blocks.settings = compressedDocument;
    compressedDocument.clear();
    if (isMovie) {
        // OpenPictureFile takes the start and step of a movie back from these two values.
        blocks.times[0] = timeStart.Value();
        blocks.times[1] = timeStep.Value();
        blocks.timeCount = 2;
    }
    const viewwindowdata view = PictureFileView(viewWindow, KIT_VIRTUAL_YSIZE);
    Q2dFileIO io;
    const int r = io.StorePictureFile(picturePath, blocks, view);
    // The blocks just built become the picture in memory, with the new fade and document. If no
    // picture was loaded before, the white one is not kept either.
    if (hadBuffers) picture = blocks;
    else ClearAllBuff();
    if (r != 0) {
        // A negative result has no message of its own and is shown as an unreadable picture; a
        // positive one is shown as it is.
        ErrWin(r < 0 ? kUnreadable : r, 0);
        return true;
    }
    return false;
}

void ChangePathName(unsigned char* path) {
    if (!path) return;
    size_t n = strnlen(reinterpret_cast<const char*>(path), PicturePlotModuleWindow::kPathUnits);
    // The terminator may land at index kPathUnits, so the caller's buffer needs kPathUnits + 1
    // bytes, as PictureDialogStart provides.
    path[n] = 0;
    if (n && path[n - 1] == '\\') path[--n] = 0;
    StorageChar wide[kPicturePathUnits] = {};
    StorageString::flib_scstowcs(wide, reinterpret_cast<const char*>(path), kPicturePathUnits);
    tagFindEntry entry{};
    // The lookup uses the full path, so the drive prefix is taken off only afterwards. A folder
    // that is not found becomes an empty text.
    if (n == 0 || StorageAPI().Dfile_GetFileInfo(wide, &entry) != 0) {
        path[0] = 0;
        return;
    }
    static const char kDrive[] = "\\\\fls0\\";
    const size_t d = sizeof kDrive - 1;
    // For \\fls0\PICS n is 11 and d is 7, so 5 bytes move: PICS and its terminator. The two ranges
    // can overlap, which memmove allows.
    if (n >= d && std::memcmp(path, kDrive, d) == 0) std::memmove(path, path + d, n - d + 1);
}
