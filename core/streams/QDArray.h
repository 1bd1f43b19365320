// Growable arrays of untyped pointers. The arrays never own what their
// elements point at; the object tables of the typed streams and many lists
// of the applications are built on them.
#pragma once

class QDArray {
public:
    QDArray() = default;
    virtual ~QDArray();
    QDArray(const QDArray&) = delete;
    QDArray& operator=(const QDArray&) = delete;

    // A step other than -1 becomes the growth step (0: automatic).
    void SetSize(int n, int step = -1);
    int Append(const QDArray& other);
    void Copy(const QDArray& other);
    void FreeExtra();
    void SetAtGrow(int i, void* p);
    void InsertAt(int i, void* p, int n = 1);
    void InsertAt(int i, QDArray* other);
    int RemoveAt(int i, int n = 1);
    void Add(void* p);
    void RemoveAll() { m_count = 0; }

    int GetSize() const { return m_count; }
    int GetCapacity() const { return m_capacity; }
    int GetGrowBy() const { return m_growBy; }
    void* GetAt(int i) const { return m_items[i]; }
    void SetAt(int i, void* p) { m_items[i] = p; }
    void*& operator[](int i) { return m_items[i]; }
    void* operator[](int i) const { return m_items[i]; }
    void** GetData() const { return m_items; }

protected:
    void** m_items = nullptr;
    int m_count = 0;
    int m_capacity = 0;
    int m_growBy = 0;
};

// A QDArray numbered from 1: slot 0 is not used.
class QDMap : public QDArray {
public:
    // Searches slots 1 ... count - 1.
    bool Index(void* p, int& i) const;
};
