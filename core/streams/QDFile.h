// A stream file over one owned back end. It forwards names, opening, sizes
// and raw data to the back end and reads the sticky error code from it.
// Without a back end every query answers 0, false or "".
#pragma once

#include "core/QDString.h"
#include "core/streams/QDCompression.h"

class QDFileSystem;

class QDFile {
public:
    // Error codes of the stream layer.
    enum : int {
        ErrCustom = -1,
        ErrInsufficientMemory = 16,
        ErrBadLength = 25,
        ErrMalloc = 95,
        ErrException = 415,
        ErrDataError = 458,
        ErrTooManyFiles = 470,
        ErrUnknownType = 1509,
        ErrNewerVersion = 1511,
    };

    QDFile() = default;
    explicit QDFile(QDFileSystem* fs) : m_fs(fs) {}
    virtual ~QDFile();
    QDFile(const QDFile&) = delete;
    QDFile& operator=(const QDFile&) = delete;

    virtual int FileSize();
    virtual int ReadData(void* dst, int n);
    virtual int WriteData(const void* src, int n);

    void SetFileSystem(QDFileSystem* fs);
    QDFileSystem* GetFileSystem() const { return m_fs; }

    const char* GetName() const;
    const char* GetPath() const;
    void SetName(const char* name);
    void SetPath(const char* path);
    void Set(const char* name, const char* path);

    void Open(int mode, int size);
    void Close();
    void ReInitialize();
    int Delete();
    int FileExists();
    int Lock(int on);
    int IsLocked(int& locked);
    int Rename(const char* name, const char* path);
    int ForceRename(const char* name, const char* path);
    int ForceDelete();

    void SetErrorCode(int code);
    void SetErrorFlag(int code);
    bool ErrorFlag() const { return GetErrorCode() != 0; }
    int GetErrorCode() const;
    bool ErrCodeIsLangNo() const;
    bool IsOpen() const;
    bool IsUsable() const;
    bool IsNotError() const;
    bool IsOverwriteErr() const;
    void SetMallocError();
    void SetExceptionError();
    QDCompression* GetCompressor() const;
    void ErrorMessage(QDString* text) const;
    void SetCustomErrorMessage(const char* text);
    // The error message in the "ERROR!" box. ErrorPopup may be called inside
    // drawing brackets: it closes them for the box and reopens them after.
    void ErrorPopup();
    void ShowErrorWindow();

    // Process-wide byte-swapping switches of the calculator thread.
    static bool AllByteSwappingDisabled() { return m_all_byte_swapping_disabled; }
    static bool ReadByteSwappingDisabled() {
        return m_read_byte_swapping_disabled || m_all_byte_swapping_disabled;
    }
    static bool DisableAllByteSwapping(bool on);
    static bool DisableReadByteSwapping(bool on);
    static void ResetByteSwapping() { m_all_byte_swapping_disabled = m_read_byte_swapping_disabled = false; }
    static void ByteSwap(int& value);

protected:
    QDFileSystem* m_fs = nullptr;

    static bool m_all_byte_swapping_disabled;
    static bool m_read_byte_swapping_disabled;
};
