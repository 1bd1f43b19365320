// A handle that counts its holders in the held object's own 16-bit
// reference_count (0 when made): taking a non-null object adds one, an
// assignment takes the new object before it lets the old one go, and a
// release at a count below 2 deletes the object. The typed selections and
// the object selector of a drawing are held so.
#pragma once

template <class T>
class CountedHandle {
public:
    CountedHandle() = default;
    CountedHandle(T* object) : m_object(object) { Take(m_object); }
    CountedHandle(const CountedHandle& other) : m_object(other.m_object) { Take(m_object); }
    ~CountedHandle() { Drop(m_object); }
    CountedHandle& operator=(const CountedHandle& other) {
        if (other.m_object == m_object) return *this;
        T* next = other.m_object;
        Take(next);
        Drop(m_object);
        m_object = next;
        return *this;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

protected:
    // Lets go of the object and empties the handle.
    void Release() { Drop(m_object); }
    // Holds object in place of the present one.
    void Reset(T* object) {
        Drop(m_object);
        m_object = object;
        Take(m_object);
    }

private:
    static void Take(T* o) {
        if (o) ++o->reference_count;
    }
    static void Drop(T*& o) {
        if (!o) return;
        if (o->reference_count < 2) delete o;
        else --o->reference_count;
        o = nullptr;
    }

    T* m_object = nullptr;
};
