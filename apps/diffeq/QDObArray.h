// An owning array of stored objects: the lists of equations and of initial
// conditions of a differential-equation graph. Entries may be null; the
// array deletes its elements when it is destroyed or cleared, and when an
// element is replaced or removed. Stored as a 16-bit count, then per entry a
// present byte and, when it is 1, the element's own stored form.
#pragma once

#include "core/streams/QDArray.h"
#include "core/streams/QDSequenceableObject.h"

class QDReadFile;
class QDWriteFile;

class QDObArray : public QDArray {
public:
    QDObArray() = default;
    ~QDObArray() override;

    // An empty element for the reader to fill.
    virtual QDSequenceableObject* NewObject() = 0;
    // Replaces the contents; stops at the stream's sticky error, keeping
    // what was read. Null entries take no position.
    virtual void Read(QDReadFile& file);
    // Moves the elements together (dropping null entries, never an element)
    // before writing them.
    virtual void Write(QDWriteFile& file);

    // Null when i is outside the array.
    QDSequenceableObject* GetAt(int i) const;
    // Deletes the element at i, growing the array with null entries when i
    // lies beyond it.
    void SetAt(int i, QDSequenceableObject* object);
    // Deletes element i and closes the gap; a null entry or an index
    // outside the array answers false and stays.
    bool RemoveAt(int i);
    // Deletes the elements from first on and shortens the array to first.
    void Clear(int first = 0);
    // Drops the null entries, keeping the elements in order.
    void Compact();
};
