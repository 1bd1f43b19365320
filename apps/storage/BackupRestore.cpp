// The backup: the record stream of the eZettel documents and main memory,
// measured first, then written whole in place of the file named.
#include "apps/storage/BackupRestore.h"

#include <cstring>
#include <string>
#include <vector>

#include "apps/shared/DriveFiles.h"
#include "apps/storage/CheckFileNameIsSetExtention.h"
#include "apps/storage/StorageOverwrite.h"
#include "apps/storage/UniversalProgressWindow.h"
#include "apps/storage/VqdRecords.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSStore.h"
#include "core/storage/StorageInternal.h"
#include "core/storage/VqdMainMemory.h"
#include "core/storage/cFile.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"

namespace {

constexpr char kBackupDrive[] = "\\\\fls0";
constexpr size_t kBackupDriveLength = sizeof kBackupDrive - 1;
constexpr int kBackupSaveTitle = 1194;
constexpr int kBackupWaitText = 142;

int backupBreakKey() { return BreakCheck() ? 1 : 0; }
int backupLowBattery() { return BatteryCheckNG() == 1 ? 1 : 0; }

// Turns the busy indicator on for a scope.
struct BackupBusy {
    BackupBusy() { CalcBusyDispON(); }
    ~BackupBusy() { CalcBusyDispOFF(); }
    BackupBusy(const BackupBusy&) = delete;
    BackupBusy& operator=(const BackupBusy&) = delete;
};

// The bytes the file record of a document holds; false when it cannot be
// read whole.
bool backupDocumentBytes(const std::string& path, uint32_t size, std::vector<unsigned char>& bytes) {
    bytes.resize(size);
    if (size == 0)
        return true;
    const cFileHandle h = cFile_Open(path.c_str(), 1);
    if (h <= 0)
        return false;
    uint32_t done = 0;
    // The flash image is read in pieces, as the device reads it.
    constexpr uint32_t kPiece = 10240;
    while (done < size) {
        const uint32_t n = size - done < kPiece ? size - done : kPiece;
        if (cFile_Read(h, bytes.data() + done, static_cast<int>(n)) != static_cast<int>(n))
            break;
        done += n;
    }
    cFile_Close(h);
    return done == size;
}

} // namespace

BackupRestore::Check BackupRestore::breakCheck = backupBreakKey;
BackupRestore::Check BackupRestore::lowBatteryCheck = backupLowBattery;

bool BackupRestore::IseZetData(const char* name) {
    const size_t n = name ? std::strlen(name) : 0;
    return n >= 5 && (std::strcmp(name + n - 4, ".EZE") == 0 || std::strcmp(name + n - 4, ".ZET") == 0);
}

void BackupRestore::GeteZetDataNum(int* folders, int* files) {
    int f = 0, d = 0;
    for (const FlashFolder* folder : GetActiveFlashImage()->Folders()) {
        if (!IseZetData(folder->Name()))
            continue;
        ++f;
        d += GeteZetCountInFolder(folder->Name());
    }
    if (folders)
        *folders = f;
    if (files)
        *files = d;
}

int BackupRestore::GeteZetCountInFolder(const char* name) {
    const FlashFolder* folder = GetActiveFlashImage()->FindFolder(name);
    int n = 0;
    if (folder)
        for (const FlashFile* file : folder->files)
            n += IseZetData(file->Name()) ? 1 : 0;
    return n;
}

int BackupRestore::BackupVQDEx(const char* path, bool measure, uint32_t* size, uint32_t* compressedSize,
                               UniversalProgressWindow* window) {
    if (!measure && !path)
        return 32;
    int folders = 0, files = 0;
    GeteZetDataNum(&folders, &files);
    if (folders > 0xFFFF)
        return 32;
    VqdRecordWriter out(measure);
    out.Text("0002");
    out.Hex(static_cast<uint32_t>(folders), 4, true);
    int counter = 1;
    const int total = files + 1;
    std::vector<unsigned char> bytes;
    // Only the eZettel documents: every folder with its own documents.
    for (const FlashFolder* folder : GetActiveFlashImage()->Folders()) {
        if (!IseZetData(folder->Name()))
            continue;
        out.Name(1, folder->Name());
        out.Hex(static_cast<uint32_t>(GeteZetCountInFolder(folder->Name())), 4);
        for (const FlashFile* file : folder->files) {
            if (!IseZetData(file->Name()))
                continue;
            if (breakCheck())
                return 1;
            if (lowBatteryCheck())
                return 94;
            out.Name(2, file->Name());
            out.Hex(1, 2);
            out.Hex(file->attributes, 2);
            out.Hex(file->size, 8);
            if (!backupDocumentBytes(std::string(folder->Name()) + "\\" + file->Name(), file->size, bytes))
                return 32;
            out.Raw(bytes.data(), file->size);
            if (!measure && window)
                window->UpdateProgressBar(counter, total);
            ++counter;
        }
    }
    out.Hex(3, 2);
    out.Hex(MCS_TOP_ADDRESS, 8);
    out.Hex(MCS_TOTAL_SIZE, 8);
    if (breakCheck())
        return 1;
    if (lowBatteryCheck())
        return 94;
    std::vector<unsigned char> stream;
    {
        // The words of main memory are read at its own base address.
        MCSActiveBlockScope active(mcsState().block);
        if (!VqdDeflateMainMemory(stream))
            return 32;
    }
    out.Hex(static_cast<uint32_t>(stream.size()), 8);
    out.Raw(stream.data(), stream.size());
    out.Hex(4, 2);
    out.Checksum();
    if (size)
        *size = static_cast<uint32_t>(out.size);
    if (compressedSize)
        *compressedSize = static_cast<uint32_t>(stream.size());
    if (measure)
        return 0;
    if (window)
        window->UpdateProgressBar(total, total);
    // The new file takes the old one's place only when it is complete.
    const int written = WriteDriveFile(storage_internal::widen(path).data(), out.bytes);
    switch (written) {
    case 0:
    case 38:
    case 47:
    case 143:
    case 146:
        return written;
    default:
        return 32;
    }
}

int BackupRestore::GetVQDDataSize(uint32_t* size, uint32_t* compressedSize) {
    return BackupVQDEx(nullptr, true, size, compressedSize, nullptr);
}

int BackupRestore::BackupVQD(const char* folderPath, const char* fileName, int replace) {
    char name[256] = {};
    if (!fileName || std::strlen(fileName) > 255)
        return 146;
    std::strcpy(name, fileName);
    if (!CheckFileNameIsSetExtention(name, ".vqd"))
        return 146;
    if (!folderPath || std::strncmp(folderPath, kBackupDrive, kBackupDriveLength) != 0)
        return 38;
    const char* rest = folderPath + kBackupDriveLength;
    if (*rest == '\\')
        ++rest;
    if (std::strlen(rest) + std::strlen(name) > 255)
        return 146;
    const std::string path = std::string(folderPath) + "\\" + name;

    UniversalProgressWindow window;
    window.CreateProgressWindow(GetLangText(kBackupSaveTitle), GetLangText(kBackupWaitText), nullptr);
    BackupBusy busy;
    uint32_t size = 0, compressed = 0;
    int r = 0;
    const auto measured = [&] {
        if ((r = GetVQDDataSize(&size, &compressed)) == 0)
            r = IsEnableOverwrite(path.c_str(), size);
        return r;
    };
    if (replace) {
        r = measured();
    } else {
        r = CheckAlreadyExistEntry(path.c_str(), 0);
        if (r == 24) {
            r = OverWritePop(path.c_str(), 2) == 1002 ? measured() : 24;
        } else if (r == 0 && (r = GetVQDDataSize(&size, &compressed)) == 0 && size >= StorageDriveFree()) {
            r = 143;
        }
    }
    if (r == 0)
        r = BackupVQDEx(path.c_str(), false, &size, &compressed, &window);
    window.CloseProgressWindow();
    return r;
}
