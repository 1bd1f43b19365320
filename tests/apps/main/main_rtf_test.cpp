// Main's rich-text copy: every calculation line as a picture, entry lines
// aligned left and results right, in line order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainTestSupport.h"
#include "host/RTFWriter.h"

namespace maintest {
namespace {

TEST_F(MainTest, RichTextCopyHasEveryLineAsAPictureWithItsAlignment) {
    OpenWindow();
    Exe(0, "1+1");
    ASSERT_GE(window->lines.size(), 3u); // entry, result, new entry
    RTFWriter w(1, 0, 96, 96);
    EXPECT_EQ(window->OutputToRTF(w), 1);
    const std::string doc = w.Document();
    std::vector<std::string> order;
    for (size_t at = 0; at < doc.size();) {
        const size_t left = doc.find("\\ql {\\pict", at), right = doc.find("\\pard\\qr{\\pict", at);
        if (left == std::string::npos && right == std::string::npos) break;
        if (right == std::string::npos || (left != std::string::npos && left < right)) {
            order.push_back("left");
            at = left + 1;
        } else {
            order.push_back("right");
            at = right + 1;
        }
    }
    ASSERT_EQ(order.size(), window->lines.size());
    EXPECT_EQ(order[0], "left");
    EXPECT_EQ(order[1], "right");
    // The copies went with the pictures; the window's lines stay.
    EXPECT_EQ(Texts()[0], "1+1");
}

} // namespace
} // namespace maintest
