// 2D math objects as storage, the clipboard and hot links see them: a
// counted object with a linear text, a stored form (kind byte and data) and
// a layout box, held through the counted handle CLinearMathObject.
#pragma once

#include "core/QDString.h"
#include "toolkit/kit/KitRect.h"

class QDReadFile;
class QDWriteFile;
class SCWindow;
class CursorLocation;

class LinearMathObject {
public:
    // Kinds of the stored form.
    enum : unsigned char { KindRow = 1, KindText = 2, KindMultiLineText = 24, KindVectoredRow = 35 };

    LinearMathObject() = default;
    virtual ~LinearMathObject() = default;
    LinearMathObject(const LinearMathObject&) = delete;
    LinearMathObject& operator=(const LinearMathObject&) = delete;

    virtual int Type() const = 0;
    // The data after the kind byte.
    virtual void WriteData(QDWriteFile& file) = 0;
    virtual void ConvertToText(QDString& out) = 0;
    // A deep copy with count 0.
    virtual LinearMathObject* Clone() = 0;
    // A copy with its lines wrapped at a pixel width (count 0).
    virtual LinearMathObject* WrapLines(CursorLocation& cursor, int width);
    // Moves the layout box so that its top-left corner is the point.
    virtual void SetOrigin(const KitPoint& point);
    virtual void ComputeBoundingBox(SCWindow* window);
    virtual void Draw(SCWindow* window, short from);

    // The kind byte (the row kinds 24 and 35 as 1), then the data.
    void Write(QDWriteFile& file);
    // One stored object, new with count 0; null with error 95 on the file
    // when it cannot be read.
    static LinearMathObject* Read(QDReadFile& file);

    short m_refCount = 0;
    KitRect m_boundingBox{0, 0, 0, 0};
};

// A text leaf (kind 2): a text in the regular or bold math font.
class StringMathObject : public LinearMathObject {
public:
    explicit StringMathObject(const char* text = "", bool bold = false) : m_text(text), m_bold(bold) {}

    int Type() const override { return KindText; }
    void WriteData(QDWriteFile& file) override;
    void ConvertToText(QDString& out) override { out.Init(m_text); }
    LinearMathObject* Clone() override { return new StringMathObject(m_text.Text(), m_bold); }
    void ComputeBoundingBox(SCWindow* window) override;
    void Draw(SCWindow* window, short from) override;

    QDString m_text;
    bool m_bold;
};

// The owning, counted handle: the last handle to let go deletes the object.
class CLinearMathObject {
public:
    CLinearMathObject() = default;
    CLinearMathObject(LinearMathObject* object);
    CLinearMathObject(const CLinearMathObject& other);
    ~CLinearMathObject();
    CLinearMathObject& operator=(const CLinearMathObject& other);

    bool IsValidObject() const { return m_pointer != nullptr; }
    LinearMathObject* Object() const { return m_pointer; }
    LinearMathObject* operator->() const { return m_pointer; }
    // A plain text object.
    bool IsString() const;
    void DeleteLinearMathObject();

private:
    LinearMathObject* m_pointer = nullptr;
};

// A place in a math object: the object and a cursor index in it.
class CursorLocation {
public:
    CursorLocation() = default;
    CursorLocation(const CLinearMathObject& object, short index) : m_object(object), m_index(index) {}

    CLinearMathObject m_object;
    short m_index = 0;
};

bool ContainsMultiLineMathObject(LinearMathObject* object);
