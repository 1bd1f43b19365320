// Bit packing inside byte streams: flag bytes, flag buffers over a byte sink
// or source, and block-aligned bit-field buffers whose fields never cross a
// block boundary (documents store their flags and small fields with them).
#pragma once

// Byte sink and byte source of the flag buffers; the typed streams
// implement them.
class QDFlagWriter {
public:
    virtual void WriteByte(char c) = 0;

protected:
    ~QDFlagWriter() = default;
};

class QDFlagReader {
public:
    virtual signed char ReadByte() = 0;

protected:
    ~QDFlagReader() = default;
};

class QDFlagByte {
public:
    QDFlagByte() { SetMSBitFirst(true); }

    int SetMSBitFirst(bool msbFirst);
    void NextMask();
    int GetNextFlag();
    void SetNextFlag(bool f);
    bool CheckRemainder();

    int Value() const { return m_value; }
    void SetValue(int v) { m_value = v; }
    int Mask() const { return m_mask; }
    int BitsLeft() const { return m_bitsLeft; }

protected:
    void Restart();

    int m_value = 0;
    int m_mask = 0x80;
    int m_firstMask = 0x80;
    int m_bitsLeft = 8;
    bool m_msbFirst = true;
};

class QDFlagWriteBuffer : public QDFlagByte {
public:
    explicit QDFlagWriteBuffer(QDFlagWriter* sink = nullptr) : m_sink(sink) {}
    void SetSink(QDFlagWriter* sink) { m_sink = sink; }

    void WriteFlag(bool f);
    void WriteFlags(int value, int n);
    void Flush();

private:
    QDFlagWriter* m_sink;
};

class QDFlagReadBuffer : public QDFlagByte {
public:
    explicit QDFlagReadBuffer(QDFlagReader* source = nullptr);
    void SetSource(QDFlagReader* source) { m_source = source; }

    bool ReadFlag();
    int ReadFlags(int n);
    int GetBitsAvailable() const { return m_bitsLeft == 0 ? 8 : m_bitsLeft; }
    void Flush();

private:
    QDFlagReader* m_source;
};

class QDBitFieldWriteBuffer : public QDFlagWriter {
public:
    explicit QDBitFieldWriteBuffer(QDFlagWriter* sink);
    virtual ~QDBitFieldWriteBuffer() = default;

    void Start(int blockSize);
    void WriteFlags(int value, int n);
    void Flush();
    int GetBitsAvailable() const;
    void WriteByte(char c) override;

private:
    QDFlagWriteBuffer m_buffer;
    QDFlagWriter* m_sink;
    int m_blockSize = 0;
    int m_position = 0;
};

class QDBitFieldReadBuffer : public QDFlagReader {
public:
    explicit QDBitFieldReadBuffer(QDFlagReader* source);
    virtual ~QDBitFieldReadBuffer() = default;

    void Start(int blockSize);
    int ReadFlags(int n);
    void Flush();
    int GetBitsAvailable() const;
    signed char ReadByte() override;

private:
    QDFlagReadBuffer m_buffer;
    QDFlagReader* m_source;
    int m_blockSize = 0;
    int m_position = 0;
};
