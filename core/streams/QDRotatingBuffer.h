// The ring window of the stream compression. The encoder uses it as a flat
// batch buffer from its base (it never wraps); the decoder appends decoded
// bytes, hands them out from the read position and copies matches from the
// history behind the end.
#pragma once

class QDRotatingBuffer {
public:
    QDRotatingBuffer() = default;
    ~QDRotatingBuffer();
    QDRotatingBuffer(const QDRotatingBuffer&) = delete;
    QDRotatingBuffer& operator=(const QDRotatingBuffer&) = delete;

    bool SetBufferSize(int n);
    void Free();
    void Reset() { m_read = m_end = 0; }

    void AddToEnd(const void* src, int n);
    void AddToEndFromOffset(int offset, int n);
    void ReadFromBuffer(void* dst, int n);
    int BytesAvailableToRead() const;
    int BytesFromStart(int p) const;
    int BytesToEnd(int p) const;
    int RotatePointer(int p, int k) const;

    bool HasStorage() const { return m_base != nullptr; }
    unsigned char* Base() const { return m_base; }
    int Size() const { return m_size; }
    int End() const { return m_end; }
    int Read() const { return m_read; }
    int Start() const { return m_start; }
    bool Wrapped() const { return m_wrapped; }

private:
    // Positions are offsets from the base; the storage is m_size bytes.
    unsigned char* m_base = nullptr;
    int m_end = 0;
    int m_read = 0;
    int m_size = 0;
    bool m_wrapped = false;
    int m_start = 0;
};
