// The back end that keeps a stream as a file of the flash image, reached
// through the C file interface. The name is the file, the path its folder
// ("<folder>.ZET").
//
// Writing never touches the old content until the new content is complete:
// the bytes go to a replacing handle, and closing keeps them only when no
// error was set and exactly the announced size was written. A file created
// for the write is removed again when the write does not complete.
#pragma once

#include <cstdint>

#include "core/streams/QDFileSystem.h"

class QDZFlashFileSystem : public QDCompressableFileSystem {
public:
    QDZFlashFileSystem(bool reading, bool staged);
    ~QDZFlashFileSystem() override;

    void Open(int write, int size) override;
    void Close() override;
    int FileExists() override;
    int FileSize() override;
    int ReadData(void* dst, int n) override;
    int WriteData(const void* src, int n) override;
    int Rename(const char* name, const char* path) override;
    int Delete() override;
    // 5 to 30 characters, and an ordinary character before the final
    // extension; "*", "?" and "\" refused before it.
    int NameCheck(const char* text) override;
    int PathCheck(const char* text) override;
    void ErrorMessage(QDString* text) override;
    int Lock(int on) override;
    int IsLocked(int& locked) override;

    QDString FullName(const char* name, const char* path);
    // Copies the current file to name in folder path (made when missing);
    // a copy that fails part-way leaves no target behind.
    int Copy(const char* name, const char* path, int flag);
    int MoveFlashFile(const char* name, const char* path);

    int64_t DeviceHandle() const { return m_device; }

private:
    int64_t m_device = 0;
    bool m_writing = false;
    bool m_created = false;
    long long m_announced = 0;
    long long m_written = 0;
};
