// The back end that keeps a stream as the data of a main-memory variable:
// the path is the folder, the name the variable, and the variable has the
// back end's data type. Writing sizes the variable to the announced size
// (rounded up to a multiple of 4) and then fills it in place.
#pragma once

#include <cstdint>

#include "core/streams/QDFileSystem.h"

class QDZMCSFileSystem : public QDCompressableFileSystem {
public:
    // Type 0 means the default 9.
    QDZMCSFileSystem(unsigned char type, bool reading);
    ~QDZMCSFileSystem() override;

    // The current folder of main memory when no path is set.
    const char* GetPath() override;
    void Open(int write, int size) override;
    void Close() override;
    void ReInitialize() override;
    int FileExists() override;
    int FileSize() override;
    int ReadData(void* dst, int n) override;
    int WriteData(const void* src, int n) override;
    int Rename(const char* name, const char* path) override;
    int Delete() override;
    int NameCheck(const char* text) override;
    int PathCheck(const char* text) override;
    void ErrorMessage(QDString* text) override;
    int Lock(int on) override;
    int IsLocked(int& locked) override;

    // The names' check, then the variable's search with the type check.
    int FileCheck();

    unsigned char DataType() const { return m_type; }
    uint32_t Remaining() const { return m_remaining; }
    uint32_t Consumed() const { return m_consumed; }

private:
    // 0 with the data and size, 48 and the others of the search, or 51 for
    // another data type.
    int Search(unsigned char** data, uint32_t* size, unsigned char* attributes = nullptr);

    unsigned char* m_data = nullptr;
    uint32_t m_remaining = 0;
    uint32_t m_consumed = 0;
    unsigned char m_type;
};
