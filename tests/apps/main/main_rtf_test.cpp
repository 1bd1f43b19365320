// Main's rich-text copy: every calculation line as a picture, entry lines
// aligned left and results right, in line order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainTestSupport.h"
#include "host/RTFWriter.h"
#include "mathedit/LinearMathObject.h"
#include "mathml/StringFormatSplitter.h"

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

// Results drawn in two dimensions (here a fraction over a power with a
// fractional exponent) give their linear text for rich text, with no
// script or symbol markers: one plain run, written as Unicode escapes.
TEST_F(MainTest, TwoDimensionalResultsGivePlainTextRuns) {
    OpenWindow();
    Exe(0, "2^(1/3)/3");
    ASSERT_GE(window->lines.size(), 2u);
    CLinearMathObject result = window->lines[1]->GetMathWindow()->ValidateMathObject();
    ASSERT_TRUE(result.IsValidObject());
    ASSERT_FALSE(result.IsString()) << "the result is drawn in two dimensions: " << Texts()[1];
    const QDString rtf = result->ConvertToRTF();
    const std::string bytes(rtf.Text(), static_cast<size_t>(rtf.ByteLength()));
    const QDString linear = result->ConvertToText();
    EXPECT_EQ(bytes, std::string(linear.Text(), static_cast<size_t>(linear.ByteLength())));
    const auto runs = StringFormatSplitter().SplitStringToFormats(bytes);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].kind, FORMAT_PLAIN) << bytes;
    RTFWriter w(1, 0, 96, 96);
    w.AddFormattedText(bytes);
    for (const char* command : {"\\sub ", "\\super ", "\\vertalc", "{\\f1 ", "\\b "})
        EXPECT_EQ(w.Document().find(command), std::string::npos) << command;
}

} // namespace
} // namespace maintest
