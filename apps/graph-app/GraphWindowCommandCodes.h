// The command codes the graph window serves (menus, toolbar, other
// applications and the program's drawing commands send them).
#pragma once

namespace graph_window_codes {

// Command tests several of these as inclusive ranges, so an unnamed number inside one is taken as
// well: 3010 counts as a trace, 3040 and 3042 as zooms. A new code placed in such a gap would be
// caught by the range.
constexpr unsigned short kGraphEditor = 208;
constexpr unsigned short kClearAll = 1914;
constexpr unsigned short kTableRange = 3005;
constexpr unsigned short kModify2 = 3007;
constexpr unsigned short kTrace = 3008;
constexpr unsigned short kTraceTableLink = 3009;
constexpr unsigned short kSequenceTraceStep = 3011;
// The link signal of the table windows (their control 3120).
constexpr unsigned short kTableLink = 3120;
constexpr unsigned short kPan = 3012;
constexpr unsigned short kCls = 3013;
constexpr unsigned short kReDraw = 3014;
constexpr unsigned short kTangent = 3022;
constexpr unsigned short kInverse = 3024;
// TypedFigureCommand in the pen input returns the numbers 3029 to 3034 as literals, so the two
// must be changed together.
constexpr unsigned short kTypedFigureFirst = 3029;
constexpr unsigned short kTypedFigureLast = 3034;
constexpr unsigned short kZoomBox = 3035;
constexpr unsigned short kFactor = 3036;
constexpr unsigned short kZoomIn = 3037;
constexpr unsigned short kZoomOut = 3038;
constexpr unsigned short kZoomAuto = 3039;
constexpr unsigned short kZoomSquare = 3041;
constexpr unsigned short kZoomInteger = 3043;
constexpr unsigned short kZoomInitialize = 3044;
constexpr unsigned short kQuickFirst = 3045;
constexpr unsigned short kQuickLast = 3051;
// It lies outside 3045 to 3051, which is why Command tests it separately.
constexpr unsigned short kQuickDistribution = 3203;
constexpr unsigned short kModify = 3089;
constexpr unsigned short kDropGraph = 3090;
constexpr unsigned short kDrawGraph = 3097;
constexpr unsigned short kDynamicGraph = 3226;
constexpr unsigned short kConicsDraw = 3098;
constexpr unsigned short kNumberTable = 3102;
constexpr unsigned short kSummaryTable = 3103;
constexpr unsigned short kTablePlotConnected = 3109;
constexpr unsigned short kTablePlotDots = 3110;
constexpr unsigned short kBuiltInFirst = 3143;
constexpr unsigned short kBuiltInLast = 3153;
constexpr unsigned short kCloseOnly = 3187;
constexpr unsigned short kSequenceTrace = 3189;
constexpr unsigned short kDrawShade = 3197;
constexpr unsigned short kConicsRedraw = 3225;

// 3035 is kZoomBox, so the box zoom starts through SketchCommand and not with the other zooms.
inline bool IsSketchMode(unsigned c) {
    return c == 3015 || c == 3019 || c == 3021 || c == 3025 || c == 3027 || c == 3028 || c == 3035 || c == 3073;
}
// Of the integral codes 3213 to 3218, 3213 and 3216 alone can start a solve here. GSolveStart
// accepts 3065 and 3217 in addition, as codes a record may hold by then.
inline bool IsGraphSolve(unsigned c) {
    return (c >= 3060 && c <= 3064) || c == 3066 || c == 3067 || c == 3069 || c == 3072 || c == 3074 ||
           c == 3205 || c == 3206 || c == 3213 || c == 3216;
}
inline bool IsStatisticsDraw(unsigned c) {
    return c == 3091 || c == 3092 || c == 3093 || c == 3095 || c == 3096 || c == 3207 || c == 3209;
}
// 3189 is a sequence drawing here but is absent from IsTableDrawing, as are 3111 and 3112.
inline bool IsSequenceDraw(unsigned c) {
    return c == 3111 || c == 3112 || c == 3135 || c == 3183 || c == 3184 || c == 3185 || c == 3189;
}
// The drawings from tables and sequences, which a change of the tables
// makes stale.
inline bool IsTableDrawing(unsigned c) {
    // The two table plots, 3109 and 3110, are here although IsSequenceDraw does not know them.
    return c == 3109 || c == 3110 || c == 3135 || c == 3183 || c == 3184 || c == 3185;
}

} // namespace graph_window_codes
