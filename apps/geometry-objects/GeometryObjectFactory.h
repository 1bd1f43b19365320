// Turns a geometry type code read from a stream into an empty object of its
// class, which the stream then reads. Only the classes built so far are
// created; any other code gives null, and the stream's object reader then
// stops with error 1509.
#pragma once

#include "core/streams/QDObjectFactory.h"

class gobject_factory : public QDObjectFactory {
public:
    static constexpr int kType = 2;
    QDSequenceableObject* CreateObjectOfType(int code) override;
    int Type() override { return kType; }

    // Adds the factory to the reader unless it has one.
    static void Install(QDReadFile& file);
};
