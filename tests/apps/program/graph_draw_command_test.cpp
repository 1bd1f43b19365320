// The drawing commands' argument checks, which answer before the graph
// window is opened (the drawing itself is tested with the graph window).
#include <string>

#include "ProgramFixture.h"
#include "apps/program/GraphComDraw.h"
#include "apps/program/GraphComFunction.h"

using namespace progtest;

namespace {

class GraphDrawCommand : public ProgramTest {
protected:
    // Runs the command on its arguments as a program statement would.
    static int Run(int (*command)(void*), std::string arguments) {
        arguments.push_back(0);
        const char* cursor = arguments.data();
        const int status = command(&cursor);
        do_free_all();
        return status;
    }
};

TEST_F(GraphDrawCommand, ArgumentCountsAndPixelCoordinates) {
    struct Case {
        int (*command)(void*);
        const char* arguments;
        int status;
    };
    const Case cases[] = {
        {Com_Circle, "1,2", 8},
        {Com_Circle, "1,2,3,4,5,6", 8},
        {Com_Line, "1,2,3", 8},
        {Com_PxlOn, "10.5,3", 16},
        {Com_PxlOn, "-1,3", 16},
        {Com_PxlOn, "1", 8},
        {Com_Text, "10,20", 8},
        {Com_Text, "10.5,20,\"a\"", 16},
        {Com_Text, "10,20,\"a\",5", 8},
        // Function numbers run 1-100; an extra argument must be a colour.
        {Com_Inverse, "0", 16},
        {Com_Inverse, "101", 16},
        {Com_Inverse, "1.5", 16},
        {Com_Inverse, "", 2},
        {Com_Inverse, "1,5", 8},
        {Com_Inverse, "1,\xE9\x3D,\xE9\x3D", 8},
        {Com_TangentLine, "3", 8},
        {Com_NormalLine, "3,", 2},
        {Com_TangentLine, "3,1,2", 8},
        // Both expressions are needed; x from may not pass x to.
        {Com_DrawShade, "y1", 45},
        {Com_DrawShade, "y1, ,1,2", 45},
        {Com_DrawShade, ",y2", 45},
        {Com_DrawShade, "y1,y2,3,1", 8},
        {Com_DrawShade, "y1,y2,1,2,3,\xE9\x3D,5", 45},
        {Com_DrawShade, "y1,y2,1,2,3,4", 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.command, c.arguments), c.status) << c.arguments;
}

// Without the main frame no graph window can be shown: the commands that
// take no arguments answer the drawing error instead of drawing nowhere.
TEST_F(GraphDrawCommand, NoGraphWindowIsAnError) {
    for (int (*command)(void*) : {Com_Cls, Com_ZAuto, Com_ClrGraph})
        EXPECT_EQ(Run(command, ""), 135);
}

TEST(GetColorFromCommand, TheSevenWords) {
    EXPECT_EQ(GetColorFromCommand("\xE9\x3B", 2), 0x0000);
    EXPECT_EQ(GetColorFromCommand("\xE9\x3D", 2), 0xF986);
    EXPECT_EQ(GetColorFromCommand("\xE9\x41", 2), 0xFFE0);
    EXPECT_EQ(GetColorFromCommand("\xE9\x42", 2), -1);
    EXPECT_EQ(GetColorFromCommand("\xE9\x3B", 3), -1);
    EXPECT_EQ(GetColorFromCommand(nullptr, 0), -1);
}

} // namespace
