// A vector in space, also the homogeneous (x, y, w) form of plane points
// and lines and the compact form of a circle. A plain value, no stored form.
#pragma once

#include "core/SCReal.h"

class s_vector3D {
public:
    s_vector3D() = default;
    s_vector3D(const SCReal& px, const SCReal& py, const SCReal& pz) : x(px), y(py), z(pz) {}

    s_vector3D operator-() const;
    // 0 when the sum of squares is not above 1e-10.
    SCReal length() const;
    SCReal component(int index) const;
    // Leaves a vector too short for a direction as it is.
    void normalise();
    // Index of the smallest (largest) magnitude; ties keep the lower index.
    int mincomponent() const;
    int maxcomponent() const;
    SCReal infinitynorm() const;
    // A unit vector at right angles: the cross product with the axis of
    // the smallest component.
    s_vector3D perpendicular() const;

    SCReal x;
    SCReal y;
    SCReal z;
};

s_vector3D operator+(const s_vector3D& a, const s_vector3D& b);
s_vector3D operator-(const s_vector3D& a, const s_vector3D& b);
int operator+=(s_vector3D& a, const s_vector3D& b);
int operator-=(s_vector3D& a, const s_vector3D& b);
int operator*=(s_vector3D& a, const SCReal& k);
s_vector3D operator*(const SCReal& k, const s_vector3D& a);
s_vector3D operator*(const s_vector3D& a, const SCReal& k);
SCReal operator*(const s_vector3D& a, const s_vector3D& b);
// The cross product.
s_vector3D operator^(const s_vector3D& a, const s_vector3D& b);
