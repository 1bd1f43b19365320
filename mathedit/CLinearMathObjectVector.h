// The growable member array of rows: one contiguous block of object
// pointers, each holding one reference of its object exactly as a handle
// does.
#pragma once

#include "mathedit/CLinearMathObject.h"

class LinearMathObject;

class CLinearMathObjectVector {
public:
    enum ResizeMode { KeepMembers = 0, ReleaseMembers = 1 };
    // No more members than cursor indices.
    static constexpr int kMaxCount = 0x7FFF;

    CLinearMathObjectVector() = default;
    CLinearMathObjectVector(const CLinearMathObjectVector& source, int first = 0, int end = -1);
    CLinearMathObjectVector& operator=(const CLinearMathObjectVector& source);
    ~CLinearMathObjectVector();

    int Count() const { return m_count; }
    // False when memory runs out (nothing changed then).
    bool SetSize(int n, ResizeMode mode);
    // Null when out of range.
    LinearMathObject* GetAt(int i) const;
    // i = -1: at the end; nothing when i is out of range or the vector
    // cannot grow.
    void InsertAt(const CLinearMathObject& object, int i);
    // Members first..end-1 of source at position at (-1: the end).
    void InsertRange(const CLinearMathObjectVector& source, int at, int first, int end);
    void DeleteAt(int i);
    // end = -1: to the end.
    void DeleteRange(int first, int end);
    void SetAt(const CLinearMathObject& object, int i);
    void Clear();
    void FreeExtra();
    // Every member replaced by its own deep copy.
    void OwnContents();

    static void SetLinearMathObject(LinearMathObject*& slot, LinearMathObject* object);
    static void DeleteLinearMathObject(LinearMathObject* object);

protected:
    int GrowthStep() const;
    bool Reallocate(int capacity);

    // Wider than 16 bits so that growth past the last count cannot wrap.
    int m_count = 0;
    int m_capacity = 0;
    LinearMathObject** m_items = nullptr;
};
