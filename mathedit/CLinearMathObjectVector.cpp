#include "mathedit/CLinearMathObjectVector.h"

#include <cstdlib>
#include <cstring>

#include "mathedit/LinearMathObject.h"

CLinearMathObjectVector::CLinearMathObjectVector(const CLinearMathObjectVector& source, int first, int end) {
    InsertRange(source, 0, first, end);
}

CLinearMathObjectVector& CLinearMathObjectVector::operator=(const CLinearMathObjectVector& source) {
    if (&source == this)
        return *this;
    if (!SetSize(source.m_count, ReleaseMembers))
        return *this;
    for (int i = 0; i < m_count; ++i)
        SetLinearMathObject(m_items[i], source.m_items[i]);
    return *this;
}

CLinearMathObjectVector::~CLinearMathObjectVector() { Clear(); }

void CLinearMathObjectVector::SetLinearMathObject(LinearMathObject*& slot, LinearMathObject* object) {
    if (slot == object)
        return;
    CLinearMathObject::AddReference(object);
    LinearMathObject* old = slot;
    slot = object;
    DeleteLinearMathObject(old);
}

void CLinearMathObjectVector::DeleteLinearMathObject(LinearMathObject* object) {
    CLinearMathObject::ReleaseReference(object);
}

int CLinearMathObjectVector::GrowthStep() const {
    if (m_count < 40)
        return 4;
    if (m_count > 8199)
        return 1024;
    return m_count / 8;
}

bool CLinearMathObjectVector::Reallocate(int capacity) {
    auto* items =
        static_cast<LinearMathObject**>(std::realloc(m_items, static_cast<size_t>(capacity) * sizeof(*m_items)));
    if (!items)
        return false;
    m_items = items;
    m_capacity = capacity;
    return true;
}

bool CLinearMathObjectVector::SetSize(int n, ResizeMode mode) {
    if (n <= 0) {
        Clear();
        return true;
    }
    if (n > kMaxCount)
        return false;
    if (!m_items) {
        m_items = static_cast<LinearMathObject**>(std::calloc(static_cast<size_t>(n), sizeof(*m_items)));
        if (!m_items) {
            m_count = m_capacity = 0;
            return false;
        }
        m_capacity = m_count = n;
        return true;
    }
    const int step = GrowthStep();
    if (n > m_capacity) {
        const int old = m_capacity;
        if (!Reallocate(n > m_capacity + step ? n : m_capacity + step))
            return false;
        if (mode == ReleaseMembers) {
            for (int i = 0; i < m_count; ++i)
                DeleteLinearMathObject(m_items[i]);
            std::memset(m_items, 0, static_cast<size_t>(m_capacity) * sizeof(*m_items));
        } else {
            std::memset(m_items + old, 0, static_cast<size_t>(m_capacity - old) * sizeof(*m_items));
        }
        m_count = n;
        return true;
    }
    const int from = mode == ReleaseMembers ? 0 : n;
    for (int i = from; i < m_count; ++i) {
        DeleteLinearMathObject(m_items[i]);
        m_items[i] = nullptr;
    }
    // Slots past the old count are already clear.
    if (m_capacity - (n + step) > step)
        Reallocate(n + step);
    m_count = n;
    return true;
}

LinearMathObject* CLinearMathObjectVector::GetAt(int i) const {
    return i >= 0 && i < m_count ? m_items[i] : nullptr;
}

void CLinearMathObjectVector::InsertAt(const CLinearMathObject& object, int i) {
    if (i == -1)
        i = m_count;
    if (i < 0 || i > m_count)
        return;
    const int old = m_count;
    if (!SetSize(old + 1, KeepMembers))
        return;
    std::memmove(m_items + i + 1, m_items + i, static_cast<size_t>(old - i) * sizeof(*m_items));
    m_items[i] = nullptr;
    SetLinearMathObject(m_items[i], object.Get());
}

void CLinearMathObjectVector::InsertRange(const CLinearMathObjectVector& source, int at, int first, int end) {
    if (&source == this)
        return;
    if (first < 0)
        first = 0;
    if (end == -1 || end > source.m_count)
        end = source.m_count;
    if (at == -1)
        at = m_count;
    if (first >= end || at < 0 || at > m_count)
        return;
    const int n = end - first;
    const int old = m_count;
    if (!SetSize(old + n, KeepMembers))
        return;
    std::memmove(m_items + at + n, m_items + at, static_cast<size_t>(old - at) * sizeof(*m_items));
    for (int k = 0; k < n; ++k) {
        m_items[at + k] = nullptr;
        SetLinearMathObject(m_items[at + k], source.m_items[first + k]);
    }
}

void CLinearMathObjectVector::DeleteAt(int i) {
    if (i < 0 || i >= m_count)
        return;
    DeleteRange(i, i + 1);
}

void CLinearMathObjectVector::DeleteRange(int first, int end) {
    if (first < 0)
        first = 0;
    if (end == -1 || end > m_count)
        end = m_count;
    if (first >= end)
        return;
    if (first == 0 && end == m_count) {
        Clear();
        return;
    }
    // Taken out of the vector before they are released: a member's
    // destructor must not see the vector half changed.
    const int n = end - first;
    LinearMathObject** gone = static_cast<LinearMathObject**>(std::malloc(static_cast<size_t>(n) * sizeof(*m_items)));
    if (gone)
        std::memcpy(gone, m_items + first, static_cast<size_t>(n) * sizeof(*m_items));
    else
        for (int i = first; i < end; ++i)
            DeleteLinearMathObject(m_items[i]);
    std::memmove(m_items + first, m_items + end, static_cast<size_t>(m_count - end) * sizeof(*m_items));
    for (int i = m_count - n; i < m_count; ++i)
        m_items[i] = nullptr;
    SetSize(m_count - n, KeepMembers);
    if (gone) {
        for (int i = 0; i < n; ++i)
            DeleteLinearMathObject(gone[i]);
        std::free(gone);
    }
}

void CLinearMathObjectVector::SetAt(const CLinearMathObject& object, int i) {
    if (i < 0 || i >= m_count)
        return;
    SetLinearMathObject(m_items[i], object.Get());
}

void CLinearMathObjectVector::Clear() {
    LinearMathObject** items = m_items;
    const int count = m_count;
    m_items = nullptr;
    m_count = m_capacity = 0;
    for (int i = 0; i < count; ++i)
        DeleteLinearMathObject(items[i]);
    std::free(items);
}

void CLinearMathObjectVector::FreeExtra() {
    if (m_count == 0) {
        Clear();
        return;
    }
    if (m_capacity > m_count)
        Reallocate(m_count);
}

void CLinearMathObjectVector::OwnContents() {
    for (int i = 0; i < m_count; ++i) {
        if (!m_items[i])
            continue;
        LinearMathObject* copy = m_items[i]->Clone();
        SetLinearMathObject(m_items[i], copy);
    }
}
