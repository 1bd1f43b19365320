// The back ends of the stream files. A back end decides where the bytes of
// a stream live and keeps the stream's sticky error code: operations set
// it, and only SetErrorCode(0), SetName, SetPath, Set and the renames clear
// it again.
#pragma once

#include "core/QDString.h"
#include "core/streams/QDCompression.h"

class QDFileSystem {
public:
    // Bits of the flags byte.
    enum : unsigned char {
        FlagOpen = 0x01,
        FlagLangNo = 0x02,       // the error code is a message number
        FlagCompressable = 0x04, // carries a QDCompression, supports locks
        FlagOverwrite = 0x08,    // the last error is a space or replacement error
    };

    QDFileSystem();
    virtual ~QDFileSystem();
    QDFileSystem(const QDFileSystem&) = delete;
    QDFileSystem& operator=(const QDFileSystem&) = delete;

    virtual void GetUserName(QDString& name);
    virtual void GetUserPath(QDString& path);
    virtual const char* GetName();
    virtual const char* GetPath();
    virtual void SetName(const char* name);
    virtual void SetPath(const char* path);
    virtual void Open(int write, int size);
    virtual void Close();
    virtual void ReInitialize();
    virtual int FileExists();
    virtual int FileSize();
    virtual int ReadData(void* dst, int n);
    virtual int WriteData(const void* src, int n);
    virtual int Rename(const char* name, const char* path);
    virtual int Move(const char* path);
    virtual int Delete();
    virtual int NameCheck(const char* name);
    virtual int PathCheck(const char* path);
    virtual void ErrorMessage(QDString* text);

    void Set(const char* name, const char* path);
    void Set(const char* name, const char* path, bool raw);
    int ValidateNames();
    int ValidateNames(const char* name, const char* path);

    void SetErrorCode(int code);
    void SetErrorFlag(int code);
    int GetErrorCode() const { return m_errorCode; }
    void SetCustomErrorMessage(const char* text);
    const QDString& CustomErrorMessage() const { return m_customMessage; }

    // Forwarded to a compressable back end; 0 and nothing done otherwise.
    int Lock(int on);
    int IsLocked(int& locked);

    unsigned char Flags() const { return m_flags; }
    void SetFlags(unsigned char bits) { m_flags |= bits; }
    void ClearFlags(unsigned char bits) { m_flags &= static_cast<unsigned char>(~bits); }
    bool IsOpen() const { return (m_flags & FlagOpen) != 0; }
    bool ErrCodeIsLangNo() const { return (m_flags & FlagLangNo) != 0; }
    bool IsCompressable() const { return (m_flags & FlagCompressable) != 0; }
    bool IsOverwriteErr() const { return (m_flags & FlagOverwrite) != 0; }

protected:
    int m_errorCode = 0;
    QDString m_customMessage;
    QDString m_name;
    QDString m_path;
    unsigned char m_flags = 0;
};

class QDCompressableFileSystem : public QDFileSystem {
public:
    QDCompressableFileSystem(bool reading, bool staged);

    virtual int Lock(int on);
    virtual int IsLocked(int& locked);

    QDCompression* GetCompressor() { return &m_compression; }

protected:
    QDCompression m_compression;
};

// Inert back ends of the older storage classes; kept with their answers.
class QDFlashFileSystem : public QDFileSystem {
public:
    int Rename(const char* name, const char* path) override;
    int Delete() override;
    int NameCheck(const char* name) override;
    int PathCheck(const char* path) override;
    void ErrorMessage(QDString* text) override;
    int Copy(const char* name, const char* path);
    int MoveFlashFile(const char* name, const char* path);
    QDString FullName(const char* name, const char* path);
};

class QDMCSFileSystem : public QDFileSystem {
public:
    const char* GetPath() override;
    int Rename(const char* name, const char* path) override;
    int Delete() override;
    int NameCheck(const char* name) override;
    int PathCheck(const char* path) override;
    void ErrorMessage(QDString* text) override;
    int FileCheck();
};
