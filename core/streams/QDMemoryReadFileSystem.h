// A read-only back end over bytes held in memory: a reader that replays a
// record already taken from its stream, from any offset (the bytes are not
// owned and must outlive the reader).
#pragma once

#include <cstddef>

#include "core/streams/QDFileSystem.h"

class QDMemoryReadFileSystem : public QDCompressableFileSystem {
public:
    QDMemoryReadFileSystem(const unsigned char* data, size_t size);
    ~QDMemoryReadFileSystem() override;

    void Open(int write, int size) override;
    void Close() override;
    int FileExists() override { return 1; }
    int FileSize() override;
    // Fails (error 21) rather than deliver fewer bytes than asked.
    int ReadData(void* dst, int n) override;
    // Refused: the bytes are only read.
    int WriteData(const void* src, int n) override;

private:
    const unsigned char* m_data;
    size_t m_size;
    size_t m_position = 0;
};
