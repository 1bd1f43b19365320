// One small geometric value (a point, line, circle or vector, by kind) and
// the figure that owns one together with its previous value (which the
// constructions read to stay on one branch) and its value saved for undo.
#pragma once

#include "apps/geometry-engine/GObject.h"
#include "apps/graphics/SVector3D.h"

class basic_geomobj {
public:
    // The fixed word of the value record, skipped by the reader.
    static constexpr unsigned kRecordMark = 0xD03696B0u;

    void set_point(s_point p);
    void set_vector(s_vector v);
    void set_line(s_line l);
    void set_circle(s_circle c);
    void set_vector3D(const s_vector3D& v);
    void assert_real() {}
    void set_center(s_point p) {
        a = p.x;
        b = p.y;
    }
    s_point get_center() const { return s_point(a, b); }
    void apply_transform(const transform& t);
    bool operator==(const basic_geomobj& o) const;
    bool is_close(const basic_geomobj& o) const;

    void Write(QDWriteFile& file) const;
    // The value record, or in a stream read without byte swapping the
    // 56-byte memory image of the older layout.
    void Read(QDReadFile& file);

    int kind = gtype::kPoint;
    SCReal a;
    SCReal b;
    SCReal c;
};

// The memory image of the older value layout that raw records carry: the
// kind at bytes 12-15 and the three reals at 16, 28 and 40 of 56 bytes.
class obsolete_basic_geomobj {
public:
    static constexpr int kImageBytes = 56;
    virtual ~obsolete_basic_geomobj() = default;
    virtual void unused() {}
    void get_basic_geomobj(basic_geomobj& v) const;

    unsigned char image[kImageBytes] = {};
};

class gbasic_geomobj : public vertex {
public:
    // undo_value := value, and the two exchanged.
    virtual void set_old_value() { undo_value = value; }
    virtual void swap_old_and_new_values() { std::swap(value, undo_value); }

    geometry_type actual_type() const override { return value.kind; }
    s_point as_point() const override { return s_point(value.a, value.b); }
    s_vector as_vector() const override { return s_vector(value.a, value.b); }
    s_line as_line() const override { return s_line(value.a, value.b, value.c); }
    s_circle as_circle() const override { return s_circle(value.a, value.b, value.c); }
    SCReal radius() const override { return value.c; }
    SCReal parameter() const { return value.c; }
    basic_geomobj as_basic_geomobj() const { return value; }
    s_point get_center() const { return value.get_center(); }
    bool same_data(gobject* other) override;
    void copy_data(gobject* other) override;
    QDLinkableObject* get_linkable_object() override { return this; }
    QDLinkableObject* GetLinkedObject() { return this; }

    // Value setters; every one but set_point keeps the old value first.
    // set_point, set_center and set_line mark the object placed and
    // existing; set_circle and set_radius follow the radius's sign.
    void set_point(s_point p);
    void set_center(s_point p);
    void set_line(s_line l);
    void set_circle(s_circle c);
    void set_radius(SCReal r);
    void set_parameter(SCReal t);
    void set_basic_geomobj(const basic_geomobj& v);
    void apply_transform(const transform& t) override;
    void update_transformed_object(gobject* image, const transform& t, int inverse, int sign) override;
    void save_state_for_undo() override;
    void undo() override;

    // The common record, then the value record.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    basic_geomobj value;
    basic_geomobj previous_value;
    basic_geomobj undo_value;
};
