/*
 * Checks a list of untyped pointers, its iterator and a menu merger by comparing the order,
 * answers and pointers they leave behind. Elements are addresses of chars with static lifetime, so
 * a test compares identity and has no element to free. The operation table builds a new list for
 * each case, runs one operation and reads the result back through a new iterator. The merger test
 * feeds nested static menu arrays in and follows the merged array down through its submenus,
 * matching what it finds against the recorded allocations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/widgets/MenuMerger.h"
#include "toolkit/widgets/QDList.h"

namespace qdlist_tests {

// Only the addresses matter; the values are never read. Separate objects have distinct addresses,
// so no two names can compare equal by accident.
char A, B, C, X, Z;

// Null marks the end of the walk, so a stored null element would cut it short; the comparison with
// Count reports that, and also a count that has drifted from the nodes.
std::vector<void*> Items(QDList& list) {
    std::vector<void*> out;
    QDListIterator it(list);
    for (void* p = it.Head(); p; p = it.Next()) out.push_back(p);
    EXPECT_EQ((int)out.size(), list.Count());
    return out;
}

// Fills a list with the elements in order.
void Fill(QDList& list, std::initializer_list<void*> items) {
    for (void* p : items) list.Append(p);
}

using V = std::vector<void*>;

// Guards the order each operation leaves, with a pointer that stands twice,
// an absent or null argument and the answers of the insertions.
TEST(QDList, OperationsKeepTheirOrder) {
    // The operations are lambdas without captures, which convert to plain function pointers. Those
    // that have no answer to report leave the bool alone, so their expected answer is false.
    struct Case {
        const char* name;
        V start;
        void (*op)(QDList&, bool&);
        V after;
        bool answer;
    };
    // Missing anchors go to opposite ends: InsertBefore appends for null but prepends for an
    // absent element, while InsertAfter prepends for null and appends for an absent one.
    // InsertAfter by element answers true when the new element has become the last. The nodes form
    // a ring, so last->next is the first node: inserting X after it turns A, B into A, X, B.
    const Case cases[] = {
        {"Remove first of two", {&A, &B, &A}, [](QDList& l, bool&) { l.Remove(&A); }, {&B, &A}, false},
        {"Pop", {&A, &B, &A}, [](QDList& l, bool& r) { r = l.Pop() == &A; }, {&B, &A}, true},
        {"Replace looks at the end first", {&A, &B, &A}, [](QDList& l, bool& r) { r = l.Replace(&A, &C); },
         {&A, &B, &C}, true},
        {"Replace absent", {&A, &B}, [](QDList& l, bool& r) { r = l.Replace(&Z, &C); }, {&A, &B}, false},
        {"Replace with null", {&A, &B}, [](QDList& l, bool& r) { r = l.Replace(&A, nullptr); }, {&A, &B}, false},
        {"InsertBefore null", {&A, &B}, [](QDList& l, bool&) { l.InsertBefore(nullptr, &X); }, {&A, &B, &X}, false},
        {"InsertBefore found", {&A, &B}, [](QDList& l, bool&) { l.InsertBefore(&B, &X); }, {&A, &X, &B}, false},
        {"InsertBefore absent", {&A, &B}, [](QDList& l, bool&) { l.InsertBefore(&Z, &X); }, {&X, &A, &B}, false},
        {"InsertAfter null", {&A, &B}, [](QDList& l, bool& r) { r = l.InsertAfter((void*)nullptr, &X); },
         {&X, &A, &B}, false},
        {"InsertAfter first", {&A, &B}, [](QDList& l, bool& r) { r = l.InsertAfter(&A, &X); }, {&A, &X, &B}, false},
        {"InsertAfter last", {&A, &B}, [](QDList& l, bool& r) { r = l.InsertAfter(&B, &X); }, {&A, &B, &X}, true},
        {"InsertAfter absent", {&A, &B}, [](QDList& l, bool& r) { r = l.InsertAfter(&Z, &X); }, {&A, &B, &X}, true},
        {"InsertAfter into empty", {}, [](QDList& l, bool& r) { r = l.InsertAfter(&Z, &X); }, {&X}, true},
        {"InsertAfter only node", {&A}, [](QDList& l, bool& r) { r = l.InsertAfter(&A, &X); }, {&A, &X}, true},
        {"InsertAfter node", {&A, &B}, [](QDList& l, bool&) { l.InsertAfter(l.last->next, &X); }, {&A, &X, &B},
         false},
        {"InsertAfter last node", {&A, &B}, [](QDList& l, bool&) { l.InsertAfter(l.last, &X); }, {&A, &B, &X},
         false},
        {"InsertAfter null node", {&A}, [](QDList& l, bool&) { l.InsertAfter((slink*)nullptr, &X); }, {&A, &X},
         false},
        {"Nulls change nothing", {&A},
         [](QDList& l, bool& r) {
             l.Insert(nullptr);
             l.Append(nullptr);
             l.InsertBefore(&A, nullptr);
             // Passing a node here and an element below selects the two overloads in turn, so the
             // null check of each is exercised.
             l.InsertAfter(l.last, nullptr);
             r = l.InsertAfter(&A, nullptr);
         },
         {&A}, false},
        {"Get", {&A, &B}, [](QDList& l, bool& r) { r = l.Get() == &A; }, {&B}, true},
        {"Insert", {&A, &B}, [](QDList& l, bool&) { l.Insert(&X); }, {&X, &A, &B}, false},
        {"Clear", {&A, &B}, [](QDList& l, bool&) { l.Clear(); }, {}, false},
    };
    for (const Case& c : cases) {
        QDList list;
        for (void* p : c.start) list.Append(p);
        bool answer = false;
        c.op(list, answer);
        EXPECT_EQ(Items(list), c.after) << c.name;
        EXPECT_EQ(answer, c.answer) << c.name;
        // The walk alone might miss a stale last pointer, so this ties it to the count: null
        // exactly when the list is empty.
        EXPECT_EQ(list.last == nullptr, list.Count() == 0) << c.name;
    }
}

// Guards the element access and the ends: indexes past the end, a negative
// index, Get and Pop on one and on no element, a null one-element list.
TEST(QDList, AccessAndEnds) {
    QDList list;
    Fill(list, {&A, &B});
    EXPECT_EQ(list[0], &A);
    EXPECT_EQ(list[1], &B);
    EXPECT_EQ(list[2], nullptr);
    // The two ends differ: an index below zero gives the first element, one past the end gives
    // null.
    EXPECT_EQ(list[-1], &A);
    EXPECT_EQ(list.Head(), &A);
    EXPECT_EQ(list.Tail(), &B);
    EXPECT_TRUE(list.Contains(&B));
    EXPECT_FALSE(list.Contains(&Z));

    // Round 0 empties the list with Get, round 1 with Pop; both must clear last, and every later
    // read must give null.
    for (int take = 0; take < 2; ++take) {
        QDList one(&A);
        EXPECT_EQ(take ? one.Pop() : one.Get(), &A);
        EXPECT_EQ(one.last, nullptr);
        EXPECT_EQ(one.Count(), 0);
        EXPECT_EQ(one.Get(), nullptr);
        EXPECT_EQ(one.Pop(), nullptr);
        EXPECT_EQ(one[0], nullptr);
        EXPECT_EQ(one.Head(), nullptr);
    }
    // The constructor stores a null that Append and Insert would drop. Reading null at index 0
    // therefore doesn't prove the list empty; only Count tells.
    QDList holdsNull(nullptr);
    EXPECT_EQ(holdsNull.Count(), 1);
    EXPECT_EQ(holdsNull[0], nullptr);
}

// Guards the iterator: one pass only, fresh per pass, none over a list that
// was empty when it was made, and removal of the element just given after
// Next has moved on.
TEST(QDList, IteratorMakesOnePass) {
    QDList list;
    QDListIterator early(list);
    Fill(list, {&A, &B, &C});
    EXPECT_EQ(early.Head(), nullptr);

    QDListIterator it(list);
    EXPECT_EQ(it.Head(), &A);
    EXPECT_EQ(it.Next(), &B);
    EXPECT_EQ(it.Next(), &C);
    EXPECT_EQ(it.Next(), nullptr);
    // Head doesn't rewind a finished iterator, so another pass needs a new one.
    EXPECT_EQ(it.Head(), nullptr);

    QDListIterator remover(list);
    for (void* p = remover.Head(); p;) {
        // Next must run before Remove, while the node it steps from is still in the list. With A,
        // B, C: A goes once B is fetched, B stays, and C goes after Next has given null.
        void* next = remover.Next();
        if (p != &B) list.Remove(p);
        p = next;
    }
    EXPECT_EQ(Items(list), V{&B});
}

// The arrays are declared from the innermost outwards because each one points to the one before
// it.
KitMenuDescription kDeep[] = {{"Deep", KitMenuIdStyle(3, 0x8000), nullptr}, {nullptr, 0, nullptr}};
KitMenuDescription kSub[] = {{"Sub", KitMenuIdStyle(2, 0x8000), kDeep}, {nullptr, 0, nullptr}};
// Two entries have empty text but a non-zero idStyle. They count as items, so the size is 3, and
// they must not be taken for the end after conversion either.
KitMenuDescription kApp[] = {{"Tools", KitMenuIdStyle(0, 0x8000), kSub},
                             {"", KitMenuIdStyle(0, 0x0100), nullptr},
                             {"", KitMenuIdStyle(9, 0), nullptr},
                             {nullptr, 0, nullptr}};
KitMenuDescriptionML kSharedSub[] = {{nullptr, 45, KitMenuIdStyle(1027, 0x8000), nullptr}, {"", 0xFFFFFFFFu, 0, nullptr}};
KitMenuDescriptionML kFrameML[] = {{"Edit", 0xFFFFFFFFu, KitMenuIdStyle(0, 0x8000), kSharedSub},
                                   {"", 0xFFFFFFFFu, 0, nullptr}};
// This entry must not show up in the result, since the multilingual frame menu is passed along
// with it.
KitMenuDescription kFrame[] = {{"Unused", KitMenuIdStyle(8, 0x8000), nullptr}, {nullptr, 0, nullptr}};

// Guards the merger: the close item first, the application part, the
// frame part (its multilingual form when given), a terminator, converted
// submenus owned and shared multilingual ones left alone.
TEST(MenuMerger, MergesBehindTheCloseItem) {
    {
        MenuMerger none(nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(none.merged[0].idStyle, KitMenuIdStyle(55, 0x8000));
        EXPECT_STREQ(none.merged[0].text, "x");
        EXPECT_TRUE(MenuMerger::NullItemML(&none.merged[1]));
        EXPECT_EQ(none.allocations.Count(), 0);
    }
    EXPECT_EQ(MenuMerger::MenuSize(kApp), 3);
    EXPECT_EQ(MenuMerger::MenuSize(nullptr), 0);
    MenuMerger m(kApp, kFrame, nullptr, kFrameML);
    // One close item, three application items and one frame item fill indexes 0 to 4, which puts
    // the terminator at 5. The assertion stops the test before the reads below could pass the end.
    ASSERT_EQ(MenuMerger::MenuSizeML(m.merged), 1 + 3 + 1);
    EXPECT_STREQ(m.merged[1].text, "Tools");
    // Converted single-language text carries the same number as the literal "Edit" entry of the
    // multilingual array.
    EXPECT_EQ(m.merged[1].textNumber, 0xFFFFFFFFu);
    EXPECT_EQ(m.merged[2].idStyle, KitMenuIdStyle(0, 0x0100));
    EXPECT_EQ(m.merged[3].idStyle, KitMenuIdStyle(9, 0));
    EXPECT_STREQ(m.merged[4].text, "Edit");
    // Comparing pointers shows that the multilingual submenu is linked as it stands, not copied.
    EXPECT_EQ(m.merged[4].subMenu, kSharedSub);
    EXPECT_TRUE(MenuMerger::NullItemML(&m.merged[5]));
    // Two levels of single-language submenus: two arrays, both converted.
    ASSERT_EQ(m.allocations.Count(), 2);
    const KitMenuDescriptionML* sub = m.merged[1].subMenu;
    ASSERT_NE(sub, nullptr);
    EXPECT_STREQ(sub[0].text, "Sub");
    ASSERT_NE(sub[0].subMenu, nullptr);
    EXPECT_STREQ(sub[0].subMenu[0].text, "Deep");
    EXPECT_TRUE(MenuMerger::NullItemML(&sub[1]));
    // The arrays reached through the menu must be the very ones recorded as allocations, not
    // merely equal in content.
    EXPECT_TRUE(m.allocations.Contains((void*)sub));
    EXPECT_TRUE(m.allocations.Contains((void*)sub[0].subMenu));
}

}  // namespace qdlist_tests
