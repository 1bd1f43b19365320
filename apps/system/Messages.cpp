#include "apps/system/Messages.h"

#include <cstddef>

#include "core/storage/SystemServices.h"

namespace {

struct MessageText {
    int no;
    const char* text;
};

// English texts known so far; numbers without a text stay null.
constexpr MessageText kEnglishTexts[] = {
    {0, "eZettel"},
    {9, "Geometry"},
    {10, "Presentation"},
    {11, "Communication"},
    {22, "Graph Editor"},
    {26, "Stat Editor"},
    {27, "Program Loader"},
    {28, "Program Editor"},
    {34, "Text File Contents"},
    {40, "Close"},
    {41, "Edit"},
    {44, "Cut"},
    {45, "Copy"},
    {46, "Paste"},
    {47, "Select All"},
    {48, "Clear All"},
    {58, "Setup"},
    {67, "Deg"},
    {69, "Standard"},
    {70, "Decimal"},
    {76, "Real"},
    {86, "Enter Value"},
    {88, "Select Data"},
    {93, "OK"},
    {94, "Cancel"},
    {95, "EXE"},
    {96, "ESC"},
    {97, "INPUT"},
    {98, "Yes"},
    {99, "No"},
    {100, "Set"},
    {101, "Goto"},
    {102, "COPY"},
    {103, "Abort"},
    {104, "Retry"},
    {112, "All"},
    {113, "Are you sure you want to clear variables a-z in current folder?"},
    {114, "Auto"},
    {118, "Clear"},
    {120, "Complete!"},
    {121, "Current Folder"},
    {123, "Delete"},
    {126, "Equation:"},
    {129, "Folder:"},
    {134, "Manual"},
    {136, "Move"},
    {138, "Now calculating"},
    {142, "One moment please"},
    {143, "Open"},
    {144, "Overwrite?"},
    {146, "Search"},
    {148, "Store"},
    {151, "To:"},
    {154, "Variable Manager"},
    {155, "View Window"},
    {157, "x-value:"},
    {158, "y-value:"},
    {160, "Clear All"},
    {161, "Are you sure?"},
    {162, "Name:"},
    {170, "Minimize"},
    {171, "Maximize"},
    {172, "Restore"},
    {174, "Create Folder"},
    {178, "View"},
    {179, "Variable Type"},
    {182, "Current:"},
    {183, "Vars"},
    {186, "Rename Folder"},
    {187, "Can't Rename"},
    {190, "Can't Create"},
    {197, "Rename Variable"},
    {203, "x-log"},
    {220, "Basic Format"},
    {221, "Graph Format"},
    {222, "3D Format"},
    {230, "Angle"},
    {267, "Select List Name"},
    {273, "G-Controller"},
    {280, "Select Pict Name"},
    {290, "Outer Device"},
    {292, "3pin cable"},
    {293, "Serial cable"},
    {294, "USB cable"},
    {296, "9600 bps"},
    {297, "38400 bps"},
    {298, "115200 bps"},
    {302, "Table Input"},
    {303, "Summary Table f"},
    {340, "ERROR!"},
    {341, "ERROR: "},
    {345, "Invalid Syntax"},
    {348, "Incorrect Argument"},
    {349, "Domain"},
    {351, "Invalid Dimension"},
    {353, "Insufficient Memory"},
    {357, "Locked or Protected"},
    {358, "This name already exists."},
    {359, "Invalid View Window Value"},
    {361, "Reserved Name or System Variable"},
    {364, "Stat Graph Setting"},
    {366, "Invalid Data Type"},
    {370, "Not Found"},
    {376, "Break"},
    {381, "Not an Empty Folder"},
    {386, "Variable in Use"},
    {387, "Undefined Variable"},
    {388, "Duplicate Name"},
    {398, "Name is up to 8 bytes."},
    {399, "Invalid Name"},
    {401, "Circular Reference"},
    {415, "Exception Error Occurred."},
    {418, "Stat Calculation"},
    {420, "Exceeds Maximum Number of Folders"},
    {424, "Folder"},
    {450, "WARNING!"},
    {452, "Low Battery !"},
    {458, "Data ERROR!"},
    {470, "Too Many eZettel Files"},
    {496, "Version"},
    {497, "Reset"},
    {498, "Now resetting"},
    {499, "Initialize"},
    {501, "Initialized!"},
    {511, "Transmit Data"},
    {512, "Start Transmitting?"},
    {515, "This variable or folder already exists.\r\rOverwrite it?"},
    {525, "OK to All"},
    {526, "Yes to All"},
    {535, "Press [Clear] key to terminate."},
    {541, "Sort(Ascending)"},
    {543, "One-Variable"},
    {544, "Two-Variable"},
    {565, "Previous Reg"},
    {574, "How Many Lists?"},
    {575, "Select List Name"},
    {582, "Delete Column"},
    {586, "Stat Calculation"},
    {590, "Copy Formula:"},
    {592, "Data"},
    {593, "List"},
    {594, "Variable"},
    {649, "square"},
    {653, "Set Interval"},
    {659, "This name is already defined as another type of variable. Would you like to delete this variable and redefine it as a list?"},
    {667, "="},
    {698, "Line"},
    {704, "Circle"},
    {706, "G-Solve"},
    {719, "Type"},
    {747, "Lower"},
    {748, "Upper"},
    {749, "Dynamic Graph"},
    {751, "Modify"},
    {752, "Dynamic"},
    {753, "Modify"},
    {758, "Clear Sheet"},
    {759, "Analysis"},
    {762, "Built-in Function"},
    {774, "Sheet"},
    {798, "Dfrn"},
    {802, "Step"},
    {841, "Radius"},
    {850, "Select Conics Form"},
    {866, "Lower="},
    {867, "Upper="},
    {868, "Result"},
    {869, "Left-Right="},
    {872, "Did not converge."},
    {884, "Files"},
    {893, "Input Text"},
    {904, "Function"},
    {907, "Status"},
    {908, "Done"},
    {923, "Data Communication"},
    {924, "Transmit"},
    {927, "Receive"},
    {936, "Wakeup Enabled"},
    {937, "Wakeup Disabled"},
    {938, "Current Setting:"},
    {939, "Link"},
    {940, "Open Setup Menu"},
    {941, "Data Folder List"},
    {942, "Library"},
    {943, "Application Status"},
    {944, "eZettel Folder List"},
    {945, "Select List"},
    {946, "Deselect List"},
    {947, "Select All Lists"},
    {948, "Deselect All Lists"},
    {950, "OS Update"},
    {976, "Set the system language."},
    {981, "Memory Usage"},
    {983, "Language"},
    {1026, "K"},
    {1027, "M"},
    {1063, "This program or function is locked.\rAll changes are invalid."},
    {1066, "Search for Text"},
    {1068, "N"},
    {1069, "T"},
    {1070, "F"},
    {1071, "No File"},
    {1072, "New File"},
    {1073, "Open File"},
    {1076, "Save As"},
    {1077, "Backup File"},
    {1092, "Setup(4)"},
    {1131, "Save changes?"},
    {1166, "Dilation"},
    {1167, "Ellipse"},
    {1176, "Need 2 lines selected"},
    {1177, "Need segment selected"},
    {1186, "Point"},
    {1193, "Rotation/Scale"},
    {1194, "Save"},
    {1195, "Snap to"},
    {1196, "Snap to Intersection"},
    {1199, "Transform"},
    {1200, "Translation"},
    {1203, "Vector"},
    {1218, "Need point and curve"},
    {1229, "Steps"},
    {1230, "Cannot Add Animation"},
    {1231, "Animations"},
    {1232, "Traces"},
    {1237, "Snap to Line"},
    {1238, "Snap to Vector"},
    {1239, "Snap to Circle"},
    {1240, "Snap to Arc"},
    {1241, "Snap to Ellipse"},
    {1360, "Name:"},
    {1364, "No Items Selected"},
    {1365, "Move items to"},
    {1367, "Need point(s) selected"},
    {1368, "Length"},
    {1369, "Direction"},
    {1370, "Slope"},
    {1371, "Equation"},
    {1372, "Circum."},
    {1373, "Area"},
    {1374, "Perimeter"},
    {1375, "Remove"},
    {1376, "Move to Front"},
    {1382, "Select Vector"},
    {1384, "Tap Dilation Center"},
    {1385, "Tap Function/Curve"},
    {1387, "xmin:"},
    {1388, "xmax:"},
    {1389, "ymid:"},
    {1392, "Distance"},
    {1405, "[Application name]"},
    {1406, "[Data type]"},
    {1409, "Verify"},
    {1410, "Math Expression"},
    {1412, "Sorry, not equivalent"},
    {1417, "Fill Sequence"},
    {1418, "Fill Range"},
    {1419, "Select Range"},
    {1420, "Goto Cell"},
    {1426, "Number Format"},
    {1427, "Column Width"},
    {1430, "Options"},
    {1455, "Please enter a value"},
    {1456, "Invalid Reference"},
    {1458, "#REF"},
    {1488, "ymin:"},
    {1489, "ymax:"},
    {1494, "Need series selected"},
    {1499, "Insufficient Data"},
    {1500, "Values"},
    {1501, "This file name already exists as a different data type."},
    {1505, "Cannot add row or column"},
    {1506, "Cannot modify formula"},
    {1509, "Unknown Data Type"},
    {1510, "The application that created this data is not available."},
    {1511, "This file was created with a newer version and cannot be opened."},
    {1523, "Picture"},
    {1534, "Draw Shade"},
    {1536, "Lower Func"},
    {1544, "{lower,upper}|L<x<R"},
    {1545, "Convergence"},
    {1567, "Financial"},
    {1568, "Financial Format"},
    {1580, "Picture"},
    {1607, "Sort"},
    {1613, "Import"},
    {1614, "Variable"},
    {1615, "Export"},
    {1627, "Not all cells exported"},
    {1629, "No data to export"},
    {1631, "Advanced Format"},
    {1641, "Text"},
    {1647, "f(x)"},
    {1653, "Slope"},
    {1654, "Radius"},
    {1655, "Length"},
    {1660, "Area"},
    {1666, "Ray"},
    {1667, "Invalid Function"},
    {1668, "Invalid Measurement"},
    {1679, "Geometry Format"},
    {1695, "<untitled>"},
    {1703, "Initial Condition"},
    {1711, "Window"},
    {1718, "Independent"},
    {1725, "tmin"},
    {1726, "tmax"},
    {1860, "Help"},
    {1861, "Format"},
    {1885, "Please delete or correct the current input."},
    {1886, "One or more required fields needed to calculate this value are not filled in."},
    {2055, "Lower integration interval boundary"},
    {2068, "Observed"},
    {2069, "Expected"},
    {2076, "Freq"},
    {2082, "Numtrial"},
    {2099, "Automatically copy common fields to new calculation"},
    {2107, "Sales"},
    {2108, "Manufacturing"},
    {2109, "Default"},
    {2117, "PM1 must be less than PM2"},
    {2125, "Circum"},
    {2126, "Coord"},
    {2127, "Dir"},
    {2128, "Eq"},
    {2136, "The 360 Days in Year setting isn't valid for this calculation"},
    {2138, "%d entries"},
    {2139, "Choose a list"},
    {2140, "List variables"},
    {2141, "The list should have 80 or fewer entries.  Additional entries will be ignored."},
    {2142, "I% must be > -100"},
    {2143, "PV, PMT and FV can't all have the same sign."},
    {2144, "N must be > 0 when solving for I%"},
    {2147, "All receipts and payments in cash have the same sign."},
    {2148, "PV, FV and I% must all be positive for depreciation calculations."},
    {2149, "N must be "},
    {2150, "j should be "},
    {2153, "When CPN is > 0 while solving for YLD, RDV must be "},
    {2154, "When CPN is = 0 while solving for YLD, RDV must be > 0 and PRC must be < 0"},
    {2155, "j should be "},
    {2156, "Cash may only contain real numbers"},
    {2159, "Degenerate Transform"},
    {2172, "Day count is either too large or too small in combination with the date provided"},
    {2174, "A calculation error has resulted from an unexpected combination of input"},
    {2175, "Select the dimensions of the ANOVA data table"},
    {2176, "Assign a list to each entry in the data table"},
    {2178, "Solve"},
    {2193, "EXPR="},
    {2208, "MEM"},
    {2212, "Animation added"},
    {2213, "Need point+line"},
    {2214, "Select an item"},
    {2287, "Select Connection Mode"},
    {2289, "Projector"},
    {2291, "Configure Projector settings."},
    {2292, "Insufficient Storage Memory"},
    {2298, "Storage"},
    {2300, "Export Variables"},
    {2301, "Export eZettels"},
    {2304, "Import"},
    {2305, "Export"},
    {2307, "Select a folder to store eZettel files."},
    {2313, "Import failed."},
    {2314, "Export failed."},
    {2317, "Folder has over 200 files."},
    {2319, "File System ERROR"},
    {2320, "Too many path levels"},
    {2323, "USB Flash"},
    {2324, "Pixoriel"},
    {2325, "Pixoriel(XP)"},
    {2332, "Select a VQD file."},
    {2335, "Select Folder"},
    {2343, "All data in storage was deleted."},
    {2344, "Init"},
    {2578, "Preview"},
    {2587, "Clear Picture"},
    {2588, "Open Data"},
    {2589, "Save Data"},
    {2608, "Perimeter"},
    {2609, "Length Unit"},
    {2627, "Exp:"},
    {2645, "Style"},
    {2680, "EXE"},
    {2682, "ans"},
    {2732, "MENU"},
    {2769, "Sequence Table Input"},
    {2777, "Though you can continue this operation, you will not be able to save data because of insufficient memory. Delete unnecessary data from memory."},
    {2778, "Main Memory is low on free space. Please delete unwanted data in Main Memory to ensure saving new data is possible."},
    {2785, "Plotting is finished"},
    {2788, "The operation cannot be performed because there is no sheet."},
    {2789, "No more plots are possible because the maximum number of plots has been reached."},
    {2790, "Slope"},
    {2808, "Tangent"},
    {2820, "CSV Format"},
    {2821, "CSV Separator"},
    {2822, "CSV Decimal Symbol"},
    {2823, "Comma (,)"},
    {2824, "Semi-Colon (;)"},
    {2825, "Period (.)"},
    {2827, "Auto Play"},
    {2828, "Settings"},
    {2836, "Parameter"},
    {2840, "Slider Settings"},
    {3137, "Minimize"},
    {3156, "Weight"},
    {3168, "Value:"},
    {3195, "Exam"},
    {3196, "Enter Exam Mode"},
    {3197, "Unlock Exam Mode"},
    {3198, "Elapsed Time"},
    {3199, "Help"},
    {3200, "Exam Mode Help"},
    {3203, "Enter Exam Mode"},
    {3218, "Unlock Exam Mode"},
};

template <std::size_t N>
constexpr MessageTable buildMessageTable(const MessageText (&texts)[N]) {
    MessageTable table{};
    for (const MessageText& t : texts)
        table[t.no] = t.text;
    return table;
}

constexpr MessageTable kNoTexts{};

// The language state of the message service lives here together.
struct MessageState {
    int langNo = -1;                          // system language number, -1 until set
    ExtensionGetLangFcn extension = nullptr;  // add-in texts 8000-8999
};

MessageState& messageState() {
    static MessageState state;
    return state;
}

// System language number -> message-table language.
constexpr int kTableLanguageOf[5] = {3, 1, 5, 2, 4};

} // namespace

const MessageTable EnglishMessageData = buildMessageTable(kEnglishTexts);
const MessageTable FranceMessageData = kNoTexts;
const MessageTable GermanMessageData = kNoTexts;
const MessageTable FinnishMessageData = kNoTexts;
const MessageTable SpanishMessageData = kNoTexts;

const char* GetLang(int n) {
    if (n >= 8000 && n <= 8999) {
        ExtensionGetLangFcn fn = messageState().extension;
        return fn ? fn(n) : nullptr;
    }
    if (n < 0 || n >= kMessageCount)
        return nullptr;
    const char* text = nullptr;
    if (!LibB_Search_Message(n, &text, 1))
        return nullptr;
    return text;
}

int SetExtensionGetLangCALLBACK(ExtensionGetLangFcn fn) {
    messageState().extension = fn;
    return fn == nullptr ? 1 : 0;
}

int Qd_SetLangNo(int n) {
    if (n < 0 || n > 4)
        return -1;
    LibB_SetLang_Message(kTableLanguageOf[n], 1);
    messageState().langNo = n;
    return 0;
}

int Qd_GetLangNo() { return messageState().langNo; }

int SetLang(int language) { return LibB_SetLang_Message(language, 1); }

int MCSErrorToLangNo(int code) {
    if (code < 0 || code > 114)
        return 415;
    if ((code >= 16 && code <= 27) || (code >= 80 && code <= 83) || code == 95)
        return 353;
    switch (code) {
    case 48: return 387;
    case 49: return 388;
    case 50: case 53: case 71: return 357;
    case 51: return 366;
    case 52: case 73: return 386;
    case 63: case 70: case 79: return 361;
    case 64: return 370;
    case 66: return 358;
    case 67: return 420;
    case 69: return 381;
    case 72: return 121;
    default: return 415;
    }
}

int FileErrorToLangNo(int code) {
    switch (code) {
    case -1: return 370;
    case -2: case -3: return 399;
    case -4: case -12: return 353;
    case -8: case -14: return 357;
    case -13: return 358;
    default: break;
    }
    if (code >= 0 && code <= 114)
        return MCSErrorToLangNo(code);
    return 415;
}
