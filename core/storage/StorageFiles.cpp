/*
 * Opens, reads, writes, positions and closes files by handle on top of POSIX descriptors. Opening
 * turns a storage name into a host path through hostOfAny, and the later calls work on the
 * descriptor inside the handle. A handle from Dfile_OpenFile carries the device number in bits 24
 * to 27, while DfileHDD_OpenFile returns the bare descriptor. Both kinds pass through
 * descriptorOf, which clears those bits. Failures come back as negative codes, mostly converted
 * from errno right after the failing call.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/host/SafeFile.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageInternal.h"

using namespace storage_internal;

namespace {
constexpr int kDeviceMask = 0x0F000000;
// The complement of kDeviceMask. The top four bits are kept, so a negative handle stays negative
// and the system calls reject it.
constexpr int kDescriptorMask = static_cast<int>(0xF0FFFFFFu);

int deviceOfHandle(int handle) { return (handle & kDeviceMask) >> 24; }
int descriptorOf(int handle) { return handle & kDescriptorMask; }
// A bare descriptor has device 0 here, so the calls that check this refuse handles from
// DfileHDD_OpenFile.
bool knownDevice(int handle) { return deviceOfHandle(handle) == 1 || deviceOfHandle(handle) == 3; }

// No creation flag is given, so opening does not make a missing file. Any mode other than 1, 2 and
// 128 opens for both reading and writing.
int openFlags(int mode) {
    if (mode == 1 || mode == 128)
        return O_RDONLY;
    return mode == 2 ? O_WRONLY : O_RDWR;
}

// Only the drive's regular files are opened: a FIFO would hold the open
// until a writer came, a device must never be written.
int openRegular(const std::string& host, int mode) {
    const int fd = safefile::OpenRegular(host, openFlags(mode));
    if (fd < 0)
        return errno == ENXIO ? DFILE_ERR_NOT_ALLOWED : StorageAPI::HDDdev_ErrorConv();
    return fd;
}

// Makes one write call at the current position and returns the count it reports. A size of 0
// succeeds without touching the descriptor.
int writeAll(int fd, const void* data, int size) {
    if (size == 0)
        return 0;
    if (size < 0)
        return DFILE_ERR_ARGUMENT;
    const ssize_t n = write(fd, data, static_cast<size_t>(size));
    // EBADF also covers a descriptor that was opened for reading only, hence the access code;
    // other failures are reported as a full drive.
    if (n < 0)
        return errno == EBADF ? DFILE_ERR_ACCESS : DFILE_ERR_FULL;
    return static_cast<int>(n);
}
} // namespace

int StorageAPI::Dfile_OpenFile(const StorageChar* path, int mode, _securitydesc*) {
    std::string bytes;
    if (!fitsLimit(path, bytes))
        return DFILE_ERR_PATH_LONG;
    const int device = deviceOf(bytes);
    if (device < 0)
        return DFILE_ERR_DEVICE;
    std::string host;
    // A nonzero result is the error to pass on; host is used only after a result of 0.
    if (const int r = hostOfAny(bytes, device, host))
        return r;
    const int fd = openRegular(host, mode);
    if (fd < 0)
        return fd;
    // Descriptor 5 on the storage drive (device 1) gives 0x01000005, on a host path (device 3)
    // 0x03000005.
    return (fd & kDescriptorMask) | (device << 24);
}

int StorageAPI::DfileHDD_OpenFile(const StorageChar* path, int mode) {
    std::string bytes;
    if (!toBytes(path, bytes))
        return DFILE_ERR_PATH_LONG;
    std::string host;
    // An unrecognised name is treated as a host path, so hostOfAny decides whether it is accepted.
    const int device = deviceOf(bytes) == 1 ? 1 : 3;
    if (const int r = hostOfAny(bytes, device, host))
        return r;
    return openRegular(host, mode);
}

int StorageAPI::Dfile_CloseFile(int handle) {
    if (!knownDevice(handle))
        return DFILE_ERR_DEVICE;
    return DfileHDD_CloseFile(handle);
}

int StorageAPI::DfileHDD_CloseFile(int handle) {
    // The device bits are removed first, so handles from either open call can be closed here.
    if (close(descriptorOf(handle)) == 0)
        return 0;
    return errno == EBADF ? DFILE_ERR_BAD_HANDLE : DFILE_ERR_OTHER;
}

int StorageAPI::Dfile_ReadFile(int handle, void* buffer, int size, int offset) {
    return DfileHDD_ReadFile(handle, buffer, size, offset);
}

int StorageAPI::DfileHDD_ReadFile(int handle, void* buffer, int size, int offset) {
    const int fd = descriptorOf(handle);
    if (size < 0)
        return DFILE_ERR_ARGUMENT;
    // A negative offset means reading on from the current position. Otherwise the position is
    // moved, and it stays after the bytes read.
    if (offset >= 0 && lseek(fd, offset, SEEK_SET) < 0)
        return HDDdev_ErrorConv();
    const ssize_t n = read(fd, buffer, static_cast<size_t>(size));
    return n < 0 ? HDDdev_ErrorConv() : static_cast<int>(n);
}

int StorageAPI::Dfile_WriteFile(int handle, const void* data, int size) {
    if (!knownDevice(handle))
        return DFILE_ERR_DEVICE;
    return writeAll(descriptorOf(handle), data, size);
}

int StorageAPI::Dfile_WriteFileWithNoFlash(int handle, const void* data, int size) {
    return Dfile_WriteFile(handle, data, size);
}

int StorageAPI::DfileHDD_WriteFile(int handle, const void* data, int size) {
    return writeAll(descriptorOf(handle), data, size);
}

int StorageAPI::DfileHDD_WriteFileWithNoFlash(int handle, const void* data, int size) {
    return DfileHDD_WriteFile(handle, data, size);
}

// Positions and then writes, so the file position ends after the bytes written.
int StorageAPI::Dfile_PackWriteFile(int handle, const void* data, int size, int offset) {
    if (!knownDevice(handle))
        return DFILE_ERR_DEVICE;
    if (offset < 0)
        return DFILE_ERR_ARGUMENT;
    if (lseek(descriptorOf(handle), offset, SEEK_SET) < 0)
        return HDDdev_ErrorConv();
    return writeAll(descriptorOf(handle), data, size);
}

int StorageAPI::Dfile_SeekFile(int handle, int offset, int mode) {
    if (!knownDevice(handle))
        return DFILE_ERR_DEVICE;
    // Refused for relative moves as well, so those can only go forward.
    if (offset < 0)
        return DFILE_ERR_ARGUMENT;
    // Mode 2 is relative on the storage drive only; for a host path the offset counts from the
    // start whatever the mode.
    const int whence = deviceOfHandle(handle) == 1 && mode == 2 ? SEEK_CUR : SEEK_SET;
    const off_t at = lseek(descriptorOf(handle), offset, whence);
    return at < 0 ? HDDdev_ErrorConv() : static_cast<int>(at);
}

int StorageAPI::DfileHDD_SeekFile(int handle, int offset, int mode) {
    if (offset < 0)
        return DFILE_ERR_ARGUMENT;
    // The device is not looked at here, so mode 2 is relative for any handle.
    const off_t at = lseek(descriptorOf(handle), offset, mode == 2 ? SEEK_CUR : SEEK_SET);
    return at < 0 ? HDDdev_ErrorConv() : static_cast<int>(at);
}

int StorageAPI::Dfile_GetFilePosition(int handle) {
    if (!knownDevice(handle))
        return DFILE_ERR_DEVICE;
    return DfileHDD_GetFilePosition(handle);
}

int StorageAPI::DfileHDD_GetFilePosition(int handle) {
    // Moving by 0 from the current position reports it without changing it.
    const off_t at = lseek(descriptorOf(handle), 0, SEEK_CUR);
    return at < 0 ? HDDdev_ErrorConv() : static_cast<int>(at);
}

int StorageAPI::Dfile_FlashFile(int handle) {
    // Device 3 is refused too: syncing is offered for storage drive files only.
    if (deviceOfHandle(handle) != 1)
        return DFILE_ERR_DEVICE;
    return fsync(descriptorOf(handle)) == 0 ? 0 : HDDdev_ErrorConv();
}

int StorageAPI::Dfile_GetFileSize(int handle, const StorageChar* path) { return DfileHDD_GetFileSize(handle, path); }

// The size comes from the path and the handle is ignored. A bad name, another device or a missing
// file all give the same bad-handle code.
int StorageAPI::DfileHDD_GetFileSize(int, const StorageChar* path) {
    std::string bytes, host;
    if (!toBytes(path, bytes) || deviceOf(bytes) != 1 || hostOfDrive(bytes, host) != 0)
        return DFILE_ERR_BAD_HANDLE;
    struct stat st;
    if (stat(host.c_str(), &st) != 0)
        return DFILE_ERR_BAD_HANDLE;
    return static_cast<int>(st.st_size);
}
