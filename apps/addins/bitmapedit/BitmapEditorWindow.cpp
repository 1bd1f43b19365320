/*
 * Shows a black and white picture at zoom factor 1, 2 or 4 and carries out the drawing that the
 * installed tool asks for. A tool calls the BM primitives, which choose a target bitmap, draw into
 * it in picture coordinates and mark the zoomed area for repainting. While a tool previews, the
 * target is the mode buffer, a copy of the picture that is also what the window shows; finished
 * work goes into the picture itself. The picture belongs to the caller and must outlive the
 * window. Code that changes it calls SetUndo beforehand, since the undo step copies the picture at
 * that moment.
 */
#include "apps/addins/bitmapedit/BitmapEditorWindow.h"

#include <algorithm>
#include <cstdlib>

#include "apps/addins/bitmapedit/BitEditOptions.h"
#include "apps/addins/bitmapedit/BitmapDrawing.h"
#include "apps/addins/bitmapedit/BitmapEditorModes.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/CalArith.h"
#include "numbers/CalAtan2.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalTrigonometry.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDWindow.h"

using namespace bitmapedit;

namespace {

// The BCD kernel's whole part of a value.
int bcdInt(obcd v) {
    int32_t out = 0;
    Cal_tolong_OBC(&v, &out);
    return out;
}

obcd bcdOf(int v) {
    obcd x{};
    Cal_longto_OBC(v, &x);
    return x;
}

// Orders the edges, so that loops and repaint areas work for a rectangle dragged in any direction:
// (8, 2, 3, 5) becomes (3, 2, 8, 5).
KitRect normalised(KitRect r) {
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

} // namespace

// ------------------------------------------------------------- undo step

BitmapUndoThing::BitmapUndoThing(BitmapEditorWindow* w, QDBitmap* p)
    : QDBitmap(p ? p->CloneData() : nullptr), window(w), picture(p) {}

// Exchanges the saved pixels with the picture's instead of copying them, so the step then holds
// the state just left and a second call brings it back.
void BitmapUndoThing::Undo() {
    if (!window || !picture)
        return;
    // Without a saved copy there is nothing to swap in: the picture stays,
    // so the next edit's undo step still holds it.
    if (!HasPixels())
        return;
    // Reinstalling the current tool makes it finish, so a floating piece or text lands in the
    // picture before that picture is swapped out.
    window->SetDrawModeFromId(window->GetDrawModeId());
    // Both bitmaps are released before either is set, so ownership passes across and neither is
    // freed on the way.
    KitBitmap* saved = ReleaseBitmap();
    KitBitmap* current = picture->ReleaseBitmap();
    picture->SetBitmap(saved);
    SetBitmap(current);
    // A fresh tool replaces the one installed above, which was set up while the former picture was
    // still in place.
    window->SetDrawModeFromId(window->GetDrawModeId());
    if (KitMessageQueue* q = KitThing::MessageQueue()) {
        KitMessage changed(BitmapEditorWindow::MsgDataChanged, nullptr, nullptr, 2302);
        q->Fold(&changed);
    }
}

// ------------------------------------------------------------- window

BitmapEditorWindow::BitmapEditorWindow(const KitRect& rect, QDBitmap* p, BitEditOptions* options)
    : SCWindowWithPMode(rect, 0, OwnColour, 0), picture(p) {
    if (options)
        thirdFlag = options->thirdFlag;
    SetDrawModeFromId(bmid::Pencil);
}

// The tool is finished and destroyed in the body because its destructor calls back into this
// window, whose members must still be alive then. The picture is not deleted here.
BitmapEditorWindow::~BitmapEditorWindow() {
    ResetMode();
    buffer.Destroy();
    nextMode.DestroyObject();
    mode.DestroyObject();
}

int BitmapEditorWindow::PictureWidth() const { return picture ? picture->Width() : 0; }
int BitmapEditorWindow::PictureHeight() const { return picture ? picture->Height() : 0; }

// The division drops the remainder, so all window pixels of one zoomed pixel give the same picture
// pixel: at factor 4, window columns 4 to 7 all give column 1.
KitPoint BitmapEditorWindow::Window2Image(KitPoint p) const {
    return KitPoint(sh(p.x / zoomFactor), sh(p.y / zoomFactor));
}
KitRect BitmapEditorWindow::Window2Image(KitRect r) const {
    return KitRect(sh(r.left / zoomFactor), sh(r.top / zoomFactor), sh(r.right / zoomFactor), sh(r.bottom / zoomFactor));
}
KitPoint BitmapEditorWindow::Image2Window(KitPoint p) const {
    return KitPoint(sh(p.x * zoomFactor), sh(p.y * zoomFactor));
}
KitRect BitmapEditorWindow::Image2Window(KitRect r) const {
    return KitRect(sh(r.left * zoomFactor), sh(r.top * zoomFactor), sh(r.right * zoomFactor), sh(r.bottom * zoomFactor));
}
// Screen positions depend on clientRect, which moves as the window is scrolled in its parent, so
// they must not be kept across a Resize.
KitPoint BitmapEditorWindow::Image2Screen(KitPoint p) const {
    const KitPoint w = Image2Window(p);
    return KitPoint(sh(w.x + clientRect.left), sh(w.y + clientRect.top));
}
KitRect BitmapEditorWindow::Image2Screen(KitRect r) const {
    KitRect w = Image2Window(r);
    w.Shift(clientRect.left, clientRect.top);
    return w;
}
KitPoint BitmapEditorWindow::Screen2Image(KitPoint p) const {
    return Window2Image(KitPoint(sh(p.x - clientRect.left), sh(p.y - clientRect.top)));
}
KitRect BitmapEditorWindow::Screen2Image(KitRect r) const {
    r.Shift(sh(-clientRect.left), sh(-clientRect.top));
    return Window2Image(r);
}

void BitmapEditorWindow::InvalidateZ(const KitRect& r) {
    if (KitScreen* screen = Screen()) {
        // The whole zoomed pixels of the rectangle's last row and column.
        KitRect s = Image2Screen(normalised(r));
        // Image2Screen gives the first screen pixel of the last column and row, so the rest of
        // that zoomed pixel is added. At factor 4, columns 2 to 3 map to 8 and 12, and 12 + 3 = 15
        // covers both columns whole.
        s.right = sh(s.right + zoomFactor - 1);
        s.bottom = sh(s.bottom + zoomFactor - 1);
        screen->Invalidate(s);
    }
}

// ---- attributes

void BitmapEditorWindow::SetDrawColorFromId(int id) { color.foreground = id == bmid::ColorBlack ? 0x0000 : 0xFFFF; }
int BitmapEditorWindow::GetDrawColorId() const {
    return color.foreground == 0xFFFF ? bmid::ColorWhite : bmid::ColorBlack;
}

// An id outside the range leaves the width as it was.
void BitmapEditorWindow::SetDrawWidthFromId(int id) {
    if (id >= bmid::Width1 && id <= bmid::Width4)
        penWidth = static_cast<short>(id - bmid::Width1 + 1);
}
// Widths 1 to 4 give 2267 to 2270, and a width outside that range gives 0.
int BitmapEditorWindow::GetDrawWidthId() const { return penWidth >= 1 && penWidth <= 4 ? 2266 + penWidth : 0; }

void BitmapEditorWindow::SetDrawPatternFromId(int id) {
    // The index is the distance from Pattern0. For NoFill the cleared flag below is what tells
    // that nothing is to be filled.
    patternIndex = static_cast<short>(id - bmid::Pattern0);
    color.flags = id == bmid::NoFill ? 0 : KitColor::Fill;
    color.background = (id == bmid::Pattern0 || id == bmid::NoFill) ? 0xFFFF : 0x0000;
}

// With rop 4 just black pixels reach the target, so white ink would leave no trace; it is
// therefore drawn with rop 0.
unsigned char BitmapEditorWindow::GetROP() const { return rop == 4 && color.foreground == 0xFFFF ? 0 : rop; }

// ---- tools

BitmapEditorMode* BitmapEditorWindow::CurrentTool() { return dynamic_cast<BitmapEditorMode*>(mode.Get()); }

void BitmapEditorWindow::InstallTool(BitmapEditorMode* t) {
    // Stamping a floating selection now also means that the select tool's destructor finds nothing
    // floating and takes no undo step of its own.
    ResetMode();
    // The old tool's destructor finishes its drawing once the handle lets go.
    mode.DestroyObject();
    SetMode(t);
    nextMode.DestroyObject();
}

void BitmapEditorWindow::SetDrawModeFromId(int id) { InstallTool(CreateBitmapEditorMode(id, this)); }

int BitmapEditorWindow::GetDrawModeId() {
    BitmapEditorMode* t = CurrentTool();
    return t ? t->Id() : 0;
}

void BitmapEditorWindow::ResetMode() {
    if (BitmapEditorMode* t = CurrentTool())
        t->ResetMode();
}

// Gives null unless the select tool is installed. The pointer leads into that tool, so it must not
// be used after another tool is installed.
QDBitmapSelection* BitmapEditorWindow::GetSelection() {
    if (GetDrawModeId() != bmid::Select)
        return nullptr;
    auto* s = dynamic_cast<BitmapEditorSelectMode*>(mode.Get());
    return s ? &s->selection : nullptr;
}

// ---- primitives

QDBitmap* BitmapEditorWindow::Target() {
    // Inside a mode drawing the bracket's choice holds: DrawMode(0) writes
    // into the picture although a buffer exists.
    QDBitmap* open = CurrentNestedDraw();
    // A nested drawing counts just when it is on the buffer or the picture; a scratch bitmap
    // opened by Paint is passed over.
    if (open && open->HasPixels() && (open == &buffer || open == picture))
        return open;
    // Outside such a bracket the buffer comes before the picture, which keeps a preview from
    // altering the picture.
    if (buffer.HasPixels())
        return &buffer;
    return picture && picture->HasPixels() ? picture : nullptr;
}

// Runs the given drawing on the current target and marks the touched area, given in picture
// coordinates, for repainting. Without a target or a screen nothing is drawn. With rop 4 the
// drawing goes through a scratch bitmap, otherwise straight into the target.
template <class F> void BitmapEditorWindow::Paint(const KitRect& touched, unsigned char drawRop, F draw) {
    QDBitmap* target = Target();
    KitScreen* screen = Screen();
    if (!target || !screen)
        return;
    BeginNestedDraw(this, target);
    KitDrawStack& stack = TopBmpStack();
    // The target's pixels are fetched before the scratch bitmap opens, because the stack answers
    // for the scratch bitmap after that.
    if (KitBitmap* pixels = stack.Pixels()) {
        if (drawRop == 4) {
            // Non-opaque: the shape is drawn on white, and only its black
            // pixels reach the target.
            QDBitmap scratch(target->Width(), target->Height());
            BeginNestedDraw(this, &scratch);
            if (stack.Pixels())
                draw(screen, stack.Area());
            EndNestedDraw(this, &scratch);
            auto* p = static_cast<unsigned short*>(pixels->data);
            for (int y = 0; y < scratch.Height(); ++y)
                for (int x = 0; x < scratch.Width(); ++x)
                    if (bitmapedit::GetBit(scratch, x, y))
                        p[static_cast<size_t>(y) * pixels->width + x] = bitmapedit::Black;
        } else {
            draw(screen, stack.Area());
        }
    }
    // This closes the bracket even when there were no pixels to draw on, so that the nested draws
    // stay paired.
    EndNestedDraw(this, target);
    InvalidateZ(touched);
}

void BitmapEditorWindow::BMPutPixel(KitPoint p, unsigned short colour, int width) {
    if (width <= 1) {
        // One pixel goes straight into the working pixels: the screen's
        // pixel call also wants its own dirty area, which a picture has not.
        QDBitmap* target = Target();
        if (!target)
            return;
        BeginNestedDraw(this, target);
        KitBitmap* pixels = TopBmpStack().Pixels();
        // Writing directly means no clipping by the screen, so the bounds are checked here. With
        // rop 4 a white pixel is skipped, as it is in Paint.
        if (pixels && p.x >= 0 && p.y >= 0 && p.x < pixels->width && p.y < pixels->height &&
            (GetROP() != 4 || colour == Black))
            static_cast<unsigned short*>(pixels->data)[static_cast<size_t>(p.y) * pixels->width + p.x] = colour;
        EndNestedDraw(this, target);
        InvalidateZ(KitRect(p.x, p.y, p.x, p.y));
        return;
    }
    // The square is built at the origin and then moved so that its centre falls on the point:
    // width 3 gives 0 to 2 with centre 1, and a point at 10 covers 9 to 11.
    KitRect square(0, 0, sh(width - 1), sh(width - 1));
    const KitPoint c = square.Center();
    square.Shift(sh(p.x - c.x), sh(p.y - c.y));
    Paint(square, 0, [&](KitScreen* s, KitWindow* area) {
        s->Rectangle(area, square, KitColor(colour, colour, KitColor::Fill), 1, 0, 0);
    });
}

void BitmapEditorWindow::BMLine(KitPoint a, KitPoint b, KitColor colour, int width) {
    // A thick line reaches past its end points, so the repaint area grows by the width on each
    // side. From (10, 5) to (4, 8) with width 2 it is (2, 3) to (12, 10).
    KitRect touched = normalised(KitRect(a.x, a.y, b.x, b.y));
    touched.left = sh(touched.left - width);
    touched.top = sh(touched.top - width);
    touched.right = sh(touched.right + width);
    touched.bottom = sh(touched.bottom + width);
    Paint(touched, GetROP(),
          [&](KitScreen* s, KitWindow* area) { s->Line(area, a.x, a.y, b.x, b.y, colour, sh(width), 0); });
}

void BitmapEditorWindow::BMVector(KitPoint a, KitPoint b, KitColor colour, int width) {
    // The barbs' angles and lengths in the BCD kernel, degrees.
    obcd angle = bcdOf(b.x - a.x), dy = bcdOf(a.y - b.y);
    // The first argument goes in as the horizontal distance and comes back as the angle. The
    // vertical distance was taken as a.y - b.y because screen rows count downwards.
    Cal_atan2_OBC(&angle, &dy, 0);
    obcd length = bcdOf(width + 7);
    KitPoint barbs[2];
    // The barbs point back from the tip, 45 degrees to either side of the shaft. For an arrow to
    // the right the angle is 0, and width 1 gives length 8; 8 times 0.707 is 5.66, whole part 5,
    // so they end 5 left of the tip, one 5 above it and one 5 below.
    const int turns[2] = {225, 135};
    for (int i = 0; i < 2; ++i) {
        obcd t = bcdOf(turns[i]);
        Cal_sub_OBC(&t, &angle);
        obcd c = t, s = t;
        Cal_cos_OBC(&c, 0);
        Cal_sin_OBC(&s, 0);
        Cal_mul_OBC(&c, &length);
        Cal_mul_OBC(&s, &length);
        barbs[i] = KitPoint(sh(b.x + bcdInt(c)), sh(b.y + bcdInt(s)));
    }
    KitRect touched = normalised(KitRect(a.x, a.y, b.x, b.y));
    for (const KitPoint& q : barbs) {
        touched.left = std::min(touched.left, q.x);
        touched.top = std::min(touched.top, q.y);
        touched.right = std::max(touched.right, q.x);
        touched.bottom = std::max(touched.bottom, q.y);
    }
    touched -= width;
    Paint(touched, GetROP(), [&](KitScreen* s, KitWindow* area) {
        s->Line(area, a.x, a.y, b.x, b.y, colour, sh(width), 0);
        for (const KitPoint& q : barbs)
            s->Line(area, b.x, b.y, q.x, q.y, colour, sh(width), 0);
    });
}

// Draws in black with rop 0, whatever the chosen colour and opacity are.
void BitmapEditorWindow::BMDot(KitPoint p, int radius) {
    KitRect touched(sh(p.x - radius - 1), sh(p.y - radius - 1), sh(p.x + radius + 1), sh(p.y + radius + 1));
    Paint(touched, 0, [&](KitScreen* s, KitWindow* area) {
        KitColor black(0x0000, 0xFFFF, 0);
        s->Circle(area, p.x, p.y, sh(radius), black, 1, 0);
    });
}

void BitmapEditorWindow::BMPolygon(const KitPoint* points, int count, KitColor colour, int width) {
    if (!points || count < 1)
        return;
    // The points are copied because the caller's array is const, while the screen call is given a
    // writable one.
    std::vector<KitPoint> pts(points, points + count);
    // The area starts at the first point and grows to take in the others, which is why an empty
    // list has to be turned away above.
    KitRect touched(pts[0].x, pts[0].y, pts[0].x, pts[0].y);
    for (const KitPoint& q : pts) {
        touched.left = std::min(touched.left, q.x);
        touched.top = std::min(touched.top, q.y);
        touched.right = std::max(touched.right, q.x);
        touched.bottom = std::max(touched.bottom, q.y);
    }
    touched -= width;
    Paint(touched, GetROP(), [&](KitScreen* s, KitWindow* area) {
        s->Polygon(area, pts.data(), static_cast<short>(pts.size()), colour, sh(width));
    });
}

void BitmapEditorWindow::BMRectangle(const KitRect& r, KitColor colour, int width) {
    Paint(r, GetROP(), [&](KitScreen* s, KitWindow* area) { s->Rectangle(area, r, colour, sh(width), 0, 0); });
}

void BitmapEditorWindow::BMEllipse(const KitRect& box, KitColor colour, int width) {
    Paint(box, GetROP(), [&](KitScreen* s, KitWindow* area) { s->Ellipse(area, box, colour, sh(width), 0); });
}

void BitmapEditorWindow::BMCircle(KitPoint c, int radius, KitColor colour, int width) {
    KitRect touched(sh(c.x - radius), sh(c.y - radius), sh(c.x + radius), sh(c.y + radius));
    touched -= width;
    Paint(touched, GetROP(), [&](KitScreen* s, KitWindow* area) {
        s->Circle(area, c.x, c.y, sh(radius), colour, sh(width), 0);
    });
}

void BitmapEditorWindow::BMText(KitPoint at, const char* text, unsigned short colour) {
    if (!text)
        return;
    KitFont* font = KitTextThing::GetBasicFont();
    KitScreen* screen = Screen();
    if (!screen)
        return;
    KitRect touched(at.x, at.y, sh(at.x + screen->TextWidth(text, font, -1)), sh(at.y + screen->TextHeight(text, font)));
    Paint(touched, GetROP(), [&](KitScreen* s, KitWindow* area) {
        KitColor ink(colour, 0xFFFF, 0);
        s->DrawText(area, at, text, ink, font, -1);
    });
}

// The frame goes through rop 0, so it skips the scratch bitmap even when drawing is not opaque.
void BitmapEditorWindow::BMPatternRectangle(const KitRect& r) {
    Paint(r, 0, [&](KitScreen* s, KitWindow* area) {
        KitColor black(0x0000, 0xFFFF, 0);
        s->PatternRectangle(area, r, black, 1, 0x55555555u);
    });
}

void BitmapEditorWindow::PatternFill(KitRect r, int pattern, int width) {
    r = normalised(r);
    // A box no wider or no higher than the pen has no inside to fill.
    if (r.Width() <= width || r.Height() <= width)
        return;
    r -= width;
    if (r.Width() < 1 || r.Height() < 1)
        return;
    // The pattern is counted from the tile's own corner, so it moves along with the shape and is
    // not aligned to the picture.
    QDBitmap tile(r.Width(), r.Height());
    if (!tile.HasPixels())
        return;
    for (int y = 0; y < tile.Height(); ++y)
        for (int x = 0; x < tile.Width(); ++x)
            bitmapedit::SetBit(tile, x, y, FillPatternBlack(pattern, x, y));
    // With rop 4 the white pixels of the pattern leave what lies beneath them.
    PasteBitmap(tile, KitPoint(r.left, r.top), GetROP());
}

void BitmapEditorWindow::PasteBitmap(const QDBitmap& piece, KitPoint at, unsigned char pasteRop) {
    QDBitmap* target = Target();
    if (!target || !piece.HasPixels())
        return;
    BeginNestedDraw(this, target);
    if (KitBitmap* pixels = TopBmpStack().Pixels()) {
        auto* p = static_cast<unsigned short*>(pixels->data);
        for (int y = 0; y < piece.Height(); ++y)
            for (int x = 0; x < piece.Width(); ++x) {
                const int tx = at.x + x, ty = at.y + y;
                // Pixels beyond the target are dropped one by one, so a piece may hang over any
                // edge: pasted at column -2, its first two columns are skipped and the third lands
                // in column 0.
                if (tx < 0 || ty < 0 || tx >= pixels->width || ty >= pixels->height)
                    continue;
                const bool black = bitmapedit::GetBit(piece, x, y);
                // Black is written in either case; white is written unless pasteRop is 4, which
                // makes it transparent.
                if (black || pasteRop != 4)
                    p[static_cast<size_t>(ty) * pixels->width + tx] = black ? bitmapedit::Black : bitmapedit::White;
            }
    }
    EndNestedDraw(this, target);
    InvalidateZ(KitRect(at.x, at.y, sh(at.x + piece.Width() - 1), sh(at.y + piece.Height() - 1)));
}

// Whitens the picture itself and not the current target, with both edges included. An existing
// mode buffer keeps its old pixels until it is copied afresh.
void BitmapEditorWindow::Clear(const KitRect& r) {
    if (!picture || !picture->HasPixels())
        return;
    const KitRect n = normalised(r);
    for (int y = n.top; y <= n.bottom; ++y)
        for (int x = n.left; x <= n.right; ++x)
            bitmapedit::SetBit(*picture, x, y, false);
    InvalidateZ(n);
}

// ---- mode buffer

void BitmapEditorWindow::CreateModeBuffer() {
    // Without pixels the buffer is emptied too, so that Target and Draw do not find a stale copy.
    if (picture && picture->HasPixels())
        buffer = *picture;
    else
        buffer.Destroy();
}

void BitmapEditorWindow::CommitModeBuffer() {
    if (buffer.HasPixels() && picture)
        *picture = buffer;
}

void BitmapEditorWindow::BeginModeDraw(bool toBuffer) {
    if (KitScreen* screen = Screen())
        screen->BeginDraw(this);
    if (toBuffer && buffer.HasPixels()) {
        // The buffer is copied from the picture again for each preview, which wipes the previous
        // one. Without this a dragged shape would leave a trail.
        CreateModeBuffer();
        BeginNestedDraw(this, &buffer);
    } else {
        BeginNestedDraw(this, picture && picture->HasPixels() ? picture : nullptr);
    }
}

// Must be called with the same argument as BeginModeDraw, so that the bracket closed is the one
// that was opened.
void BitmapEditorWindow::EndModeDraw(bool toBuffer) {
    if (toBuffer && buffer.HasPixels())
        EndNestedDraw(this, &buffer);
    else
        EndNestedDraw(this, picture && picture->HasPixels() ? picture : nullptr);
    if (KitScreen* screen = Screen())
        screen->EndDraw();
}

// ---- view

void BitmapEditorWindow::Draw() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    SCWindowWithPMode::Draw();
    // The buffer is shown in preference to the picture, so a preview stays visible until the
    // buffer is destroyed.
    const QDBitmap* shown = buffer.HasPixels() ? &buffer : (picture && picture->HasPixels() ? picture : nullptr);
    if (shown)
        ZoomedBitmap(ClientOrigin(), *shown);
}

void BitmapEditorWindow::ZoomedBitmap(KitPoint origin, const QDBitmap& bitmap) {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    // A copy at the zoom factor, made for this one drawing.
    KitBitmap* pixels = bitmapedit::PixelsOf(bitmap, zoomFactor);
    if (!pixels)
        return;
    screen->BeginDraw(this);
    screen->Bitmap(this, origin, pixels, 0, 0);
    screen->EndDraw();
    // The enlarged copy belongs to this call, so it must be freed on each path that got one.
    bitmapedit::FreePixels(pixels);
}

void BitmapEditorWindow::FullReDraw() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    // The whole client area is marked before Draw runs, so that all of it is painted and not just
    // what was marked earlier.
    screen->Invalidate(clientRect);
    Draw();
    screen->EndDraw();
}

void BitmapEditorWindow::UpdateModeDraw() {
    if (BitmapEditorMode* t = CurrentTool())
        t->UpdateMode();
    if (KitMessageQueue* q = MessageQueue()) {
        KitMessage redraw(MsgRedraw, Presentation());
        q->FoldEnd(&redraw);
    }
}

void BitmapEditorWindow::UpdateSize() {
    if (picture && picture->HasPixels() && parent) {
        // The edges are inclusive, hence the - 1 below: a picture of 100 by 50 at factor 4 gets
        // 400 by 200 and ends at left + 399 and top + 199.
        const int w = picture->Width() * zoomFactor, h = picture->Height() * zoomFactor;
        if (fullRect.Width() != w || fullRect.Height() != h) {
            const KitRect& pc = parent->clientRect;
            Resize(KitRect(pc.left, pc.top, sh(pc.left + w - 1), sh(pc.top + h - 1)));
        }
    }
    // This runs even when the size is unchanged, so each call stamps a floating piece or text into
    // the picture.
    ResetMode();
}

void BitmapEditorWindow::Resize(KitRect r) {
    ++resizeNesting;
    SCWindowWithPMode::Resize(r);
    auto* host = dynamic_cast<KitWindow*>(parent);
    // If CheckAutoScroll reports a change, the size is applied once more. The counter stops this
    // at nine levels, should the check lead back into Resize.
    if (resizeNesting <= 9 && host && host->CheckAutoScroll())
        SCWindowWithPMode::Resize(r);
    --resizeNesting;
}

void BitmapEditorWindow::SetZoom(int level) {
    if (level < 1 || level > 3)
        return;
    // The picture point in the middle of the visible part is worked out with the old factor, so
    // this must come before zoomFactor changes.
    KitPoint centre(0, 0);
    if (parent) {
        KitRect visible = parent->clientRect;
        visible.Shift(sh(-clientRect.left), sh(-clientRect.top));
        centre = Window2Image(visible).Center();
    }
    zoomLevel = level;
    // Levels 1, 2 and 3 give the factors 1, 2 and 4.
    zoomFactor = 1 << (level - 1);
    UpdateSize();
    // UpdateSize may have put the window back at the parent's corner, so the old middle is brought
    // back at the new factor: picture column 50 at level 3 is window column 200.
    CenterOnPoint(KitPoint(sh(centre.x * zoomFactor), sh(centre.y * zoomFactor)));
    if (parent)
        parent->Draw();
}

void BitmapEditorWindow::IncreaseZoom() {
    if (zoomLevel + 1 <= 3)
        SetZoom(zoomLevel + 1);
}

void BitmapEditorWindow::DecreaseZoom() {
    if (zoomLevel >= 2)
        SetZoom(zoomLevel - 1);
}

void BitmapEditorWindow::CenterOnPoint(KitPoint p) {
    if (!parent)
        return;
    const KitRect& pc = parent->clientRect;
    const KitPoint centre = pc.Center();
    KitRect r = fullRect;
    // The point is given in window coordinates. The shift puts it in the parent's middle, and the
    // checks below then pull the window back where a gap would show at an edge.
    r.Shift(sh(centre.x - (clientRect.left + p.x)), sh(centre.y - (clientRect.top + p.y)));
    const short w = r.Width(), h = r.Height();
    if (r.right < pc.right) {
        r.left = sh(pc.right - (w - 1));
        r.right = pc.right;
    }
    // The left edge is checked after the right one, so it wins when the picture is narrower than
    // the parent. With a parent from 0 to 99 and width 60, the right check gives 40 to 99 and this
    // one 0 to 59.
    if (r.left > pc.left) {
        r.left = pc.left;
        r.right = sh(pc.left + w - 1);
    }
    if (r.bottom < pc.bottom) {
        r.top = sh(pc.bottom - (h - 1));
        r.bottom = pc.bottom;
    }
    if (r.top > pc.top) {
        r.top = pc.top;
        r.bottom = sh(pc.top + h - 1);
    }
    Resize(r);
}

// Scrolls by the least amount that brings an edge of the rectangle, given in screen coordinates,
// into the parent's view. An edge lying outside the editor window itself causes no scrolling.
void BitmapEditorWindow::PositionRectOnScreen(const KitRect& r) {
    if (!parent)
        return;
    const KitRect& pc = parent->clientRect;
    int dy = 0, dx = 0;
    if (r.top < pc.top && r.top >= fullRect.top)
        dy = r.top - pc.top;
    else if (r.bottom > pc.bottom && r.bottom <= fullRect.bottom)
        dy = r.bottom - pc.bottom;
    if (r.left < pc.left && r.left >= fullRect.left)
        dx = r.left - pc.left;
    else if (r.right > pc.right && r.right <= fullRect.right)
        dx = r.right - pc.right;
    if (!dx && !dy)
        return;
    KitScreen* screen = Screen();
    if (screen)
        screen->BeginDraw(parent);
    KitRect moved = fullRect;
    // The window moves against the distance: a rectangle 5 above the view gives dy = -5, and the
    // window goes down by 5.
    moved.Shift(sh(-dx), sh(-dy));
    Resize(moved);
    if (screen)
        screen->Invalidate(clientRect);
    if (auto* host = dynamic_cast<KitWindow*>(parent))
        host->CheckAutoScroll();
    parent->Draw();
    if (screen)
        screen->EndDraw();
}

unsigned short BitmapEditorWindow::Message(const KitMessage& m) {
    if (m.type == MsgShow) {
        // The base class handles the message first, and the window is then fitted to the picture
        // and its parent.
        SCWindowWithPMode::Message(m);
        UpdateSize();
        return 0;
    }
    return SCWindowWithPMode::Message(m);
}

// ---- edits

void BitmapEditorWindow::SetUndo() {
    // The step copies the picture as it is now, so this must be called before the pixels change.
    auto* step = new BitmapUndoThing(this, picture);
    step->ActivateUndo();
    // Without a main frame nobody holds the step.
    if (!QDWindow::GetMainFrame())
        delete step;
}

// Works on the select tool's piece and does nothing with another tool. The picture changes when
// the piece is stamped, and no undo step is taken here.
void BitmapEditorWindow::InvertColors() {
    if (QDBitmapSelection* s = GetSelection()) {
        s->Inverse();
        UpdateModeDraw();
    }
}

void BitmapEditorWindow::FlipVertical() {
    if (QDBitmapSelection* s = GetSelection()) {
        s->FlipVertical();
        UpdateModeDraw();
    }
}

void BitmapEditorWindow::FlipHorizontal() {
    if (QDBitmapSelection* s = GetSelection()) {
        s->FlipHorizontal();
        UpdateModeDraw();
    }
}

void BitmapEditorWindow::Rotate90(int) {
    if (QDBitmapSelection* s = GetSelection()) {
        s->FlipHorizontal();
        s->FlipVertical();
        UpdateModeDraw();
    }
}

void BitmapEditorWindow::SelectAll() {
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
    // A newly installed select tool has nothing floating, so the press below starts a new
    // rectangle.
    SetDrawModeFromId(bmid::Select);
    BitmapEditorMode* t = CurrentTool();
    if (!t || t->Id() != bmid::Select)
        return;
    SCEvent down;
    down.type = SCEvent::PenDown;
    down.point = QDPoint(0, 0);
    t->OnLButtonDownEvent(down);
    SCEvent up;
    up.type = SCEvent::PenUp;
    // The selection is made by playing a press and a release through the tool, which also takes
    // the undo step and lifts the pixels. At factor 4 a picture 100 wide has a window 400 wide,
    // and 399 / 4 gives 99, the last column.
    up.point = QDPoint(sh(clientRect.Width() - 1), sh(clientRect.Height() - 1));
    t->OnLButtonUpEvent(up);
}

void BitmapEditorWindow::ClearAll() {
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
    // Changing the tool finishes any drawing still open, so the undo step below includes it.
    SetDrawModeFromId(bmid::Select);
    // Clear writes to the picture alone, and Draw would go on showing the old pixels if the buffer
    // were kept.
    buffer.Destroy();
    if (picture && picture->HasPixels()) {
        SetUndo();
        Clear(KitRect(0, 0, sh(picture->Width() - 1), sh(picture->Height() - 1)));
    }
    FullReDraw();
}
