// The owning, counted handle of a math object. Every owner (a parent object,
// a cursor location, a window, a document, the clipboard) holds its objects
// through one; subtrees are shared freely, and an owner that is about to
// change a shared tree takes its own copy first (OwnContents). An empty
// handle reads as the shared null object, an empty text leaf that exists
// while an application frame exists.
#pragma once

class LinearMathObject;
class StringMathObject;

class CLinearMathObject {
public:
    CLinearMathObject() = default;
    CLinearMathObject(LinearMathObject* object);
    CLinearMathObject(const CLinearMathObject& other);
    ~CLinearMathObject();
    CLinearMathObject& operator=(const CLinearMathObject& other);

    // The held object, or the shared null object for an empty handle (null
    // while no null object exists).
    LinearMathObject* Object() const;
    LinearMathObject* operator->() const { return Object(); }
    // The held pointer itself: what locations and searches compare.
    LinearMathObject* Get() const { return m_pointer; }
    // Holds an object other than the shared null object.
    bool IsValidObject() const;
    // Holds text only: a non-empty tree of text leaves and rows.
    bool IsString() const;

    // Lets go of the object now (deleting it when this was its last holder).
    void DeleteLinearMathObject();
    // Copy on write: afterwards the handle holds a fresh deep copy that no
    // one else shares; the old object loses this holder.
    void OwnContents();

    static StringMathObject* NullObject();
    static void CreateNullObject();
    static void DestroyNullObject();

    // The counting behind every holder of a math object (handles and the
    // member vectors of rows). The count saturates instead of wrapping: an
    // object that reached the largest count is never deleted, so no holder
    // is ever left with a freed object.
    static void AddReference(LinearMathObject* object);
    static void ReleaseReference(LinearMathObject* object);

private:
    LinearMathObject* m_pointer = nullptr;
    static CLinearMathObject m_nullObject;
};
