// The factory a reader of stored drawings registers: it makes the geometry
// document (type 206) that a drawing's record starts with, and the hot-link
// ends a drawing may hold: the geometry client (503), the math client (504)
// and the linked text it shows (506).
#pragma once

#include "core/streams/QDObjectFactory.h"

class GeometryModuleFactory : public QDObjectFactory {
public:
    static constexpr int kType = 1;
    // Null for every other code.
    QDSequenceableObject* CreateObjectOfType(int type) override;
    int Type() override { return kType; }
};
