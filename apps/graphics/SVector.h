// Plane vectors and points on decimal reals. A point is a vector from the
// origin, so every vector operation takes points too. Plain values: copied
// freely, no virtual operations; stored as x then y, one real each.
#pragma once

#include "core/QDString.h"
#include "core/SCReal.h"

class QDReadFile;
class QDWriteFile;

class s_vector {
public:
    s_vector() = default;
    s_vector(const SCReal& px, const SCReal& py) : x(px), y(py) {}

    // Length with the reals' own rules: below about 3.2e-8 it is 0.
    SCReal length() const;
    // The same length by the raw BCD operations, with no zero threshold; 0
    // when it is not an ordinary number.
    SCReal length2() const;
    s_vector operator-() const;
    // x for 0, y for 1, 0 for anything else.
    SCReal component(int index) const;
    void Round();
    // Both components are ordinary numbers.
    bool IsReal() const;
    void Read(QDReadFile& file);
    void Write(QDWriteFile& file) const;
    // Unit length; a vector too short to have a direction becomes (1, 0).
    void normalise();
    // Divides by length2 with no guard: a zero vector becomes undefined,
    // which IsReal then reports.
    void normalise2();
    int mincomponent() const;
    int maxcomponent() const;
    SCReal infinitynorm();
    // The unit normal a quarter turn counter-clockwise.
    s_vector perpendicular() const;
    s_vector normalvector() const;
    // "(x,y)", each to 4 significant digits.
    QDString as_string();

    SCReal x;
    SCReal y;
};

class s_point : public s_vector {
public:
    s_point() = default;
    s_point(const SCReal& px, const SCReal& py) : s_vector(px, py) {}
    s_point(const s_vector& v) : s_vector(v) {}

    // Both coordinates are whole numbers within 1e-10 above a whole number.
    bool IsIntegerPoint() const;
};

s_vector operator+(const s_vector& a, const s_vector& b);
s_vector operator-(const s_vector& a, const s_vector& b);
// The compound forms answer 1, not the vector.
int operator+=(s_vector& a, const s_vector& b);
int operator-=(s_vector& a, const s_vector& b);
int operator*=(s_vector& a, const SCReal& k);
// The factor is the left operand of each product in both forms.
s_vector operator*(const SCReal& k, const s_vector& a);
s_vector operator*(const s_vector& a, const SCReal& k);
// Dot product.
SCReal operator*(const s_vector& a, const s_vector& b);
// The scalar cross product a.x*b.y - a.y*b.x.
SCReal operator^(const s_vector& a, const s_vector& b);
// Exact: no tolerance, and an undefined component never differs.
bool operator==(const s_vector& a, const s_vector& b);
