/*
 * Grows and edits a block of untyped pointers in which the first m_count slots are in use and the
 * rest, up to m_capacity, are spare. SetSize does the enlarging; the methods that need more room
 * call it and then compare m_count with the size they wanted, because a failed allocation leaves
 * the array as it was and reports nothing. RemoveAt only lowers m_count, so memory goes back in
 * FreeExtra, in SetSize with a size of zero or less, or in the destructor.
 */
#include "core/streams/QDArray.h"

#include <climits>
#include <cstdlib>
#include <cstring>

QDArray::~QDArray() { std::free(m_items); }

void QDArray::SetSize(int n, int step) {
    if (step != -1) m_growBy = step;
    if (n <= 0) {
        std::free(m_items);
        m_items = nullptr;
        m_count = m_capacity = 0;
        return;
    }
    if (!m_items) {
        void** items = static_cast<void**>(std::calloc(static_cast<size_t>(n), sizeof(void*)));
        if (!items) return;
        m_items = items;
        m_capacity = m_count = n;
        return;
    }
    if (n <= m_capacity) {
        // Spare slots can hold pointers left by a removal or memory that malloc never set, so
        // slots coming back into use are cleared.
        if (n > m_count)
            std::memset(m_items + m_count, 0, static_cast<size_t>(n - m_count) * sizeof(void*));
        m_count = n;
        return;
    }
    // With a step of 0 the spare room follows the size: a full array of 100 elements asked for 101
    // grows by 100 / 8 = 12 to a capacity of 112.
    long long grow = m_growBy;
    if (grow == 0) {
        if (m_count < 40) grow = 4;
        else if (m_count > 8199) grow = 1024;
        else grow = m_count / 8;
    }
    long long capacity = static_cast<long long>(m_capacity) + grow;
    // A request that goes beyond one growth step gets exactly the n slots it needs.
    if (capacity < n) capacity = n;
    if (capacity > INT_MAX) capacity = INT_MAX;
    void** items = static_cast<void**>(std::malloc(static_cast<size_t>(capacity) * sizeof(void*)));
    if (!items) return;
    std::memcpy(items, m_items, static_cast<size_t>(m_count) * sizeof(void*));
    std::memset(items + m_count, 0, static_cast<size_t>(n - m_count) * sizeof(void*));
    std::free(m_items);
    m_items = items;
    m_capacity = static_cast<int>(capacity);
    m_count = n;
}

int QDArray::Append(const QDArray& other) {
    const int old = m_count;
    if (&other == this || other.m_count == 0) return old;
    SetSize(m_count + other.m_count);
    if (m_count != old + other.m_count) return old;
    std::memcpy(m_items + old, other.m_items, static_cast<size_t>(other.m_count) * sizeof(void*));
    return old;
}

void QDArray::Copy(const QDArray& other) {
    if (&other == this) return;
    SetSize(other.m_count);
    if (m_count == other.m_count && m_count > 0)
        std::memcpy(m_items, other.m_items, static_cast<size_t>(m_count) * sizeof(void*));
}

void QDArray::FreeExtra() {
    if (m_capacity == m_count) return;
    void** items = nullptr;
    if (m_count > 0) {
        items = static_cast<void**>(std::malloc(static_cast<size_t>(m_count) * sizeof(void*)));
        if (!items) return;
        std::memcpy(items, m_items, static_cast<size_t>(m_count) * sizeof(void*));
    }
    std::free(m_items);
    m_items = items;
    m_capacity = m_count;
}

void QDArray::SetAtGrow(int i, void* p) {
    if (i < 0) return;
    if (i >= m_count) SetSize(i + 1);
    if (i < m_count) m_items[i] = p;
}

void QDArray::InsertAt(int i, void* p, int n) {
    if (i < 0 || n <= 0) return;
    if (i < m_count) {
        // Inserting 2 slots at 1 into A B C gives a size of 5 and moves B and C to slots 3 and 4
        // before the gap is filled.
        const int old = m_count;
        SetSize(m_count + n);
        if (m_count != old + n) return;
        std::memmove(m_items + i + n, m_items + i, static_cast<size_t>(old - i) * sizeof(void*));
        std::memset(m_items + i, 0, static_cast<size_t>(n) * sizeof(void*));
    } else {
        // Past the end, the slots between the old count and i come out of SetSize as nulls.
        SetSize(i + n);
        if (m_count != i + n) return;
    }
    for (int k = 0; k < n; ++k) m_items[i + k] = p;
}

void QDArray::InsertAt(int i, QDArray* other) {
    if (!other || other->m_count == 0 || i < 0) return;
    const int n = other->m_count;
    // Inserting an array into itself: take the elements before the gap moves them.
    void** source = other->m_items;
    void** copy = nullptr;
    if (other == this) {
        copy = static_cast<void**>(std::malloc(static_cast<size_t>(n) * sizeof(void*)));
        if (!copy) return;
        std::memcpy(copy, source, static_cast<size_t>(n) * sizeof(void*));
        source = copy;
    }
    const int expected = i < m_count ? m_count + n : i + n;
    // The gap is opened with nulls first; this may replace m_items, so the elements are copied in
    // through the new pointer afterwards.
    InsertAt(i, nullptr, n);
    if (m_count == expected)
        std::memcpy(m_items + i, source, static_cast<size_t>(n) * sizeof(void*));
    std::free(copy);
}

int QDArray::RemoveAt(int i, int n) {
    if (i < 0 || i >= m_count || n <= 0) return m_count;
    if (n > m_count - i) n = m_count - i;
    std::memmove(m_items + i, m_items + i + n, static_cast<size_t>(m_count - i - n) * sizeof(void*));
    m_count -= n;
    return m_count;
}

void QDArray::Add(void* p) {
    const int old = m_count;
    SetSize(m_count + 1);
    if (m_count == old + 1) m_items[old] = p;
}

bool QDMap::Index(void* p, int& i) const {
    for (int k = 1; k < m_count; ++k) {
        if (m_items[k] == p) {
            i = k;
            return true;
        }
    }
    return false;
}
