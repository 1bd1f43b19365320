/*
 * Manages a buffer of decimal values in which capacity counts the allocated slots and count the
 * leading ones in use. Resize, Expand and Collapse lead to reallocate or Clear, which keep count
 * within capacity. Read and Write use the same order of fields.
 */
#include "apps/graphics/OBCDArray.h"

#include <algorithm>
#include <cstring>

#include "core/streams/QDFile.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

// Frees its own buffer before reading other, so other must be a different array; operator= checks
// this.
void OBCDArray::Copy(const OBCDArray& other) {
    Clear();
    if (other.capacity > 0) {
        data = new obcd[other.capacity];
        std::memcpy(data, other.data, sizeof(obcd) * other.capacity);
        capacity = other.capacity;
    }
    count = other.count;
}

void OBCDArray::Clear() {
    delete[] data;
    data = nullptr;
    count = capacity = 0;
}

void OBCDArray::reallocate(int n) {
    obcd* fresh = n > 0 ? new obcd[n] : nullptr;
    const int kept = std::min(n, capacity);
    // Copies by capacity, not count, so values in slots past count survive too. The old buffer is
    // freed only after this.
    if (kept > 0) std::memcpy(fresh, data, sizeof(obcd) * kept);
    // New slots hold zero rather than stray bytes.
    if (n > kept) std::memset(fresh + kept, 0, sizeof(obcd) * (n - kept));
    delete[] data;
    data = fresh;
    capacity = n;
    if (count > capacity) count = capacity;
}

bool OBCDArray::Resize(int n) {
    if (n == capacity) return true;
    // A negative n asks to drop more than the whole capacity, which makes Collapse clear the
    // array.
    if (n < capacity) return Collapse(capacity - n);
    reallocate(n);
    return true;
}

bool OBCDArray::Expand(int k) {
    if (k > 0) reallocate(capacity + k);
    return true;
}

bool OBCDArray::Collapse(int k) {
    if (k <= 0) return true;
    if (k >= capacity) {
        Clear();
        return true;
    }
    reallocate(capacity - k);
    return true;
}

void OBCDArray::AddDataPoint(const SCReal& v) {
    if (count < capacity) data[count++] = v.Value();
}

bool OBCDArray::SetAt(int i, const obcd& v) {
    if (i < 0 || i >= capacity) return false;
    data[i] = v;
    // Writing past the end extends count over the gap: with count 2, setting slot 5 gives count 6,
    // and slots 2 to 4 keep what they held.
    count = std::max(count, i + 1);
    return true;
}

bool OBCDArray::GetAt(int i, obcd& v) const {
    if (i < 0 || i >= capacity) {
        v = SCReal(SC_INDETERMINATE).Value();
        return false;
    }
    v = data[i];
    return true;
}

bool OBCDArray::GetAt(int i, SCReal& v) const {
    if (i < 0 || i >= capacity) {
        v = SCReal();
        return false;
    }
    v = SCReal(data[i]);
    return true;
}

void OBCDArray::Reverse() { std::reverse(data, data + count); }

void OBCDArray::Read(QDReadFile& file) {
    if (file.ErrorFlag()) return;
    const int storedCapacity = file.ReadInt();
    const int storedCount = file.ReadInt();
    // Sizes are checked before anything is allocated from them.
    const bool sound = !file.ErrorFlag() && storedCapacity >= 0 && storedCapacity <= kMaxStoredCapacity &&
                       storedCount >= 0 && storedCount <= storedCapacity &&
                       file.EnoughLeft(12LL * storedCount);
    if (!sound) {
        file.SetErrorFlag(QDFile::ErrDataError);
        Clear();
        return;
    }
    // An equal capacity reuses the buffer, so slots past the stored count may keep older values.
    if (storedCapacity != capacity) Resize(storedCapacity);
    count = storedCount;
    for (int i = 0; i < count && !file.ErrorFlag(); ++i) data[i] = file.ReadDouble();
    // A stream that fails midway leaves an empty array, not a partly filled one.
    if (file.ErrorFlag()) Clear();
}

void OBCDArray::Write(QDWriteFile& file) const {
    file.WriteInt(capacity);
    file.WriteInt(count);
    for (int i = 0; i < count; ++i) file.WriteDouble(data[i]);
}
