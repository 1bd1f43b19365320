/*
 * Keeps a list of sequenceable objects that it owns, held as pointers in the base array. SetAt,
 * RemoveAt and Clear delete what they drop, while Compact just moves pointers; Read and Write
 * build on them.
 */
#include "apps/diffeq/QDObArray.h"

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

QDObArray::~QDObArray() { Clear(0); }

QDSequenceableObject* QDObArray::GetAt(int i) const {
    if (i < 0 || i >= m_count) return nullptr;
    return static_cast<QDSequenceableObject*>(m_items[i]);
}

void QDObArray::SetAt(int i, QDSequenceableObject* object) {
    // Ownership passes even with a negative index, so the caller must not use the object after
    // such a call.
    if (i < 0) {
        delete object;
        return;
    }
    if (i >= m_count) SetSize(i + 1);
    QDSequenceableObject* old = static_cast<QDSequenceableObject*>(m_items[i]);
    // Storing the same pointer again must not reach the delete below, or the entry would dangle.
    if (old == object) return;
    delete old;
    m_items[i] = object;
}

bool QDObArray::RemoveAt(int i) {
    QDSequenceableObject* object = GetAt(i);
    if (!object) return false;
    delete object;
    QDArray::RemoveAt(i, 1);
    return true;
}

void QDObArray::Clear(int first) {
    if (first < 0) first = 0;
    for (int i = first; i < m_count; ++i) delete static_cast<QDSequenceableObject*>(m_items[i]);
    if (first < m_count) SetSize(first);
}

void QDObArray::Compact() {
    int kept = 0;
    for (int i = 0; i < m_count; ++i)
        if (m_items[i]) m_items[kept++] = m_items[i];
    // From A, null, B the loop leaves A, B, B; cutting to 2 removes the duplicate pointer without
    // deleting B.
    SetSize(kept);
}

void QDObArray::Read(QDReadFile& file) {
    Clear(0);
    if (!file.IsNotError()) return;
    const int n = file.ReadWord();
    for (int i = 0; i < n && file.IsNotError(); ++i) {
        if (file.ReadByte() != 1) continue;
        if (!file.IsNotError()) break;
        QDSequenceableObject* object = NewObject();
        object->Read(file);
        SetAt(m_count, object);
    }
}

void QDObArray::Write(QDWriteFile& file) {
    Compact();
    file.WriteWord(static_cast<unsigned short>(m_count));
    for (int i = 0; i < m_count; ++i) {
        file.WriteByte(1);
        static_cast<QDSequenceableObject*>(m_items[i])->Write(file);
    }
}
