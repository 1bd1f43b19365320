/*
 * Turns drawing statements into calls on the graph window. The figure and pixel commands hand
 * their code to GraphCom_AllObcdEval, which evaluates the arguments left to right, moving the
 * holder along, and then picks the drawing function by code. Text and DrawGraph read their own
 * arguments, because they take a text or an unevaluated expression. Cls, ZAuto and ClrGraph fetch
 * the window first and then pass over the rest of the statement. The argument readers report
 * through flags, and a comma is stepped over when the last-argument flag is not set.
 */
#include "apps/program/GraphComDraw.h"

#include <cstdlib>
#include <string>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentencePC.h"
#include "cas/kernel/CasStrings.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"
#include "numbers/format/DisplayFormat.h"
#include "numbers/obcd.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// The longest statement is a line: four coordinates and a colour word. The value array in
// GraphCom_AllObcdEval has this size too, so the limit check there also keeps its index in range.
constexpr int kMaxArguments = 5;
// The drawing commands' error when the graph cannot be shown.
constexpr int kNoGraphWindow = 135;

// The 0 for an unlisted code is what GraphCom_AllObcdEval turns into error 104, so a new command
// must be entered here as well as in its switches.
int Fewest(unsigned short code) {
    switch (code) {
    case 0xE829: return 3;
    case 0xE82C:
    case 0xE841:
    case 0xE842:
    case 0xE843:
    case 0xE84A:
    case 0xE84B:
    case 0xE84C: return 2;
    case 0xE831:
    case 0xE83F: return 4;
    case 0xE83D:
    case 0xE85C: return 1;
    default: return 0;
    }
}

// A pixel coordinate: a whole number from 0.
int PixelOf(const obcd& v, int& out) {
    // The Cal_ functions work through a pointer, so the fraction and the whole number are taken
    // from separate copies and v stays as it was. 12.5 leaves a fraction and gives 16; -3 has none
    // and is stopped by the sign test below. No upper limit is tested here.
    obcd fraction = v;
    if (Cal_frac_OBC(&fraction) != 0 || Cal_relateq0(&fraction) != REQ)
        return 16;
    obcd whole = v;
    int32_t n = 0;
    if (int e = Cal_tolong_OBC(&whole, &n))
        return e;
    if (n < 0)
        return 16;
    out = n;
    return 0;
}

} // namespace

// Callers must test for >= 0 and not for nonzero, since the first colour is 0x0000. The second
// byte is the index: 0xE9 0x3C gives 0x3C - 0x3B = 1, hence 0x633F.
int GetColorFromCommand(const char* text, int length) {
    static const unsigned short kColours[7] = {0x0000, 0x633F, 0xF986, 0xF99B, 0x0660, 0x07FF, 0xFFE0};
    if (!text || length != 2 || static_cast<unsigned char>(text[0]) != 0xE9)
        return -1;
    const unsigned char c = static_cast<unsigned char>(text[1]);
    return c >= 0x3B && c <= 0x41 ? kColours[c - 0x3B] : -1;
}

int IsListGraph(const char* text, int length) {
    return text && length == 2 && static_cast<unsigned char>(text[0]) == 0xE4 &&
           static_cast<unsigned char>(text[1]) >= 0x5D && static_cast<unsigned char>(text[1]) <= 0x62;
}

// The range is tested after a successful conversion, so *n is not read when the conversion failed.
// On 16 for a number such as 101, *n still holds that number; callers must look at the result
// first.
int GraphCom_GraphNoGet(obcd* value, uint32_t* n) {
    return SentenceObcToDw(value, n) != 0 || *n < 1 || *n > 100 ? 16 : 0;
}

int GraphCom_AllObcdEval(void* holder, unsigned short code) {
    const int fewest = Fewest(code);
    if (fewest == 0)
        return 104;
    // Stays in force unless a colour word is read below.
    unsigned short colour = GraphDraw::GetSketchColor();
    obcd values[kMaxArguments]{};
    int read = 0;
    int counted = 0;
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    // The loop ends at the argument flagged last, at an error, or when a sixth argument is about
    // to be read.
    for (int i = 0;; ++i) {
        if (i >= kMaxArguments)
            return 8;
        const char* text = nullptr;
        // The argument is first fetched as raw text to see whether it is a colour word. If not,
        // the holder is set back to this place and the same text is evaluated as a number.
        const char* start = SentencePCText(holder);
        int length = 0, flags = 0;
        SentenceStrGet2(holder, &text, &length, &flags, nullptr);
        const int word = GetColorFromCommand(text, length);
        if (word >= 0) {
            colour = static_cast<unsigned short>(word);
        } else {
            SentenceSetPC(holder, start);
            cbcd v{};
            if (int e = SentenceArgInEvalOBCD(holder, &v, reinterpret_cast<unsigned char*>(result.data()), &flags))
                return e;
            // Numbers are packed without gaps: a colour word fills no place here, so v[0], v[1]
            // and so on are the numbers in their order. The imaginary part is dropped.
            values[read++] = v.re;
        }
        ++counted;
        if (flags & SENTENCE_ARG_LAST)
            break;
        SentenceIncPC(holder);
    }
    if (counted < fewest)
        return 8;
    // PlotChg and PxlChg have two coordinates, so a third argument is their colour: with 3, 4 and
    // a colour word, counted is 3. They are told whether the colour was given, as colour itself
    // holds the sketch colour otherwise.
    const bool colourGiven = counted >= 3;
    obcd* v = values;
    switch (code) {
    case 0xE829: return CommandCircle(v[0], v[1], v[2], colour);
    case 0xE82C: return CommandPlot(v[0], v[1], colour);
    case 0xE831: return CommandDistance(v[0], v[1], v[2], v[3]);
    case 0xE83D: return CommandHorizontal(v[0], colour);
    case 0xE83F: return CommandLine(v[0], v[1], v[2], v[3], colour, false, false);
    case 0xE841: return CommandPlotChg(v[0], v[1], colour, colourGiven);
    case 0xE842: return CommandPlotOff(v[0], v[1]);
    case 0xE843: return CommandPlotOn(v[0], v[1], colour);
    case 0xE85C: return CommandVertical(v[0], colour);
    default: break;
    }
    // The three pixel codes are the ones that get this far. Their coordinates must be whole,
    // unlike the world coordinates of the figures above.
    int column = 0, row = 0;
    if (int e = PixelOf(v[0], column))
        return e;
    if (int e = PixelOf(v[1], row))
        return e;
    switch (code) {
    case 0xE84A: return CommandPxlChg(column, row, colour, colourGiven);
    case 0xE84B: return CommandPxlOff(column, row);
    // This is 0xE84C: the codes Fewest does not know left with 104, and the other known ones have
    // returned by now.
    default: return CommandPxlOn(column, row, colour);
    }
}

int Com_Circle(void* h) { return GraphCom_AllObcdEval(h, 0xE829); }
int Com_Plot(void* h) { return GraphCom_AllObcdEval(h, 0xE82C); }
int Com_Distance(void* h) { return GraphCom_AllObcdEval(h, 0xE831); }
int Com_Horizontal(void* h) { return GraphCom_AllObcdEval(h, 0xE83D); }
int Com_Line(void* h) { return GraphCom_AllObcdEval(h, 0xE83F); }
int Com_PlotChg(void* h) { return GraphCom_AllObcdEval(h, 0xE841); }
int Com_PlotOff(void* h) { return GraphCom_AllObcdEval(h, 0xE842); }
int Com_PlotOn(void* h) { return GraphCom_AllObcdEval(h, 0xE843); }
int Com_PxlChg(void* h) { return GraphCom_AllObcdEval(h, 0xE84A); }
int Com_PxlOff(void* h) { return GraphCom_AllObcdEval(h, 0xE84B); }
int Com_PxlOn(void* h) { return GraphCom_AllObcdEval(h, 0xE84C); }
int Com_Vertical(void* h) { return GraphCom_AllObcdEval(h, 0xE85C); }

// Column and row are evaluated first but checked as pixels at the very end, so an error in the
// text or the colour is reported before one in the place.
int Com_Text(void* holder) {
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(result.data());
    obcd place[2]{};
    int flags = 0;
    for (int i = 0; i < 2; ++i) {
        cbcd v{};
        if (int e = SentenceArgInEvalOBCD(holder, &v, buffer, &flags))
            return e;
        // The text must still follow, so neither coordinate may be the last argument.
        if (flags & SENTENCE_ARG_LAST)
            return 8;
        SentenceIncPC(holder);
        place[i] = v.re;
    }
    cbcd v{};
    int type = 0;
    if (int e = SentenceArgInEval(holder, &v, buffer, &type, &flags, 2))
        return e;
    if (!(flags & SENTENCE_ARG_PRESENT))
        return 2;
    std::string text;
    if (type == 1 || type == 2) {
        char digits[QD_CTEXT_SIZE] = {};
        if (QD_Norm_CMP(&v, digits, 1, sizeof digits) == 0 && digits[0] == 0)
            return 2;
        text = digits;
    } else {
        // The returned text belongs to this function: it is copied into a string and freed at
        // once. A null result gives 4 for type 5 and 32 for the other types.
        char* shown = SentenceFlatToDispData(buffer, type, type == 5 ? 1 : 0);
        if (!shown)
            return type == 5 ? 4 : 32;
        text = shown;
        std::free(shown);
    }
    unsigned short colour = GraphDraw::GetSketchColor();
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        const char* word = nullptr;
        int length = 0;
        SentenceStrGet2(holder, &word, &length, &flags, nullptr);
        const int c = GetColorFromCommand(word, length);
        // The colour word must close the statement; another word, or a further argument after it,
        // gives 8.
        if (c < 0 || !(flags & SENTENCE_ARG_LAST))
            return 8;
        colour = static_cast<unsigned short>(c);
    }
    int column = 0, row = 0;
    if (int e = PixelOf(place[0], column))
        return e;
    if (int e = PixelOf(place[1], row))
        return e;
    return Text(column, row, text.c_str(), colour);
}

// The expression is passed on as text, not evaluated here. With a first argument that is a colour
// word, or with none, expression stays empty and the last call asks for the stored functions;
// given then tells whether the colour was named or is just the default.
int Com_DrawGraph(void* holder) {
    unsigned short colour = 0x633F;
    bool given = false;
    const char* text = nullptr;
    int length = 0, flags = 0;
    SentenceStrGet(holder, &text, &length, &flags);
    std::string expression;
    const int word = GetColorFromCommand(text, length);
    const bool listGraph = IsListGraph(text, length);
    if (word >= 0) {
        colour = static_cast<unsigned short>(word);
        given = true;
    } else if (length > 0) {
        expression.assign(text, static_cast<size_t>(length));
    }
    // The present flag is tested too, so that a bare DrawGraph does not go looking for a second
    // argument. A second colour word replaces a first one.
    if ((flags & SENTENCE_ARG_PRESENT) && !(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        SentenceStrGet(holder, &text, &length, &flags);
        const int second = GetColorFromCommand(text, length);
        if (second < 0 || !(flags & SENTENCE_ARG_LAST))
            return 8;
        colour = static_cast<unsigned short>(second);
        given = true;
        // Lists are not drawn in the two light colours.
        if (listGraph && (colour == 0x07FF || colour == 0xFFE0))
            colour = 0x633F;
    }
    if (!expression.empty())
        return DrawGraph(colour, false, listGraph, expression.c_str(), true, false);
    return DrawGraph(colour, given, false, nullptr, true, false);
}

namespace {

void ToStatementEnd(void* holder) { Com_DAMMY(holder); }

} // namespace

int Com_Cls(void* holder) {
    GraphWindow* window = CreateGraphWindow();
    // Done before the window is tested, so the holder has moved past the statement in the failing
    // case as well.
    ToStatementEnd(holder);
    if (!window)
        return kNoGraphWindow;
    KitMessage cls(SignalType(3013), window, nullptr, 3013);
    return window->Message(cls) != 0 ? 135 : 0;
}

int Com_ZAuto(void* holder) {
    GraphWindow* window = CreateGraphWindow();
    ToStatementEnd(holder);
    if (!window)
        return kNoGraphWindow;
    // For this kind of window the command succeeds without zooming.
    if (window->windowKind == 3002)
        return 0;
    return window->drawEngine->Zoom(3039) != 0 ? 135 : 0;
}

int Com_ClrGraph(void* holder) {
    GraphWindow* window = CreateGraphWindow();
    ToStatementEnd(holder);
    if (!window)
        return kNoGraphWindow;
    GraphDraw& g = *window->drawEngine;
    g.DeleteAllGraph();
    SetUndefined(0);
    SetXLog(0);
    SetYLog(0);
    // The logarithmic setting is held both in the set-up and in the style bits of the draw engine.
    // Both are cleared, before InitRange, so that they agree; the other style bits are kept.
    g.style = static_cast<uint16_t>(g.style & ~(kStyleXLog | kStyleYLog));
    g.InitRange();
    g.ClearScreen();
    window->lastCommand = 0;
    return 0;
}
