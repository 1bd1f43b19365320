/*
 * Keeps a math object beside the base label and hands it through drawing, file records, copying
 * and undo. Draw lays the object out in window coordinates, then stores the box it covered in
 * world coordinates for later picks. Copies share one object through its handle, while the undo
 * pair takes separate contents.
 */
#include "apps/geometry-objects/GAnnotation2D.h"

#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/SCWorldWindow.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/SCWindow.h"
#include "system/GeometrySetupFlags.h"

gannotation2D::gannotation2D() : m_math(new StringMathObject("")) {}

gannotation2D::gannotation2D(const s_point& position, CLinearMathObject math) : gannotation(position), m_math(math) {}

gannotation2D::gannotation2D(const s_point& position, gannotation* source)
    : gannotation(position), m_math(new StringMathObject("")) {
    if (!source) return;
    // Runs before the title is cleared below, since it may bring in the source's own title.
    gannotation::copy_data(source);
    m_math = CLinearMathObject(new StringMathObject(source->DisplayString()));
    m_kind_title = QDString();
}

int gannotation2D::UnitWidth(int setting) {
    // Entry 0 belongs to setting 2, so setting 4 reads widths[2] and gives 20.
    static const int widths[] = {35, 29, 20, 30, 20, 19, 25, 25};
    return setting >= 2 && setting <= 9 ? widths[setting - 2] : 0;
}

QDString gannotation2D::AsString() const {
    LinearMathObject* m = m_math.Object();
    return m ? m->ConvertToText(nullptr) : QDString();
}

void gannotation2D::Write(QDWriteFile& file) {
    gannotation::Write(file);
    if (LinearMathObject* m = m_math.Object()) {
        m->Write(file);
    } else {
        // A label without an object still writes one, because Read expects a math record after the
        // base record.
        StringMathObject empty("");
        empty.Write(file);
    }
}

void gannotation2D::Read(QDReadFile& file) {
    gannotation::Read(file);
    // Stays in place when the record yields no object, so m_math is not left with the previous
    // one.
    m_math = CLinearMathObject(new StringMathObject(""));
    if (LinearMathObject* m = LinearMathObject::Read(file)) m_math = CLinearMathObject(m);
}

void gannotation2D::draw(SCWorldWindow* w) {
    LinearMathObject* m = m_math.Object();
    if (!w || !w->window || !m || !exists() || !visible()) return;
    if (m_pinned) {
        // The pin is a fixed pixel, so the world anchor is worked out again at each draw and
        // follows scrolling and zooming.
        set_point(w->ScreenToWorld(KitPoint(m_pin)));
        SetChangedByUser(true);
    }
    const KitRect& client = w->window->clientRect;
    const QDPoint at = w->WorldToScreen(as_point());
    // The math object draws relative to the window's client corner; the box is moved back by the
    // same corner for DrawFill.
    const QDPoint local(static_cast<short>(at.x - client.left), static_cast<short>(at.y - client.top));
    m->ComputeBoundingBox(w->window);
    m->SetOrigin(local);
    const int unit = IsUnit(m_kind_title) ? UnitWidth(GetGeometrySETUP_FLAG(1)) : 0;
    QDRect box(m->m_boundingBox);
    box.SetRight(box.right + unit + 1);
    box.Translate(QDPoint(client.left, client.top));
    // Must come before Draw, or the white fill would cover the text.
    w->DrawFill(box, 0xFFFF);
    m->SetOrigin(local);
    QDString title = m_kind_title;
    m->SetColorAndTitle(chara_color, title, unit);
    w->window->SetShadow(0);
    m->Draw(w->window, 0);
    m_text_box = w->ScreenToWorld(box);
    if (selected()) draw_pin(w);
}

gobject* gannotation2D::copy_to_list(gob_list* target) {
    // A copy already made is handed back, so one label is not copied twice.
    if (index_pointer) return index_pointer;
    auto* copy = static_cast<gannotation2D*>(file_copy(target, new gannotation2D(as_point(), m_math)));
    copy->m_kind_title = m_kind_title;
    return copy;
}

void gannotation2D::copy_data(gobject* other) {
    gannotation::copy_data(other);
    if (auto* a = dynamic_cast<gannotation2D*>(other)) m_math = a->m_math;
}

void gannotation2D::set_old_value() {
    m_old_math = m_math;
    // Gives the undo side its own object, so a later change to m_math in place does not reach it.
    m_old_math.OwnContents();
    gannotation::set_old_value();
}

void gannotation2D::swap_old_and_new_values() {
    CLinearMathObject previous = m_math;
    m_math = m_old_math;
    m_math.OwnContents();
    m_old_math = previous;
    m_old_math.OwnContents();
    gannotation::swap_old_and_new_values();
}
