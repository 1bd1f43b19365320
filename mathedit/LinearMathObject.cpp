#include "mathedit/LinearMathObject.h"

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"
#include "mathedit/windows/SCWindow.h"

LinearMathObject* LinearMathObject::WrapLines(CursorLocation&, int) { return Clone(); }

void LinearMathObject::SetOrigin(const KitPoint& point) {
    const short w = static_cast<short>(m_boundingBox.right - m_boundingBox.left);
    const short h = static_cast<short>(m_boundingBox.bottom - m_boundingBox.top);
    m_boundingBox = KitRect(point.x, point.y, static_cast<short>(point.x + w), static_cast<short>(point.y + h));
}

void LinearMathObject::ComputeBoundingBox(SCWindow*) {}

void LinearMathObject::Draw(SCWindow*, short) {}

void LinearMathObject::Write(QDWriteFile& file) {
    const int type = Type();
    file.WriteByte(type == KindMultiLineText || type == KindVectoredRow ? KindRow : type);
    WriteData(file);
}

LinearMathObject* LinearMathObject::Read(QDReadFile& file) {
    const unsigned char kind = static_cast<unsigned char>(file.ReadByte());
    LinearMathObject* object = nullptr;
    if (file.IsNotError() && kind == KindText) {
        file.ReadByte();
        const bool bold = file.ReadByte() == 1;
        QDString text;
        text.Read(file);
        if (file.IsNotError())
            object = new StringMathObject(text.Text(), bold);
    }
    if (!object)
        file.SetMallocError();
    return object;
}

void StringMathObject::WriteData(QDWriteFile& file) {
    file.WriteByte(1);
    file.WriteByte(m_bold ? 1 : 0);
    m_text.Write(file);
}

void StringMathObject::ComputeBoundingBox(SCWindow*) {
    KitScreen* screen = KitThing::Screen();
    const short w = screen ? screen->TextWidth(m_text.Text(), nullptr, -1) : 0;
    const short h = screen && !m_text.IsEmpty() ? screen->TextHeight(m_text.Text(), nullptr) : 0;
    m_boundingBox.right = static_cast<short>(m_boundingBox.left + (w > 0 ? w - 1 : -1));
    m_boundingBox.bottom = static_cast<short>(m_boundingBox.top + (h > 0 ? h - 1 : -1));
}

void StringMathObject::Draw(SCWindow* window, short) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || m_text.IsEmpty())
        return;
    KitColor colour(0x0000, 0xFFFF);
    screen->DrawText(window, KitPoint(m_boundingBox.left, m_boundingBox.top),
                     m_text.Text(), colour, nullptr, -1);
}

CLinearMathObject::CLinearMathObject(LinearMathObject* object) : m_pointer(object) {
    if (m_pointer)
        ++m_pointer->m_refCount;
}

CLinearMathObject::CLinearMathObject(const CLinearMathObject& other) : CLinearMathObject(other.m_pointer) {}

CLinearMathObject::~CLinearMathObject() { DeleteLinearMathObject(); }

CLinearMathObject& CLinearMathObject::operator=(const CLinearMathObject& other) {
    if (other.m_pointer == m_pointer)
        return *this;
    if (other.m_pointer)
        ++other.m_pointer->m_refCount;
    DeleteLinearMathObject();
    m_pointer = other.m_pointer;
    return *this;
}

bool CLinearMathObject::IsString() const { return m_pointer && m_pointer->Type() == LinearMathObject::KindText; }

void CLinearMathObject::DeleteLinearMathObject() {
    if (!m_pointer)
        return;
    if (m_pointer->m_refCount < 2)
        delete m_pointer;
    else
        --m_pointer->m_refCount;
    m_pointer = nullptr;
}

bool ContainsMultiLineMathObject(LinearMathObject* object) {
    return object && object->Type() == LinearMathObject::KindMultiLineText;
}
