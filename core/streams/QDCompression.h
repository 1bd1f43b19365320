// The compressor that every compressable back end carries. All bytes of a
// typed stream pass through it: straight (optionally through a 40,960-byte
// staging buffer) or through the system's byte-oriented LZ scheme. In the
// counting pass of a writer it only counts what it would store.
//
// Compressed section: tokens. Header b = 0 is invalid; 1..127 is a literal
// run of b bytes; b >= 128 with a second byte c is a match of
// L = (b >> 1) & 63 bytes that begin D = (b & 1) * 256 + c bytes before
// the end of the output.
#pragma once

#include "core/streams/QDRotatingBuffer.h"

enum COMPRESSION_Type {
    COMPRESSION_NONE = 0,
    COMPRESSION_UNSUPPORTED = 1,
    COMPRESSION_LZ = 3,
};

class QDCompressableFileSystem;

class QDCompression {
public:
    static constexpr int kStagingSize = 40960;
    static constexpr int kReadWindow = 1024;
    static constexpr int kWriteWindow = 512;
    static constexpr int kMatchMargin = 63;

    QDCompression(bool reading, bool staged);
    ~QDCompression();
    QDCompression(const QDCompression&) = delete;
    QDCompression& operator=(const QDCompression&) = delete;

    void SetFileSystem(QDCompressableFileSystem* fs) { m_fs = fs; }

    int ReadBytes(void* dst, int n);
    int WriteBytes(const void* src, int n, int writing);

    COMPRESSION_Type SetCompressRead(COMPRESSION_Type type);
    COMPRESSION_Type SetCompressWrite(COMPRESSION_Type type, int writing);
    COMPRESSION_Type SetCompress(COMPRESSION_Type type);
    COMPRESSION_Type GetCompress() const { return m_type; }
    COMPRESSION_Type ReadAndSetCompressionFlag();
    // A flag byte read from a stream: 0 and 3 switch by the reader's rules,
    // 1 is refused (error 458), other values are ignored.
    void ApplyCompressionFlag(unsigned char flag);
    COMPRESSION_Type WriteAndSetCompressionFlag(COMPRESSION_Type type, int writing);

    void SetReadType();
    void SetWriteType();

    // Staging buffer 1 (interactive documents).
    void IntData_eZet();
    void WriteBytesBuffer();
    bool ReadBytesBuffer(int n);
    void SetReadFlag(bool on) { m_stagedRead = on; }
    bool ReadFlag() const { return m_stagedRead; }
    bool HasBuffer() const { return m_stage1.data != nullptr; }
    int BufferPosition() const { return m_stage1.position; }

    // Staging buffer 2 (stream images kept in memory and replayed).
    void IntData_PP();
    bool IntData_PP(const void* src, int n);
    void WriteBytesBufferPP();
    bool ReadBytesBufferPP(int n);
    void SetWriteFlagPP(bool on) { m_stagedWrite2 = on; }
    void SetReadFlagPP(bool on) { m_stagedRead2 = on; }
    bool ReadFlagPP() const { return m_stagedRead2; }
    bool HasBufferPP() const { return m_stage2.data != nullptr; }
    const unsigned char* BufferPP() const { return m_stage2.data; }
    int BufferPositionPP() const { return m_stage2.position; }

    static bool IsCompressionHeader(unsigned char b) { return (b & 0x80) != 0; }
    static int GetCompressionLength(unsigned char b) { return (b >> 1) & 63; }
    static int GetCompressionOffset(unsigned char b, unsigned char next) { return (b & 1) * 256 + next; }

    int ByteForceCompression(int writing);

    int OutputCount() const { return m_outputCount; }
    void SetOutputCount(int n) { m_outputCount = n; }
    int WindowSize() const { return m_windowSize; }
    int Direction() const { return m_direction; }
    const QDRotatingBuffer& Window() const { return m_window; }

    // An upper bound of the bytes that reading can still deliver, or -1
    // when the stored size is not known. Lengths read from a stream are
    // checked against it before anything is allocated.
    long long MaxReadable() const;
    // The back end was opened (again): nothing of its stored bytes is
    // taken yet.
    void RestartRawCount() { m_rawConsumed = 0; }

private:
    struct Staging {
        unsigned char* data = nullptr;
        int position = 0;
        int fill = 0;      // bytes loaded (reading)
        int remaining = 0; // stored bytes not yet loaded (reading)
    };

    bool StoreRaw(const void* src, int n);
    bool StoreStaged(Staging& s, const void* src, int n);
    bool FetchRaw(void* dst, int n);
    bool FetchStaged(Staging& s, void* dst, int n);
    bool LoadStaged(Staging& s, int n);
    bool BackendRead(void* dst, int n);
    long long RawBytesLeft() const;

    bool AppendToWindow(const unsigned char* src, int n, int writing);
    bool EncodeBatch(int count, int writing);
    bool EmitLiterals(const unsigned char* p, int k, int writing);
    bool EmitMatch(int length, int offset, int writing);
    int FindMatch(int i, int count, int& position) const;
    int DecodeToken();
    bool BackendUsable() const;

    QDCompressableFileSystem* m_fs = nullptr;
    QDRotatingBuffer m_window;
    int m_outputCount = 0;
    int m_windowSize;
    COMPRESSION_Type m_type = COMPRESSION_NONE;
    short m_direction;
    int m_givenWriting = 0;
    int m_givenCounting = 0;
    bool m_stagedWrite;
    bool m_stagedRead = false;
    bool m_stagedWrite2 = false;
    bool m_stagedRead2 = false;
    bool m_setEZetFlag = false;
    Staging m_stage1;
    Staging m_stage2;
    // Decoder bookkeeping: bytes decoded since the window was allocated
    // (matches may not reach before them) and stored bytes taken straight
    // from the back end.
    int m_decoded = 0;
    long long m_rawConsumed = 0;
};
