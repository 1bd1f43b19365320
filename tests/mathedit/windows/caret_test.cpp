#include <gtest/gtest.h>

#include <random>
#include <string>

#include "mathedit/MathInputArray.h"
#include "mathedit/windows/MathWindowTestSupport.h"

namespace caret_tests {

using namespace mathwindowtest;

constexpr unsigned short KeyLeft = 608;
constexpr unsigned short KeyRight = 609;

// Whether the caret stands where input can go: on an object of the
// content's tree, within its length, and not on an array's own level
// (arrays take input only in their cells).
::testing::AssertionResult CaretTakesInput(MathWindowQD* w) {
    if (!w->cursorShown)
        return ::testing::AssertionSuccess();
    LinearMathObject* at = w->cursor.m_object.Get();
    if (!at)
        return ::testing::AssertionFailure() << "no caret object";
    if (at != w->content.Get() && !w->content->Contains(at))
        return ::testing::AssertionFailure() << "caret on an object outside the content";
    if (at->Type() == LinearMathObject::KindArray || at->Type() == LinearMathObject::KindSubarray)
        return ::testing::AssertionFailure() << "caret on an array's own level, index " << w->cursor.m_index;
    // -1 is the place of a leaf drawn without width.
    if (w->cursor.m_index < -1 || w->cursor.m_index > at->m_length)
        return ::testing::AssertionFailure() << "caret index " << w->cursor.m_index << " of " << at->m_length;
    return ::testing::AssertionSuccess();
}

int Count(const std::string& text, char c) {
    int n = 0;
    for (char t : text)
        n += t == c;
    return n;
}

// A pen tap at a point of the content (window coordinates).
void Tap(EditScreen& s, short x, short y) {
    s.Pen(MsgPointerDown, x, y);
    s.Pen(MsgPointerUp, x, y);
}

// Guards the two roads that left the caret on an array's level, where the
// next key was dropped: out of a system of equations and back in with the
// arrows, and a tap inside a matrix's right bracket.
TEST(Caret, NeverRestsOnAnArray) {
    {
        EditScreen s;
        s.Focus();
        s.Command(3874);
        s.Type("x");
        for (int i = 0; i < 3; ++i)
            s.Key(KeyLeft);
        s.Key(KeyRight);
        EXPECT_TRUE(CaretTakesInput(s.window));
        const std::string before = s.Text();
        s.Type("y");
        EXPECT_EQ(Count(s.Text(), 'y'), Count(before, 'y') + 1) << before << " -> " << s.Text();
        // A template next lands in the tree and takes the keys after it.
        s.Command(3869);
        EXPECT_TRUE(CaretTakesInput(s.window));
        s.Type("z");
        EXPECT_EQ(Count(s.Text(), 'z'), 1) << s.Text();
    }
    {
        EditScreen s;
        s.Focus();
        s.Command(3867);
        s.Type("1");
        const QDCompactRect box = s.window->content->m_boundingBox;
        Tap(s, static_cast<short>(box.right - 3), static_cast<short>((box.top + box.bottom) / 2));
        EXPECT_TRUE(CaretTakesInput(s.window));
        s.Type("7");
        EXPECT_EQ(Count(s.Text(), '7'), 1) << s.Text();
        // The left bracket the same.
        Tap(s, static_cast<short>(box.left + 2), static_cast<short>((box.top + box.bottom) / 2));
        EXPECT_TRUE(CaretTakesInput(s.window));
        s.Command(3869);
        s.Type("8");
        EXPECT_EQ(Count(s.Text(), '8'), 1) << s.Text();
    }
}

// Guards the invariant under any editing: from fixed seeds, hundreds of
// random keys (characters, arrows, deletions, line start and end),
// templates and taps anywhere on and around the content; after each one
// the caret stands where input can go, and every typed character lands.
TEST(Caret, RandomEditingKeepsItWhereInputGoes) {
    const unsigned short templates[] = {3862, 3863, 3864, 3865, 3866, 3867, 3868, 3869, 3870, 3871, 3872,
                                        3873, 3874, 3875, 3876, 3877, 3878, 3879, 3890, 3891, 3892, 3893,
                                        3894, 3895, 3896, 3897, 3898, 3899, 3918};
    const unsigned short moves[] = {KeyLeft, KeyRight, 606, 607, 602, 603};
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u}) {
        std::mt19937 random(seed);
        auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
        EditScreen s;
        s.Focus();
        std::string log;
        for (int step = 0; step < 250; ++step) {
            const unsigned action = below(100);
            if (action < 30) {
                const char c = "xyz0123456789"[below(13)];
                log += std::string(" '") + c + "'";
                const std::string before = s.Text();
                const bool selected = s.window->hasSelection != 0;
                s.Key(static_cast<unsigned char>(c));
                if (!selected) {
                    ASSERT_EQ(Count(s.Text(), c), Count(before, c) + 1)
                        << "seed " << seed << ", step " << step << ":" << log << "\n" << before << " -> " << s.Text();
                }
            } else if (action < 60) {
                const unsigned short key = moves[below(6)];
                log += " k" + std::to_string(key);
                s.Key(key);
            } else if (action < 68) {
                const unsigned short key = below(2) ? 8 : 600;
                log += " k" + std::to_string(key);
                s.Key(key);
            } else if (action < 82) {
                const unsigned short command = templates[below(sizeof templates / sizeof templates[0])];
                log += " t" + std::to_string(command);
                s.Command(command);
            } else {
                const QDCompactRect box = s.window->content->m_boundingBox;
                const short x = static_cast<short>(box.left - 4 + static_cast<int>(below(static_cast<unsigned>(box.right - box.left + 9))));
                const short y = static_cast<short>(box.top - 2 + static_cast<int>(below(static_cast<unsigned>(box.bottom - box.top + 5))));
                log += " p" + std::to_string(x) + "," + std::to_string(y);
                Tap(s, x, y);
            }
            ASSERT_TRUE(CaretTakesInput(s.window)) << "seed " << seed << ", step " << step << ":" << log;
        }
    }
}

} // namespace caret_tests
