// A line of text placed at a world point of a drawing, and the base of
// measurements, expressions and math labels: its caption, a number format
// of its own, the pin that holds it at a screen position, the box its text
// covered when last drawn (for picks and highlights), and whether a length
// or area unit follows the text.
#pragma once

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/graphics/SRegion.h"
#include "core/QDString.h"
#include "toolkit/kit/QDGeometry.h"

struct KitBitmap;

// The pictures of a pin stuck in and of a pin lying loose, 24 by 24.
extern KitBitmap gbPinnedBitmap;
extern KitBitmap gbUnpinnedBitmap;

class gannotation : public gbasic_geomobj {
public:
    // The cleared number format: the drawing's own applies.
    static constexpr int kNoFormat = -999;
    static constexpr int kUnitTitles = 6;

    // For the reader; the fields come from the record.
    gannotation();
    // At a world point: no caption, fix 2 digits, not pinned.
    explicit gannotation(const s_point& p);

    geometry_type type() const override { return gtype::kAnnotation; }
    graph_element_type ce_type() const override { return cetype::kAnnotation; }

    // The value record, then caption, format kind and digits, pinned, the
    // pin point (two ints) and, from document version 10, the kind title
    // (before it, the caption stands for it).
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    virtual QDString Caption() { return m_caption; }
    virtual void SetCaption(const QDString& text) { m_caption = text; }
    // Rebuilds the text shown; nothing to do for plain text.
    virtual void create_display_object() {}
    virtual void draw_pin(SCWorldWindow* w);
    virtual QDString DisplayString() { return m_caption; }

    // The pin while selected, in the text colour.
    void draw(SCWorldWindow* w) override;
    void draw(SCWorldWindow* w, int show_pin, unsigned short colour);
    // The text box XOR-filled and the pin; nothing before the first draw.
    void highlight(SCWorldWindow* w, bool on) override;
    bool intersects_region(const s_region& r) override;
    bool intersects_region(const s_region& r, const QDRect&) override { return intersects_region(r); }
    // A tap hits the label when its centre lies in the text box.
    bool is_selected_by_box(const s_region& box, const QDRect&) override;
    // For a fit of the view: the anchor, unpinned labels only; otherwise
    // the text box.
    bool has_bounding_box(s_region& r, bool for_fit) override;
    gobject* copy_to_list(gob_list* target) override;
    void copy_data(gobject* other) override;
    // Free when nothing constrains it: it stays where it is.
    bool match_construction(construction*& out, bool create) override;

    bool has_display_format() override { return false; }
    // The own format when it is valid; else the drawing's with use_default,
    // or kNoFormat for both.
    void get_display_format(int& kind, int& digits, bool use_default) override;
    // Kinds 0-2 (normal, fix, sci) with digits of 0 or more; kind 3, or
    // kNoFormat for both, clears; anything else is refused.
    bool set_display_format(int kind, int digits) override;
    void clear_display_format() override;
    bool is_pinned() override { return m_pinned; }
    // Pinning keeps the anchor's pixel; unpinning puts the anchor under the
    // pin.
    void set_pinned(SCWorldWindow* w, bool on) override;
    void move_pinned(int dx, int dy) override;
    bool pin_point(int& x, int& y) override;

    // Caption, format and pin join the value's undo copy.
    void set_old_value() override;
    void swap_old_and_new_values() override;

    // The six unit titles of the current language, each with ": ".
    void Get_Title();
    // The text is a unit title of the current language, bare or with ": ".
    static bool IsUnit(const QDString& text);
    static QDString GetUnit(int kind, bool squared);

    const QDString& kind_title() const { return m_kind_title; }
    void set_kind_title(const QDString& t) { m_kind_title = t; }
    const s_region& text_box() const { return m_text_box; }
    void set_text_box(const s_region& r) { m_text_box = r; }
    QDPoint pin() const { return m_pin; }

protected:
    // The unit that follows the text: with a kind title that is a unit
    // title, the unit of the drawing's setting (squared, then a space, for
    // an area).
    QDString unit_suffix(SCWorldWindow* w) const;

    QDString m_caption;
    QDString m_old_caption;
    s_region m_text_box;
    QDString m_kind_title;
    QDString m_unit_titles[kUnitTitles];
    bool m_pinned = false;
    bool m_old_pinned = false;
    QDPoint m_pin;
    QDPoint m_old_pin;
    int m_format_kind = kNoFormat;
    int m_format_digits = kNoFormat;
    int m_old_format_kind = kNoFormat;
    int m_old_format_digits = kNoFormat;
};
