// Small drawings for the engine tests: points from readable numbers, record
// writing and reading over memory, and test objects whose steps and
// constraint kinds a test chooses.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/Construction.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/GeometryTransformHandler.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "apps/graphics/PlaneTestSupport.h"
#include "core/streams/MemoryFileSystem.h"

namespace geomtest {

using planetest::Near;
using planetest::R;
using streamtest::Bytes;

inline gpoint* Pt(const char* x, const char* y) { return new gpoint(planetest::P(x, y)); }
inline std::string XY(gobject* o) { return planetest::S(o->as_point().x) + "," + planetest::S(o->as_point().y); }

// Both passes of a saver over memory; the stored bytes.
template <typename Content>
Bytes Record(Content content) {
    return streamtest::WriteTwoPass([&](QDWriteFile& f) { content(f); });
}

// A reader over bytes with the geometry factory and the versions a
// document sets before its geometry records.
struct GeometryReader {
    streamtest::Reader reader;
    explicit GeometryReader(const Bytes& bytes) : reader(bytes) {
        gobject_factory::Install(reader.file);
        reader.file.SetObjectVersion(10);
        reader.file.SetDocumentVersion(10);
    }
    QDReadFile& file() { return reader.file; }
};

inline std::string Hex(const Bytes& b) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : b) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

// Bytes from hexadecimal text; blanks are skipped.
inline Bytes FromHex(const std::string& hex) {
    Bytes b;
    int high = -1;
    for (char c : hex) {
        if (c == ' ') continue;
        const int v = c <= '9' ? c - '0' : (c & ~0x20) - 'A' + 10;
        if (high < 0) {
            high = v;
        } else {
            b.push_back(static_cast<unsigned char>(high * 16 + v));
            high = -1;
        }
    }
    return b;
}

// A circle of the kind the user draws (its radius free to the steps), held
// by its value alone.
class DrawnCircle : public gbasic_circle {
public:
    explicit DrawnCircle(const s_circle& c) : gbasic_circle(c) {}
    geometry_type type() const override { return gtype::kCircle; }
};

// A figure of a type code and constraint class a test chooses.
class Figure : public vertex {
public:
    explicit Figure(geometry_type t = gtype::kPoint, graph_element_type ce = cetype::kPoint) : m_type(t), m_ce(ce) {}
    geometry_type type() const override { return m_type; }
    graph_element_type ce_type() const override { return m_ce; }

private:
    geometry_type m_type;
    graph_element_type m_ce;
};

// An edge whose kind, class and freedom a test chooses.
class TestEdge : public edge {
public:
    TestEdge(gobject* a, gobject* b, geometry_type t, graph_element_type ce, int dof)
        : edge(a, b), m_type(t), m_ce(ce) {
        set_dof(dof);
    }
    geometry_type type() const override { return m_type; }
    graph_element_type ce_type() const override { return m_ce; }

private:
    geometry_type m_type;
    graph_element_type m_ce;
};

// A point that always stays where it is once asked.
class StayingPoint : public gpoint {
public:
    explicit StayingPoint(s_point p) : gpoint(p) {}
    bool match_construction(construction*& out, bool create) override {
        out = create ? new null_construction(this) : nullptr;
        return true;
    }
};

// Matches a construction a given number of times, then never again.
class FickleObject : public vertex {
public:
    explicit FickleObject(int matches) : m_left(matches) {}
    graph_element_type ce_type() const override { return cetype::kPoint; }
    bool match_construction(construction*& out, bool create) override {
        out = nullptr;
        if (m_left <= 0) return false;
        --m_left;
        if (create) out = new null_construction(this);
        return true;
    }

private:
    int m_left;
};

// The x axis as a path: the point at parameter t is (t, 0).
class XAxis : public vertex {
public:
    geometry_type type() const override { return gtype::kFunction; }
    graph_element_type ce_type() const override { return cetype::kGraph; }
    s_point evaluate(SCReal t) override { return s_point(t, SCReal()); }
    s_point project_point_on_curve(s_point p, SCReal& t) override {
        t = p.x;
        return s_point(p.x, SCReal());
    }
    bool match_construction(construction*& out, bool create) override {
        out = create && load() == 0 ? new null_construction(this) : nullptr;
        return load() == 0;
    }
};

// Records each transformation applied to the whole drawing.
class RecordingHandler : public GeometryTransformHandler {
public:
    explicit RecordingHandler(std::vector<transform>* seen) : m_seen(seen) {}
    void TransformApplied(const transform& t) override { m_seen->push_back(t); }

private:
    std::vector<transform>* m_seen;
};

} // namespace geomtest
