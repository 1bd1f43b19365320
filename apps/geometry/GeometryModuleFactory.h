// The factory a reader of stored drawings registers: it makes the geometry
// document (type 206) that a drawing's record starts with.
#pragma once

#include "core/streams/QDObjectFactory.h"

class GeometryModuleFactory : public QDObjectFactory {
public:
    static constexpr int kType = 206;
    QDSequenceableObject* CreateObjectOfType(int type) override;
    int Type() override { return kType; }
};
