#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "MathTestSupport.h"
#include "mathedit/CLinearMathObjectVector.h"

namespace handle_tests {

using namespace mathtest;

// A box that reports its deletion.
struct Watched : TestBox {
    explicit Watched(int* deleted) : TestBox(4, 4), m_deleted(deleted) {}
    ~Watched() override { ++*m_deleted; }
    LinearMathObject* Clone() override { return new Watched(m_deleted); }
    int* m_deleted;
};

// Guards against objects freed while a handle still holds them, or kept
// after the last holder let go.
TEST(MathHandle, CountsHolders) {
    int deleted = 0;
    CLinearMathObject a(new Watched(&deleted));
    LinearMathObject* object = a.Get();
    EXPECT_EQ(object->m_refCount, 1);
    const CLinearMathObject& itself = a;
    a = itself;
    CLinearMathObject same(object);
    a = same;
    EXPECT_EQ(object->m_refCount, 2);
    {
        CLinearMathObject b = a;
        CLinearMathObject c(b);
        EXPECT_EQ(object->m_refCount, 4);
    }
    same.DeleteLinearMathObject();
    EXPECT_EQ(same.Get(), nullptr);
    EXPECT_EQ(object->m_refCount, 1);
    EXPECT_EQ(deleted, 0);
    a = CLinearMathObject();
    EXPECT_EQ(deleted, 1);
}

// Guards copy on write: the owner must end with a private copy, and the
// old object must live exactly as long as its other holders.
TEST(MathHandle, OwnContentsCopiesOnWrite) {
    int deleted = 0;
    CLinearMathObject only(new Watched(&deleted));
    LinearMathObject* old = only.Get();
    only.OwnContents();
    EXPECT_EQ(deleted, 1);
    EXPECT_NE(only.Get(), old);
    EXPECT_EQ(only->m_refCount, 1);

    CLinearMathObject shared(new Watched(&deleted));
    CLinearMathObject second = shared;
    CLinearMathObject third = shared;
    LinearMathObject* object = shared.Get();
    shared.OwnContents();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(object->m_refCount, 2);
    EXPECT_EQ(shared->m_refCount, 1);
    EXPECT_NE(shared.Get(), object);

    CLinearMathObject empty;
    empty.OwnContents();
    EXPECT_EQ(empty.Get(), nullptr);
}

// Guards the shared null object: an empty handle must read as an empty
// text leaf, and neither it nor the null object counts as valid.
TEST(MathHandle, EmptyHandleReadsAsTheNullObject) {
    kittest::Toolkit kit;
    EXPECT_EQ(CLinearMathObject::NullObject(), nullptr);
    CLinearMathObject empty;
    EXPECT_EQ(empty.Object(), nullptr);
    CLinearMathObject::CreateNullObject();
    ASSERT_NE(CLinearMathObject::NullObject(), nullptr);
    EXPECT_EQ(empty->Type(), LinearMathObject::KindText);
    EXPECT_EQ(empty->m_length, 0);
    EXPECT_FALSE(empty.IsValidObject());
    CLinearMathObject null(CLinearMathObject::NullObject());
    EXPECT_FALSE(null.IsValidObject());
    EXPECT_TRUE(Leaf("x").IsValidObject());
    null = CLinearMathObject();
    CLinearMathObject::CreateNullObject();
    EXPECT_EQ(CLinearMathObject::NullObject()->m_refCount, 1);
    CLinearMathObject::DestroyNullObject();
    EXPECT_EQ(CLinearMathObject::NullObject(), nullptr);
}

// Guards the count that used to wrap at 32768 holders and free a live
// object: many holders, and a count at its very limit, never free it early.
TEST(MathHandle, CountNeverWraps) {
    int deleted = 0;
    {
        CLinearMathObject first(new Watched(&deleted));
        std::vector<CLinearMathObject> holders(40000, first);
        EXPECT_EQ(first->m_refCount, 40001);
        holders.clear();
        EXPECT_EQ(first->m_refCount, 1);
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 1);

    auto* pinned = new Watched(&deleted);
    pinned->m_refCount = INT32_MAX - 1;
    {
        CLinearMathObject a(pinned);
        CLinearMathObject b(pinned);
        EXPECT_EQ(pinned->m_refCount, INT32_MAX);
    }
    EXPECT_EQ(pinned->m_refCount, INT32_MAX);
    EXPECT_EQ(deleted, 1);
    pinned->m_refCount = 0;
    CLinearMathObject last(pinned);
    last = CLinearMathObject();
    EXPECT_EQ(deleted, 2);
}

// Guards the member vector: it must count its members exactly as handles do
// whatever it inserts, replaces or removes.
TEST(MathVector, HoldsReferencesLikeHandles) {
    int deleted = 0;
    CLinearMathObject a(new Watched(&deleted));
    CLinearMathObject b(new Watched(&deleted));
    {
        CLinearMathObjectVector v;
        v.InsertAt(a, -1);
        v.InsertAt(b, 0);
        v.InsertAt(a, 5); // out of range: nothing
        ASSERT_EQ(v.Count(), 2);
        EXPECT_EQ(v.GetAt(0), b.Get());
        EXPECT_EQ(v.GetAt(2), nullptr);
        EXPECT_EQ(a->m_refCount, 2);
        CLinearMathObjectVector copy(v, 1, -1);
        ASSERT_EQ(copy.Count(), 1);
        EXPECT_EQ(a->m_refCount, 3);
        v.SetAt(a, 0);
        EXPECT_EQ(b->m_refCount, 1);
        for (int i = 0; i < 200; ++i)
            v.InsertAt(b, -1);
        EXPECT_EQ(b->m_refCount, 201);
        v.DeleteRange(2, 102);
        EXPECT_EQ(v.Count(), 102);
        EXPECT_EQ(b->m_refCount, 101);
        v.InsertRange(copy, 1, 0, -1);
        EXPECT_EQ(v.GetAt(1), a.Get());
        v.OwnContents();
        EXPECT_EQ(a->m_refCount, 2);
        EXPECT_EQ(b->m_refCount, 1);
        EXPECT_EQ(v.GetAt(0)->m_refCount, 1);
        v = copy;
        EXPECT_EQ(v.Count(), 1);
    }
    EXPECT_EQ(a->m_refCount, 1);
    EXPECT_EQ(b->m_refCount, 1);
    EXPECT_EQ(deleted, 103);
}

} // namespace handle_tests
