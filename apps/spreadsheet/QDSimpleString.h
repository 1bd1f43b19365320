// A bare owned text of the calculator's character set, as cells keep their
// display texts: the empty text is no buffer at all, so empty cells cost a
// pointer.
#pragma once

class QDReadFile;
class QDWriteFile;

class QDSimpleString {
public:
    // Stored texts longer than this mark the file as failed.
    static constexpr int kMaxStoredLength = 32767;

    QDSimpleString() = default;
    explicit QDSimpleString(const char* text) { Init(text); }
    QDSimpleString(const QDSimpleString& other) { Init(other.text); }
    QDSimpleString& operator=(const QDSimpleString& other);
    QDSimpleString& operator=(const char* text);
    ~QDSimpleString() { Clear(); }

    // A copy of text; an empty or null text keeps no buffer.
    void Init(const char* text);
    void Clear();
    // Hands over a buffer from new[] (null or "" gives the empty text).
    void Take(char* buffer);

    // Never null.
    const char* Text() const { return text ? text : ""; }
    bool IsEmpty() const { return !text; }

    // 32-bit byte length, then the bytes without a terminator.
    void Write(QDWriteFile& file) const;
    void Read(QDReadFile& file);

private:
    char* text = nullptr;
};
