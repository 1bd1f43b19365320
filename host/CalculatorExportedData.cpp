/*
 * Installs an exported file in the calculator's storage and opens the application that goes with
 * it. Read fills the item, Install stores it as a main memory variable or a flash file according
 * to its kind, and a successful install sets the application number that ResolveAndLaunchApp
 * needs. QdImportExportedData runs the sequence: storing and launching happen while the calculator
 * is held, and the message for data without an application follows after.
 */
#include "host/CalculatorExportedData.h"

#include <QCoreApplication>

#include "core/storage/FlashNames.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/UtlConvert.h"
#include "core/storage/cFile.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelMessageBox.h"
#include "mathml/UnicodeConverter.h"
#include "runtime/Singleton.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace {

constexpr int kErrFolderExists = 66;
constexpr unsigned char kTypeMemory = 78;
constexpr int kApplicationEZettel = 2;

// A name that could leave its folder, or none at all.
bool isUnsafeFlashName(const std::string& name) {
    // A forward slash passes, as InstallFlsData turns it into a backslash; a backslash or two dots
    // in a row refuse the name.
    return name.empty() || name.find('\\') != std::string::npos || name.find("..") != std::string::npos;
}

QString display(const std::string& bytes) {
    return QString::fromStdWString(OutputUnicodeConverter().QDStringToUnicode(QDString(bytes.c_str())));
}

} // namespace

bool CalculatorExportedData::Read(const QString& path) {
    return ReadExportedDataFile(path.toUtf8().constData(), item);
}

bool CalculatorExportedData::Install() {
    if (item.kind == kExportedVariable)
        return InstallMcsData();
    if (item.kind == kExportedFlashFile)
        return InstallFlsData();
    return false;
}

bool CalculatorExportedData::InstallFlsData() {
    if (isUnsafeFlashName(item.folder) || isUnsafeFlashName(item.name))
        return false;
    // Folder "A" and name "b/c" become "A\b\c".
    std::string path = item.folder + "/" + item.name;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    // A path as long as the buffer is refused too, which leaves room for the closing zero.
    if (path.size() >= static_cast<size_t>(FLASH_PATH_BUFFER) ||
        item.data.size() > static_cast<size_t>(FLASH_CAPACITY))
        return false;
    cFile_MkFolder(item.folder.c_str());
    // An existing file gets its new content only when the whole of it was
    // written; a new file that could not be written is taken away again.
    const bool existed = cFile_GetFileInfo(path.c_str(), nullptr, nullptr, nullptr) == 0;
    if (!existed && cFile_CreateEntry(path.c_str(), 0) != 0)
        return false;
    const cFileHandle handle = existed ? cFile_OpenForReplace(path.c_str()) : cFile_Open(path.c_str(), 2);
    if (handle < 0) {
        if (!existed)
            cFile_RemoveEntry(path.c_str());
        return false;
    }
    const int size = static_cast<int>(item.data.size());
    // An empty file has nothing to write and counts as written; otherwise a short count is a
    // failure.
    const bool written = size == 0 || cFile_Write(handle, item.data.data(), size) == size;
    if (!written) {
        if (existed) {
            // Abandon gives up the replacement, where a normal Close would finish it.
            cFile_Abandon(handle);
        } else {
            cFile_Close(handle);
            cFile_RemoveEntry(path.c_str());
        }
        return false;
    }
    // A failing close fails the install as well, and no application gets set.
    if (cFile_Close(handle) != 0)
        return false;
    application = kApplicationEZettel;
    return true;
}

bool CalculatorExportedData::InstallMcsData() {
    // The type byte is read at this offset, so the header must be longer than the offset.
    if (item.header.size() <= kExportedTypeOffset || item.name.empty())
        return false;
    const auto type = static_cast<unsigned char>(item.header[kExportedTypeOffset]);
    // The file holds the data in the device's byte order; data that cannot
    // be converted would also break every later save of the state.
    std::string data = item.data;
    const auto size = static_cast<uint32_t>(data.size());
    // Converts the local copy in place; the item keeps the bytes as they were read. The size taken
    // before is used again for the store below.
    if (UtlConvertVariable(item.folder.c_str(), item.name.c_str(), data.data(), type, size, 1) < 0)
        return false;
    unsigned char number = 0;
    // A folder that is already there is as good as a new one. On another error the variable goes
    // to "main", and item.folder is changed with it, so that the launch and the message name the
    // real place.
    const int made = BMCSCreateFolder(item.folder.c_str(), &number);
    if (made != 0 && made != kErrFolderExists)
        item.folder = "main";
    // Main memory replaces an existing variable in place, and only when the
    // new data fits; otherwise the old one stays as it was.
    if (BMCSCreateVariable(item.folder.c_str(), item.name.c_str(), type, size, data.data()) != 0)
        return false;
    // Has to follow the store, as IsHeaderType reads the variable back from main memory. Type 78
    // alone causes that read; for other types the left side already decides.
    application = MapMCSTypeToApplication(type, type == kTypeMemory && IsHeaderType("Spreadsheet", "Sheet"));
    return true;
}

bool CalculatorExportedData::ResolveAndLaunchApp() {
    // Zero means that nothing opens this data; the caller then shows the message instead.
    if (application <= 0)
        return false;
    // The path is set before the application is chosen and uses item.folder as InstallMcsData left
    // it.
    KitAppSetInitPath(item.folder.c_str(), item.name.c_str());
    ChooseApplication(application);
    return true;
}

void CalculatorExportedData::ShowInstalledMessage() const {
    const QString text = QCoreApplication::translate("CalculatorExportedData", "Install %1 \"%2\" to \"%3\"")
                             .arg(GetDataType(), display(item.name), display(item.folder));
    QuandrelMessageBox::information(text, QuandrelMessageBox::ProgramTitle(), QuandrelMessageBox::kWidth);
}

QString CalculatorExportedData::GetDataType() const {
    if (item.kind == kExportedVariable && item.header.size() > kExportedTypeOffset)
        return MapMCSTypeToString(static_cast<unsigned char>(item.header[kExportedTypeOffset]));
    if (item.kind == kExportedFlashFile)
        return "eZettel";
    return QString();
}

// Reads the stored variable through a header made for the expected application and kind; the
// verdict is the error state that this leaves in the file object.
bool CalculatorExportedData::IsHeaderType(const char* applicationName, const char* kind) const {
    QDReadMCSFile file(item.name.c_str(), item.folder.c_str(), kTypeMemory);
    QDMEMFileHeader header(applicationName, kind, 1, 0);
    header.Read(file);
    return file.IsNotError();
}

// Gives 0 where no application is to be opened: type 78 gives 4 as a spreadsheet and 0 otherwise.
int CalculatorExportedData::MapMCSTypeToApplication(unsigned char type, bool isSpreadsheet) {
    switch (type) {
    case 71: return 15;
    case 84: return 7;
    case kTypeMemory: return isSpreadsheet ? 4 : 0;
    default: return 0;
    }
}

QString CalculatorExportedData::MapMCSTypeToString(unsigned char type) {
    switch (type) {
    case 0: return "Folder";
    case 1:
    case 2:
    case 6:
    case 18: return "Expression";
    case 3: return "Integer";
    case 4: return "Float";
    case 5: return "String";
    case 9: return "File";
    case 10: return "List";
    case 11: return "Vector";
    case 12: return "Matrix";
    case 71: return "Program";
    case 72: return "Function";
    case 77: return "Picture";
    case 78: return "Mem";
    case 79: return "Exe";
    case 80: return "GMem";
    case 81: return "G3D";
    case 83: return "Container";
    case 84: return "Geometry";
    case 85: return "Registry";
    default: return "Unknown";
    }
}

bool QdImportExportedData(const QString& path, bool* applicationChosen) {
    // Set at once, so that a failed import also leaves a defined value; a null pointer is allowed.
    if (applicationChosen)
        *applicationChosen = false;
    CalculatorExportedData exported;
    exported.Read(path);
    bool installed = false;
    bool chosen = false;
    // The results come back through references to the locals above. If the work is not run,
    // installed stays false and the import counts as failed.
    Singleton<QuandrelFile>::Instance()->RunWithCalculatorHeld([&] {
        installed = exported.Install();
        // A launch is tried only for data that was stored.
        chosen = installed && exported.ResolveAndLaunchApp();
    });
    if (!installed)
        return false;
    // Shown after the hold has ended, so the calculator is not kept waiting for the user to close
    // the box.
    if (!chosen)
        exported.ShowInstalledMessage();
    if (applicationChosen)
        *applicationChosen = chosen;
    return true;
}
