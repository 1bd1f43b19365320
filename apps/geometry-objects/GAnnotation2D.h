// A label whose content is a two-dimensional math object (fractions, roots,
// powers) instead of a line of text; the copy of a measurement or an
// expression is one, holding the text it showed.
#pragma once

#include "apps/geometry-objects/GAnnotation.h"
#include "mathedit/CLinearMathObject.h"

class gannotation2D : public gannotation {
public:
    // For the reader: an empty plain-text object until the record's.
    gannotation2D();
    gannotation2D(const s_point& position, CLinearMathObject math);
    // With a source, its data and the text it shows (as plain text), with
    // no title; without one, an empty math object.
    gannotation2D(const s_point& position, gannotation* source);

    geometry_type type() const override { return gtype::kMathAnnotation; }
    // The label's record, then the math object (kind byte and data).
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    // Laid out at the anchor on a white box (wider by the unit when the
    // title is a length title and a unit is set), then the pin when
    // selected.
    void draw(SCWorldWindow* w) override;
    gobject* copy_to_list(gob_list* target) override;
    // Also shares the other math label's object.
    void copy_data(gobject* other) override;
    // The math object joins the undo copy, each side with its own copy.
    void set_old_value() override;
    void swap_old_and_new_values() override;

    // Shared, not copied.
    CLinearMathObject AsMathInput() const { return m_math; }
    // The math object's linear input text.
    QDString AsString() const;
    // No redraw and no undo state: the caller's.
    void Set(CLinearMathObject math) { m_math = math; }

    // The pixels a unit adds behind a length title, by the unit setting
    // (2 mm to 9 mi); 0 otherwise.
    static int UnitWidth(int setting);

private:
    CLinearMathObject m_math;
    CLinearMathObject m_old_math;
};
