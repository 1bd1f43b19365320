// A growable array of 12-byte BCD values, the list of numbers behind point
// plots and geometry lists. It never grows by itself: capacity changes are
// explicit and each one reallocates exactly. Stored as capacity, count and
// the first count values.
#pragma once

#include "core/SCReal.h"
#include "numbers/obcd.h"

class QDReadFile;
class QDWriteFile;

class OBCDArray {
public:
    // Largest capacity a stored array may ask for (about 32 MiB of values).
    static constexpr int kMaxStoredCapacity = (32 * 1024 * 1024) / 12;

    OBCDArray() = default;
    OBCDArray(const OBCDArray& other) { Copy(other); }
    OBCDArray& operator=(const OBCDArray& other) {
        if (this != &other) Copy(other);
        return *this;
    }
    virtual ~OBCDArray() { Clear(); }

    // Takes other's capacity, all its slots and its count.
    void Copy(const OBCDArray& other);
    void Clear();
    // Capacity changes keep the values that still fit; count is lowered
    // to the new capacity when it exceeded it.
    bool Resize(int n);
    bool Expand(int k);
    bool Collapse(int k);
    // A full array drops the value.
    void AddDataPoint(const SCReal& v);
    bool SetAt(int i, const obcd& v);
    // Outside 0 ... capacity - 1: false, v undefined (or 0 for the real form).
    bool GetAt(int i, obcd& v) const;
    bool GetAt(int i, SCReal& v) const;
    obcd& operator[](int i) { return data[i]; }
    const obcd& operator[](int i) const { return data[i]; }
    void Reverse();

    // A stored array whose sizes cannot be right (negative capacity, count
    // above capacity, more values than the stream holds) is refused: the
    // array is left empty and the stream marked in error.
    void Read(QDReadFile& file);
    void Write(QDWriteFile& file) const;

    int count = 0;
    int capacity = 0;
    obcd* data = nullptr;

private:
    // A new buffer of n slots holding the first min(n, capacity) old ones.
    void reallocate(int n);
};
