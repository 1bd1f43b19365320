// Prompts and marks over the graph: the command's name, the labelled value
// pairs of programs, and the marks of found points with their coordinates,
// each label placed beside its point where it covers least of the drawing.
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphPromptTexts.h"
#include "apps/graph/OBCDPrompt.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"

namespace gw_prompts {

// ShowName tells value prompts from name prompts by this style: a name prompt has 0x20 and may be
// moved, a value prompt stays in its place.
constexpr unsigned short kValuePromptStyle = 0xA040;
constexpr unsigned short kValuePromptId = 2500;
constexpr unsigned short kFoundMarkColour = 0xF986;
constexpr unsigned short kFoundRingColour = 0xFFFE;

// The prompt is added to the bitmap window, and the caller keeps the pointer in one of the
// window's slots. Removing it therefore takes two steps, Destroy on the bitmap window and clearing
// the slot.
OBCDPrompt* MakePrompt(GraphBitmapWindow& bitmap, const KitRect& r, unsigned short id, unsigned short style,
                       bool toEnd) {
    auto* p = new OBCDPrompt(r, "", id, style, nullptr);
    p->SetShadowKind(2);
    if (toEnd)
        bitmap.AddToEnd(p, 1);
    else
        bitmap.Add(p, 1);
    return p;
}

// The 9 by 9 marks: a filled dot, and a ring for a strict inequality's
// border.
const char* const kDot[9] = {"001111100", "011111110", "111111111", "111111111", "111111111",
                             "111111111", "111111111", "011111110", "001111100"};
// In both patterns '1' is drawn in the mark colour, '2' in the ring colour, and '0' leaves the
// layer as it is.
const char* const kRing[9] = {"001111100", "011222110", "112222211", "122222221", "122222221",
                              "122222221", "112222211", "011222110", "001111100"};

// Pixels outside the layer are dropped, so callers may draw marks and images that hang over an
// edge.
void PutLayerPixel(KitBitmap* layer, int x, int y, unsigned short colour) {
    if (!layer || !layer->data || x < 0 || y < 0 || x >= layer->width || y >= layer->height)
        return;
    // Two bytes a pixel, low byte first, with no padding between rows: on a layer 100 wide, the
    // point (5, 2) starts at byte 410.
    auto* p = static_cast<unsigned char*>(layer->data) + (static_cast<long>(y) * layer->width + x) * 2;
    p[0] = static_cast<unsigned char>(colour & 0xFF);
    p[1] = static_cast<unsigned char>(colour >> 8);
}

// A one-bit or 16-bit picture into a layer at (x, y): set bits in the
// picture's colour, and 16-bit pixels other than its clear colour.
void PutLayerImage(KitBitmap* layer, int x, int y, const KitBitmap& image) {
    if (!image.data)
        return;
    const auto* bytes = static_cast<const unsigned char*>(image.data);
    for (int r = 0; r < image.height; ++r)
        for (int c = 0; c < image.width; ++c) {
            if (image.bitsPerPixel == 1) {
                // One-bit rows are padded to whole bytes, so a width of 17 takes 3 bytes. The
                // leftmost pixel is the highest bit: column 10 is mask 0x20 in byte 1.
                const int stride = (image.width + 7) / 8;
                if (bytes[r * stride + c / 8] & (0x80 >> (c % 8)))
                    PutLayerPixel(layer, x + c, y + r, static_cast<unsigned short>(image.colorWord));
            } else if (image.bitsPerPixel == 16) {
                const unsigned short v = static_cast<const unsigned short*>(image.data)[r * image.width + c];
                // Pixels in the clear colour are skipped, so what the layer already holds shows
                // through them.
                if (v != static_cast<unsigned short>(image.colorWord))
                    PutLayerPixel(layer, x + c, y + r, v);
            }
        }
}

} // namespace gw_prompts
using namespace gw_prompts;

namespace gw_prompts {

// The command's name stands in r unless its text would cover a scale
// number (on the sideways display the x axis's numbers run through the
// name's row): then it moves up or down to the nearest row clear of them,
// within the graph and above the row of values at the bottom.
KitRect NameClearOfNumbers(GraphWindow& w, const KitRect& r, const char* text, KitFont* font) {
    if (!w.bitmapWindow || !text || !*text)
        return r;
    // The name is right-aligned.
    const KitRect box = GraphDraw::PromptTextBox(r, r.right - KitTextThing::TextWidth(text, font) - 2, r.right,
                                                 KitTextThing::TextHeight(text, font));
    // The test is made with the box of the text itself, but the whole place is moved by the
    // result. A shift of 0 leaves the name where it was.
    const int dy = w.drawEngine->ShiftClearOfScaleNumbers(box, w.bitmapWindow->fullRect.bottom - 17);
    return KitRect(r.left, static_cast<short>(r.top + dy), r.right, static_cast<short>(r.bottom + dy));
}

// Shows text in a name prompt, made in place when missing, and keeps it
// clear of the scale numbers.
void ShowName(GraphWindow& w, KitThing*& slot, int& shown, const KitRect& place, const char* text) {
    // The cast gives null for an empty slot, and a prompt is then made below. Without a bitmap
    // window none can be made, so just the text of an existing one is changed.
    auto* prompt = dynamic_cast<OBCDPrompt*>(slot);
    if (!w.bitmapWindow) {
        if (prompt)
            prompt->DataSet(text ? text : "");
        return;
    }
    if (!prompt) {
        prompt = MakePrompt(*w.bitmapWindow, place, 0, 0x20, false);
        slot = prompt;
        shown = 1;
    }
    // The top-right place is also a value prompt's of programs, which
    // keeps its own place.
    if (prompt->style == 0x20) {
        const KitRect before = prompt->fullRect;
        // The row is worked out from the given place and not from where the prompt stands now.
        // Shifts therefore do not add up, and a name that had to move returns when a new text
        // leaves its own row free.
        const KitRect r = NameClearOfNumbers(w, place, text, prompt->font);
        if (r != before) {
            prompt->Resize(r);
            // The area the prompt has left is redrawn, or the old name would remain there.
            if (prompt->IsVisible())
                w.drawEngine->RedrawScreenArea(before);
        }
    }
    prompt->DataSet(text ? text : "");
}

} // namespace gw_prompts

// The name takes the 16 rows above the bottom row of values. Its slot is shared with the
// right-hand value prompt of the top row, so either one may find the other's prompt already there.
void GraphWindow::AddPrompt(const char* text) {
    const KitRect f = bitmapWindow ? bitmapWindow->fullRect : KitRect();
    ShowName(*this, topRightPrompt, promptShown,
             KitRect(f.left, static_cast<short>(f.bottom - 33), f.right, static_cast<short>(f.bottom - 17)), text);
}

// This place is 46 rows high and ends at the same row as the first name's, but it has a slot of
// its own.
void GraphWindow::AddPrompt2(const char* text) {
    const KitRect f = bitmapWindow ? bitmapWindow->fullRect : KitRect();
    ShowName(*this, secondPrompt, secondPromptShown,
             KitRect(f.left, static_cast<short>(f.bottom - 63), f.right, static_cast<short>(f.bottom - 17)), text);
}

void GraphWindow::RemoveNamePrompts() {
    for (KitThing** prompt : {&topRightPrompt, &secondPrompt}) {
        if (*prompt && bitmapWindow)
            bitmapWindow->Destroy(*prompt);
        *prompt = nullptr;
    }
}

namespace gw_prompts {

// The prompts are made and filled just when the graph style shows coordinates. The redraw and the
// change to ProgramDraw follow in either case, and the result is 0.
int SetPromptRow(GraphWindow& w, bool top, const obcd& v1, const obcd& v2, const char* label1, const char* label2) {
    GraphDraw& g = *w.drawEngine;
    if ((g.style & kStyleCoordinates) && w.bitmapWindow) {
        const KitRect f = w.bitmapWindow->fullRect;
        const short M = static_cast<short>((f.left + f.right) / 2);
        // With a bottom edge of 200, the bottom row covers 184 to 200 and the top row, lifted by
        // 17, covers 167 to 183.
        const short lift = top ? 17 : 0;
        KitThing*& left = top ? w.topLeftPrompt : w.bottomLeftPrompt;
        KitThing*& right = top ? w.topRightPrompt : w.bottomRightPrompt;
        // A prompt already in the slot is used again where it stands, so a second call changes the
        // texts without adding prompts.
        if (!left)
            left = MakePrompt(*w.bitmapWindow,
                              KitRect(static_cast<short>(f.left + 1), static_cast<short>(f.bottom - 16 - lift), M,
                                      static_cast<short>(f.bottom - lift)),
                              kValuePromptId, kValuePromptStyle, !top);
        if (!right)
            right = MakePrompt(*w.bitmapWindow,
                               KitRect(static_cast<short>(M + 14), static_cast<short>(f.bottom - 16 - lift), f.right,
                                       static_cast<short>(f.bottom - lift)),
                               kValuePromptId, kValuePromptStyle, !top);
        // A null label leaves that side's text as it was. The cast is unchecked, so these slots
        // must hold nothing but OBCDPrompt objects.
        if (label1)
            static_cast<OBCDPrompt*>(left)->DataSet(label1, v1, 9);
        if (label2)
            static_cast<OBCDPrompt*>(right)->DataSet(label2, v2, 9);
    }
    if (!top) {
        // The axis labels are drawn again with labelsAllowed off, and the flag is then set to 1
        // whatever it was before.
        g.labelsAllowed = 0;
        g.DrawOXYLabel();
        g.labelsAllowed = 1;
    }
    if (KitScreen* screen = KitThing::Screen()) {
        screen->Invalidate(w.fullRect);
        w.Draw();
    }
    w.penMode = GraphWindow::ProgramDraw;
    return 0;
}

} // namespace gw_prompts
using namespace gw_prompts;

int GraphWindow::SetTopPrompts(const obcd& v1, const obcd& v2, const char* label1, const char* label2) {
    return SetPromptRow(*this, true, v1, v2, label1, label2);
}

int GraphWindow::SetBottomPrompts(const obcd& v1, const obcd& v2, const char* label1, const char* label2) {
    return SetPromptRow(*this, false, v1, v2, label1, label2);
}

// The top-right slot is shared, so a command name standing there is removed as well.
void GraphWindow::ClearValuePrompts() {
    for (KitThing** prompt : {&topLeftPrompt, &topRightPrompt, &bottomLeftPrompt, &bottomRightPrompt}) {
        if (*prompt && bitmapWindow)
            bitmapWindow->Destroy(*prompt);
        *prompt = nullptr;
    }
}

// Measures the ink in a box given in bitmap rows. A box that is even partly outside the client
// area gives 0xFFFFFFFF, which as the largest unsigned value also makes it the worst score in
// GetBestPosition.
unsigned GraphWindow::GetAreaColor(int x0, int x1, int y0, int y1) {
    const GraphDraw& g = *drawEngine;
    if (x0 < g.clientLeft || x1 > g.clientRight || x1 < g.clientLeft || x0 > g.clientRight)
        return 0xFFFFFFFFu;
    // The client limits are in graph rows, so the box is converted for the test alone and InkIn
    // gets the original rows. With a row offset of 24, row 30 is tested as row 7.
    const int back = fullHeight ? 0 : BitmapRowOffset() - 1;
    const int t0 = y0 - back, t1 = y1 - back;
    if (t0 < g.clientTop || t1 > g.clientBottom || t1 < g.clientTop || t0 > g.clientBottom)
        return 0xFFFFFFFFu;
    return bitmapWindow ? bitmapWindow->InkIn(x0, x1, y0, y1) : 0;
}

bool GraphWindow::IsInGraphWindow(int x0, int x1, int y0, int y1) {
    return GetAreaColor(x0, x1, y0, y1) != 0xFFFFFFFFu;
}

// Gives the offset from the point to the top left corner of its label, not a screen position.
// Without sizeGiven, w and h are ignored and the size comes from the coordinate text in the
// default font.
int GraphWindow::GetBestPosition(obcd* x, obcd* y, int* dx, int* dy, unsigned short w, unsigned short h,
                                 bool sizeGiven) {
    *dx = *dy = 0;
    GraphDraw& g = *drawEngine;
    int width = w, height = h;
    if (!sizeGiven) {
        const QDString s = MakeDispString(x, y);
        KitFont* font = KitTextThing::GetDefaultFont(32);
        width = KitTextThing::TextWidth(s.Text(), font);
        height = KitTextThing::TextHeight(s.Text(), font);
    }
    // For a height of 10 the three tops are -15, -5 and 5, so the boxes follow one another without
    // overlapping.
    const int above = -(height / 2) - height, centred = -(height / 2), below = height / 2;
    int px = 0, py = 0;
    g.Xotoi(px, *x);
    g.Yotoi(py, *y);
    if (!fullHeight)
        py += BitmapRowOffset() - 1;
    // The first three places are right of the point and the last three left of it. The side test
    // below relies on this order. A label 30 wide starts at 5 or at -35.
    const int offsets[6][2] = {{5, centred},          {5, above},          {5, below},
                               {-5 - width, centred}, {-5 - width, above}, {-5 - width, below}};
    unsigned scores[6];
    bool inside[6];
    const int back = fullHeight ? 0 : BitmapRowOffset() - 1;
    for (int i = 0; i < 6; ++i) {
        const int x0 = px + offsets[i][0], y0 = py + offsets[i][1];
        scores[i] = GetAreaColor(x0, x0 + width, y0, y0 + height);
        inside[i] = x0 >= g.clientLeft && x0 + width <= g.clientRight && y0 - back >= g.clientTop &&
                    y0 + height - back <= g.clientBottom;
    }
    // The label prefers the side away from the origin's column: with the origin at 100 and the
    // point at 150, the three left places are ruled out. This holds only if the centred place on
    // the preferred side fits; otherwise all six compete.
    const int ox = g.GetOriginPosition(fullHeight).column;
    if (ox < px && inside[0])
        scores[3] = scores[4] = scores[5] = 0xFFFFFFFFu;
    else if (ox >= px && inside[3])
        scores[0] = scores[1] = scores[2] = 0xFFFFFFFFu;
    // The lowest score wins, that is, the place covering the least ink among those still allowed.
    const int best = SearchMin(scores, 6);
    *dx = offsets[best][0];
    *dy = offsets[best][1];
    return 0;
}

void GraphWindow::DispIntersectionVariable(obcd* x, obcd* y, unsigned short colour, bool best) {
    GraphDraw& g = *drawEngine;
    int px = 0, py = 0;
    g.Xotoi(px, *x);
    g.Yotoi(py, *y);
    if (best) {
        int dx = 0, dy = 0;
        // GetBestPosition adds the row offset for its own tests but returns a plain difference, so
        // the offset still has to be added to py below, once.
        GetBestPosition(x, y, &dx, &dy, 0, 0, false);
        px += dx;
        py += dy;
    } else {
        // Without the search the label gets a fixed place, 5 right and 5 up, whatever is drawn
        // there.
        px += 5;
        py -= 5;
    }
    if (!fullHeight)
        py += BitmapRowOffset() - 1;
    KitScreen* screen = Screen();
    if (!screen || !bitmapWindow || !bitmapWindow->layers[GraphLayerLabel])
        return;
    const QDString text = MakeDispString(x, y);
    KitColor ink(colour, 0xFFFF, 0);
    SetShadowKind(2);
    // The label is drawn into its own layer and not straight onto the screen. The invalidate and
    // the Draw that follow are what bring it into view.
    bitmapWindow->LayerDrawn(GraphLayerLabel);
    screen->BeginDraw(this, bitmapWindow->layers[GraphLayerLabel]);
    DrawText(KitPoint(static_cast<short>(px), static_cast<short>(py)), text.Text(), ink,
             KitTextThing::GetDefaultFont(32), -1);
    screen->EndDraw(bitmapWindow->layers[GraphLayerLabel]);
    screen->Invalidate(bitmapWindow->fullRect);
    bitmapWindow->Draw();
}

void GraphWindow::DrawIntersection() {
    GraphDraw& g = *drawEngine;
    if (!bitmapWindow || g.intersectionCount <= 0)
        return;
    // Marks and labels of an earlier search are wiped first, since everything below only adds to
    // the two layers.
    bitmapWindow->ClearLayer(GraphLayerMark);
    bitmapWindow->ClearLayer(GraphLayerLabel);
    bitmapWindow->foundPointsPresent = 1;
    if (!sidewaysPending)
        CalcBusyDispON();
    KitBitmap* mark = bitmapWindow->layers[GraphLayerMark];
    bitmapWindow->LayerDrawn(GraphLayerMark);
    // The count may be larger than the table, so it is cut to the table's size before the loop.
    const int n = g.intersectionCount < kGraphIntersectionsMax ? g.intersectionCount : kGraphIntersectionsMax;
    for (int i = 0; i < n; ++i) {
        GraphFoundPoint& p = g.intersectionData[i];
        const GraphDraw::OriginPosition o = g.GetOriginPosition(fullHeight);
        int px = 0, py = 0;
        // A point outside the view window, or with no position on an axis, is skipped whole, with
        // its guide lines and label.
        const unsigned sx = g.Xotoi(px, p.x);
        if (sx == kSideRight || sx == kSideLeft || sx == kSideXNotANumber)
            continue;
        const unsigned sy = g.Yotoi(py, p.y);
        if (sy == kSideAbove || sy == kSideBelow || sy == kSideYNotANumber)
            continue;
        // The guide lines run to the axes. When an axis is out of view they stop at the edge
        // nearest to it, and on a logarithmic scale, where zero has no position, at the left or
        // bottom edge.
        int gx = o.column, gy = o.row;
        if (o.xSide == kSideRight)
            gx = g.clientRight;
        else if (o.xSide == kSideLeft || (o.xSide == kSideXNotANumber && (g.style & kStyleXLog)))
            gx = g.clientLeft;
        if (o.ySide == kSideBelow || (o.ySide == kSideYNotANumber && (g.style & kStyleYLog)))
            gy = g.clientBottom;
        else if (o.ySide == kSideAbove)
            gy = g.clientTop;
        if (!fullHeight) {
            // The full row offset is used here, one more than in GetBestPosition and
            // DispIntersectionVariable. The image placed further down takes that one row off
            // again.
            py += BitmapRowOffset();
            gy += BitmapRowOffset();
        }
        // A point its application hides shows nothing, not even its label.
        if (p.noMark)
            continue;
        if (GetGSETUP_FLAG(GSETUP_AXES) != 0 && !p.noGuideLines) {
            // Dots fall on columns divisible by 3, counted from the bitmap's edge and not from the
            // point: from 100 to 110 they are at 102, 105 and 108. Taking the smaller and larger
            // end lets the point lie on either side of the axis.
            for (int c = std::min(px, gx); c < std::max(px, gx); ++c)
                if (c % 3 == 0)
                    PutLayerPixel(mark, c, py, 0x0000);
            for (int r = std::min(py, gy); r < std::max(py, gy); ++r)
                if (r % 3 == 0)
                    PutLayerPixel(mark, px, r, 0x0000);
        }
        const char* const* pattern = p.mark == 2 ? kRing : kDot;
        for (int k = 0; k < 9; ++k)
            for (int j = 0; j < 9; ++j) {
                const char cell = pattern[k][j];
                // Taking 4 off each way puts the middle cell of the 9 by 9 pattern on the point
                // itself. The mark is drawn after the guide lines, so it covers their ends.
                if (cell != '0')
                    PutLayerPixel(mark, px + j - 4, py + k - 4, cell == '1' ? kFoundMarkColour : kFoundRingColour);
            }
        if (p.hasImage && p.image) {
            // The image goes beside the point where it stands whole and the
            // drawing is emptiest, not always above it: at the top edge it
            // would be cut.
            int dx = 0, dy = 0;
            // The image's own size is passed, so the place is chosen for the image and not for the
            // coordinate text. A point with an image gets no text.
            GetBestPosition(&p.x, &p.y, &dx, &dy, p.image->width, p.image->height, true);
            PutLayerImage(bitmapWindow->layers[GraphLayerLabel], px + dx, py + dy - (fullHeight ? 0 : 1), *p.image);
        }
        else if (!p.redrawOnly)
            DispIntersectionVariable(&p.x, &p.y, 0x0000, true);
    }
    g.HideOverlayOnFoundPoint();
}
