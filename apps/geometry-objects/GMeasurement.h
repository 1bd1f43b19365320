// A label showing the current value of a selection of objects (a length,
// an angle, an area, a point's coordinates, an equation), rebuilt in the
// label's own number format at every draw so that it follows its objects.
// A measurement may be one half of an attached angle mark (the arc at the
// vertex of two lines, or the label with its size); what such a half does
// differently lives in its attachment behaviour (GAttachedAngle.cpp).
#pragma once

#include <functional>

#include "apps/geometry-objects/GAnnotation.h"
#include "apps/geometry-objects/GeometrySelection.h"

class QDReadFile;
class QDWriteFile;

// A drag of the pen in world coordinates, with the distance within which
// its offset may be rounded to simpler values.
struct Movement {
    s_point start;
    s_point end;
    SCReal tolerance;
};

class gmeasurement : public gannotation {
public:
    enum ATTACHMENT { kNoAttachment = 0, kAngleSymbol = 1, kAngleLabel = 2 };

    class AttachmentBehavior;
    class AttachedAngleBase;
    class AttachedAngleSymbol;
    class AttachedAngleLabel;

    // For the reader.
    gmeasurement() = default;
    // At p over a counted handle of selection; named "0" until the
    // document gives it a lasting name.
    gmeasurement(GeometrySelection* selection, const s_point& p, ATTACHMENT attachment);
    ~gmeasurement() override;
    gmeasurement(const gmeasurement&) = delete;
    gmeasurement& operator=(const gmeasurement&) = delete;

    geometry_type type() const override { return gtype::kMeasurement; }
    graph_element_type ce_type() const override { return cetype::kMeasurement; }
    bool has_display_format() override { return true; }

    // The label's record, the selection, the attachment and the
    // attachment's own record.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    // The text a copy shows.
    virtual QDString CopyCaption();
    virtual void SetDisplayString(const QDString& text) { m_display = text; }
    // A tap prefers this object over others.
    virtual bool preferred_selection();

    QDString Caption() override;
    void SetCaption(const QDString& text) override;
    // Caption and value, the value in the label's format (0 below 1E-10).
    void create_display_object() override;
    QDString DisplayString() override { return m_display; }
    // Halves of angle marks show no pin.
    void draw_pin(SCWorldWindow* w) override;
    void draw(SCWorldWindow* w) override;
    void highlight(SCWorldWindow* w, bool on) override;
    bool intersects_region(const s_region& r) override;
    bool intersects_region(const s_region& r, const QDRect&) override { return intersects_region(r); }
    bool is_selected_by_box(const s_region& box, const QDRect& pixels) override;
    bool has_bounding_box(s_region& r, bool for_fit) override;
    // Marked with any of its objects.
    void perhaps_mark_for_deletion() override;
    // A math label of the current text (with its unit), selected; the
    // measurement's own copy link is not set.
    gobject* copy_to_list(gob_list* target) override;
    void copy_data(gobject* other) override;
    void clear_index_pointers() override;
    void set_old_value() override;
    void swap_old_and_new_values() override;

    // The value as plain text with 12 significant digits, no caption and
    // no unit: what expressions compute with.
    QDString GetValueAsString();
    // v rounded to that many significant digits and printed with all of
    // them (the display forms would show 10 at most); 0 below 1E-10.
    static QDString RoundedText(const SCReal& v, int digits);
    // Moves the label by a drag; clean (may be empty) rounds the offset
    // within the drag's tolerance.
    void apply_movement(const std::function<s_point(const s_point&, const SCReal&)>& clean, const Movement& m);
    // Whether the window's measurement bar shows a button for it.
    bool gets_button();
    // A selection of several polygons gets the drawing's list.
    void perhaps_set_list(gob_list* list);

    // The behaviour of the attachment, made on first use; null for none.
    AttachmentBehavior* get_attachment_behavior();
    ATTACHMENT attachment() const { return m_attachment; }
    GeometrySelection* selection() const { return m_selection.Get(); }

private:
    // The selection's first display type for its values.
    uint16_t display_type() const;

    PGeometrySelection m_selection;
    QDString m_display;
    ATTACHMENT m_attachment = kNoAttachment;
    AttachmentBehavior* m_behavior = nullptr;
};

// What one half of an attached angle mark does in place of the plain
// measurement; the base leaves everything to the measurement.
class gmeasurement::AttachmentBehavior {
public:
    AttachmentBehavior() = default;
    AttachmentBehavior(const AttachmentBehavior&) = delete;
    AttachmentBehavior& operator=(const AttachmentBehavior&) = delete;
    virtual ~AttachmentBehavior() = default;

    virtual void SetOldValue() {}
    virtual void SwapOldAndNewValues() {}
    virtual bool Caption(gmeasurement*, QDString&) { return false; }
    virtual bool SetCaption(gmeasurement*, const QDString&) { return false; }
    virtual bool CopyCaption(gmeasurement*, QDString&) { return false; }
    virtual bool CopyOK() { return true; }
    virtual bool Draw(gmeasurement*, SCWorldWindow*, int, unsigned short) { return false; }
    virtual bool Highlight(gmeasurement*, SCWorldWindow*, bool) { return false; }
    virtual void Init(gmeasurement*) {}
    virtual bool ApplyMovement(gmeasurement*, const Movement&) { return false; }
    virtual bool GetSelectionBoundingBox(s_region&) { return false; }
    virtual bool TakesPartInFit() { return false; }
    virtual bool PreferredSelection() { return false; }
    // The partners join the selection.
    virtual void SetImpliedSelection();
    virtual bool GetValueAsString(gmeasurement*, int, QDString&) { return false; }
    virtual bool GetsButton() { return true; }
    // The two links, each as an object of the file's object graph.
    virtual void Write(QDWriteFile& file);
    virtual void Read(QDReadFile& file);

    // The partner measurement that is still live, or null.
    gmeasurement* label() const;
    gmeasurement* symbol() const;
    // Forgets a partner that goes away.
    void forget(gmeasurement* partner);

    // Not owned: the partner half of the pair.
    gmeasurement* label_link = nullptr;
    gmeasurement* symbol_link = nullptr;
};
