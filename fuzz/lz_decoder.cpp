// The LZ decoder of typed streams: tokens that reach before the decoded
// bytes or past the stored ones stop the stream with an error. The first
// input byte chooses the staged or the direct reading path; the rest is the
// stored stream, its compression flag first.
#include <cstring>

#include "FuzzSupport.h"
#include "core/streams/QDFileSystem.h"
#include "core/streams/QDReadFile.h"

namespace {

// A back end over the input bytes, read-only.
class InputBackEnd : public QDCompressableFileSystem {
public:
    InputBackEnd(const uint8_t* data, size_t size, bool staged)
        : QDCompressableFileSystem(true, staged), m_data(data), m_size(size) {}
    ~InputBackEnd() override { InputBackEnd::Close(); }

    void Open(int write, int) override {
        if (write) {
            SetErrorCode(-1);
            return;
        }
        m_position = 0;
        SetFlags(FlagOpen);
    }
    void Close() override { ClearFlags(FlagOpen); }
    int FileExists() override { return 1; }
    int FileSize() override { return static_cast<int>(m_size); }
    int ReadData(void* dst, int n) override {
        if (!IsOpen() || GetErrorCode() != 0) return 0;
        if (n < 0 || m_position + static_cast<size_t>(n) > m_size) {
            SetErrorCode(21);
            return 0;
        }
        if (n) std::memcpy(dst, m_data + m_position, static_cast<size_t>(n));
        m_position += static_cast<size_t>(n);
        return 1;
    }
    int WriteData(const void*, int) override {
        SetErrorCode(-1);
        return 0;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 200000) return 0;
    QDReadFile file(new InputBackEnd(data + 1, size - 1, (data[0] & 1) != 0));
    file.Set("stream", "fuzz");
    file.ReadAndSetCompressionFlag();
    static unsigned char out[4096];
    for (int i = 0; i < 2048 && file.IsNotError(); ++i) {
        if (!file.ReadBytes(out, 1 + (i * 97) % static_cast<int>(sizeof out))) break;
    }
    return 0;
}
