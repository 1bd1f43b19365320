/*
 * Implements a text label with a caption, a number format and a pin that holds it at a screen
 * position. While it is pinned, the pixel in m_pin leads and draw derives the world point from it;
 * otherwise the world point leads. draw also stores the text's box, which highlighting and picking
 * then use. Caption, format and pin state pass through the file, copy and undo methods, so a new
 * field of that sort needs a place in each.
 */
#include "apps/geometry-objects/GAnnotation.h"

#include <utility>

#include "apps/geometry-engine/Construction.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "core/KitBitmap.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"
#include "mathedit/windows/UnitNames.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

namespace {

constexpr int kPinSize = 24;
// Must differ from the colours the pictures are drawn in, or parts of a pin would turn
// transparent.
constexpr unsigned short kPinClear = 0x0410;
constexpr unsigned char kRopCopy = 0;

// The unit titles, in the order of their messages: distance, length,
// radius, circumference, perimeter, area (the last one).
constexpr int kTitleMessages[gannotation::kUnitTitles] = {1392, 1655, 1654, 2125, 2608, 1660};
// An index into kTitleMessages, to be changed along with it; unit_suffix asks for a squared unit
// when the title has this index.
constexpr int kAreaTitle = 5;

QDString TitleOf(int i) { return QDString(GetLang(kTitleMessages[i])) + QDString(": "); }

// A pin: a round head of radius 4 and a needle of 10 pixels, standing
// (stuck in) or lying at 45 degrees (loose), on the transparent colour.
struct PinPixels {
    unsigned short px[kPinSize * kPinSize];
    explicit PinPixels(bool stuck) {
        for (unsigned short& p : px) p = kPinClear;
        const int hx = stuck ? 12 : 16, hy = stuck ? 6 : 7;
        for (int y = 0; y < kPinSize; ++y)
            for (int x = 0; x < kPinSize; ++x) {
                const int dx = x - hx, dy = y - hy;
                // 16 is the squared radius; a squared distance of up to 2 covers the 3 by 3 block
                // in the middle of the head, drawn in a second colour.
                if (dx * dx + dy * dy <= 16) px[y * kPinSize + x] = dx * dx + dy * dy <= 2 ? 0xFBEF : 0xF800;
            }
        // k starts at 5, just outside the head. The standing needle runs from (12, 11) to (12,
        // 20), the lying one from (12, 11) to (3, 20).
        for (int k = 5; k < 15; ++k) {
            const int x = stuck ? hx : hx - k + 1, y = stuck ? hy + k : hy + k - 1;
            if (x >= 0 && y < kPinSize) px[y * kPinSize + x] = 0x4208;
        }
    }
};

// Defined before the bitmaps that take their pixels, as such objects in one file are initialised
// in order of definition.
const PinPixels kStuck(true);
const PinPixels kLoose(false);

bool ValidFormat(int kind, int digits) { return kind >= 0 && kind <= 2 && digits >= 0; }

} // namespace

KitBitmap gbPinnedBitmap = KitConstBitmap16(kStuck.px, kPinSize, kPinSize, kPinClear);
KitBitmap gbUnpinnedBitmap = KitConstBitmap16(kLoose.px, kPinSize, kPinSize, kPinClear);

gannotation::gannotation() { Get_Title(); }

gannotation::gannotation(const s_point& p) {
    set_point(p);
    SetChangedByUser(true);
    set_display_format(1, 2);
    Get_Title();
}

void gannotation::Get_Title() {
    for (int i = 0; i < kUnitTitles; ++i) m_unit_titles[i] = TitleOf(i);
}

bool gannotation::IsUnit(const QDString& text) {
    for (int i = 0; i < kUnitTitles; ++i) {
        const QDString bare(GetLang(kTitleMessages[i]));
        if (text == bare || text == bare + QDString(": ")) return true;
    }
    return false;
}

QDString gannotation::GetUnit(int kind, bool squared) { return GetUnitMain(kind, squared); }

// The kind title comes last because Read takes it from newer documents alone; the order here and
// in Read has to stay the same.
void gannotation::Write(QDWriteFile& file) {
    gbasic_geomobj::Write(file);
    m_caption.Write(file);
    file.WriteInt(m_format_kind);
    file.WriteInt(m_format_digits);
    file.WriteInt(m_pinned ? 1 : 0);
    file.WriteInt(m_pin.x);
    file.WriteInt(m_pin.y);
    m_kind_title.Write(file);
}

void gannotation::Read(QDReadFile& file) {
    gbasic_geomobj::Read(file);
    m_caption.Read(file);
    m_format_kind = file.ReadInt();
    m_format_digits = file.ReadInt();
    m_pinned = file.ReadInt() != 0;
    m_pin.x = static_cast<short>(file.ReadInt());
    m_pin.y = static_cast<short>(file.ReadInt());
    // Older documents hold no title here, so reading one would consume the data that follows; the
    // caption stands in.
    if (file.GetDocumentVersion() >= 10) m_kind_title.Read(file);
    else m_kind_title = m_caption;
}

// ---- formats and pins

void gannotation::get_display_format(int& kind, int& digits, bool use_default) {
    // The format is checked at use, since Read stores whatever numbers the file holds. With
    // use_default false the caller can see that the annotation has no format of its own.
    if (ValidFormat(m_format_kind, m_format_digits)) {
        kind = m_format_kind;
        digits = m_format_digits;
    } else if (use_default) {
        GetGeometryNumberFormat(&kind, &digits);
    } else {
        kind = kNoFormat;
        digits = kNoFormat;
    }
}

bool gannotation::set_display_format(int kind, int digits) {
    if (kind >= 0 && kind <= 2) {
        if (digits < 0) return false;
        m_format_kind = kind;
        m_format_digits = digits;
        return true;
    }
    // Kind 3 clears with any digits: (3, 7) succeeds, while (1, -2) was refused above and left the
    // old format standing.
    if (kind == 3 || (kind == kNoFormat && digits == kNoFormat)) {
        clear_display_format();
        return true;
    }
    return false;
}

void gannotation::clear_display_format() {
    m_format_kind = kNoFormat;
    m_format_digits = kNoFormat;
}

void gannotation::set_pinned(SCWorldWindow* w, bool on) {
    // Pinning records the pixel under the present point, and unpinning puts the point back under
    // that pixel, so the text does not jump. Both tests need the old state, so m_pinned is set
    // last. Without a window just the flag changes.
    if (w && on && !m_pinned) m_pin = w->WorldToScreen(as_point());
    if (w && !on && m_pinned) {
        set_point(w->ScreenToWorld(KitPoint(m_pin)));
        SetChangedByUser(true);
    }
    m_pinned = on;
}

void gannotation::move_pinned(int dx, int dy) {
    if (m_pinned) m_pin.Offset(dx, dy);
}

bool gannotation::pin_point(int& x, int& y) {
    if (!m_pinned) return false;
    x = m_pin.x;
    y = m_pin.y;
    return true;
}

// ---- drawing and picking

QDString gannotation::unit_suffix(SCWorldWindow* w) const {
    int title = -1;
    for (int i = 0; i < kUnitTitles && title < 0; ++i)
        if (m_kind_title == m_unit_titles[i]) title = i;
    if (title < 0 || !w || !w->window) return QDString();
    const bool area = title == kAreaTitle;
    // The setting is one higher than the kind GetUnit takes: 1 becomes 0.
    QDString unit = w->window->GetUnit(GetGeometrySETUP_FLAG(1) - 1, area);
    if (area) unit += " ";
    return unit;
}

void gannotation::draw(SCWorldWindow* w) { draw(w, selected() ? 1 : 0, chara_color); }

void gannotation::draw(SCWorldWindow* w, int show_pin, unsigned short colour) {
    if (!w || !w->window || !exists() || !visible()) return;
    create_display_object();
    const QDString text = DisplayString() + unit_suffix(w);
    int width = 0, height = 0;
    w->window->GetTextSize(text, width, height, nullptr);
    if (m_pinned) {
        // The view may have moved since the last draw, so the world point is derived again from
        // the fixed pixel.
        set_point(w->ScreenToWorld(KitPoint(m_pin)));
        SetChangedByUser(true);
    }
    const s_point anchor = as_point();
    const QDPoint at = w->WorldToScreen(anchor);
    w->AnnotateOpaque(anchor, text, SouthEast, 0, colour, 0, false);
    w->window->lineWidth = 1;
    const SCReal x = plane::Int(at.x), y = plane::Int(at.y), right = plane::Int(at.x + width),
                 bottom = plane::Int(at.y + height);
    w->DrawLine2(s_point(x, bottom), s_point(right, bottom), 0xFFFF);
    w->DrawLine2(s_point(x, y), s_point(x, bottom), 0xFFFF);
    QDRect box;
    box.SetInts(at.x, at.y, at.x + width, at.y + height);
    // Kept in world coordinates and without the pin; it stays as it is until the next draw that
    // gets this far.
    m_text_box = w->ScreenToWorld(box);
    if (show_pin) draw_pin(w);
}

void gannotation::draw_pin(SCWorldWindow* w) {
    KitScreen* screen = KitThing::Screen();
    if (!w || !w->window || !screen) return;
    const KitBitmap& picture = m_pinned ? gbPinnedBitmap : gbUnpinnedBitmap;
    int width = 0, x_height = 0;
    w->window->GetTextSize(QDString("X"), width, x_height, nullptr);
    // Centres the picture on a line of text: with a height of 24 and an X of 14 pixels, d is 5 and
    // the picture starts 5 pixels above the anchor.
    int d = (picture.height - x_height) / 2;
    if (type() == gtype::kMathAnnotation) d -= 5;
    const QDPoint at = w->WorldToScreen(as_point());
    screen->BeginDraw(w->window);
    screen->Bitmap(w->window, KitPoint(static_cast<short>(at.x - picture.width - 1), static_cast<short>(at.y - d)),
                   &picture, 0, kRopCopy);
    screen->EndDraw();
}

void gannotation::highlight(SCWorldWindow* w, bool on) {
    if (!w) return;
    if (w->window) {
        QDRect r = w->WorldToScreen(m_text_box);
        // A box that comes down to a single screen position leaves nothing to invert, and the pin
        // is skipped as well.
        if (r.left == r.right && r.top == r.bottom) return;
        r.Translate(QDPoint(static_cast<short>(-w->window->clientRect.left),
                            static_cast<short>(-w->window->clientRect.top)));
        w->FillRectXOR2(r, chara_color, on);
    }
    draw_pin(w);
}

bool gannotation::intersects_region(const s_region& r) { return m_text_box.intersects(r); }

bool gannotation::is_selected_by_box(const s_region& box, const QDRect&) {
    const SCReal two = plane::Int(2);
    // Tests the centre of the box, so its size plays no part: x from 2 to 6 and y from 0 to 4 test
    // (4, 2).
    return m_text_box.contains(s_point((box.xmin + box.xmax) / two, (box.ymin + box.ymax) / two));
}

bool gannotation::has_bounding_box(s_region& r, bool for_fit) {
    if (for_fit) {
        // Fitting uses the anchor alone, as the text is measured in pixels and not in world units;
        // a pinned label is left out because its place follows the view.
        r = s_region(as_point(), as_point());
        return !m_pinned;
    }
    r = m_text_box;
    return true;
}

// ---- copies, data and undo

gobject* gannotation::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    auto* copy = static_cast<gannotation*>(file_copy(target, new gannotation(as_point())));
    copy->SetCaption(Caption());
    int kind = 0, digits = 0;
    // Asking with the default turned on gives the copy a concrete format, so it does not follow
    // later changes of the general setting.
    get_display_format(kind, digits, true);
    copy->set_display_format(kind, digits);
    copy->m_pinned = m_pinned;
    copy->m_pin = m_pin;
    return copy;
}

void gannotation::copy_data(gobject* other) {
    gbasic_geomobj::copy_data(other);
    auto* a = dynamic_cast<gannotation*>(other);
    if (!a) return;
    SetCaption(a->Caption());
    int kind = 0, digits = 0;
    a->get_display_format(kind, digits, true);
    set_display_format(kind, digits);
    m_pinned = a->m_pinned;
    m_pin = a->m_pin;
}

bool gannotation::match_construction(construction*& out, bool create) {
    out = nullptr;
    if (load() != 0) return false;
    // With create false the answer is still true and out stays null.
    if (create) out = new null_construction(this);
    return true;
}

void gannotation::set_old_value() {
    m_old_caption = m_caption;
    m_old_format_kind = m_format_kind;
    m_old_format_digits = m_format_digits;
    m_old_pinned = m_pinned;
    m_old_pin = m_pin;
    gbasic_geomobj::set_old_value();
}

// Swapping lets the same call undo and redo. A field swapped here must also be saved in
// set_old_value, or a stale value would come in.
void gannotation::swap_old_and_new_values() {
    std::swap(m_caption, m_old_caption);
    std::swap(m_format_kind, m_old_format_kind);
    std::swap(m_format_digits, m_old_format_digits);
    std::swap(m_pinned, m_old_pinned);
    std::swap(m_pin, m_old_pin);
    gbasic_geomobj::swap_old_and_new_values();
    SetChangedByUser(true);
}
