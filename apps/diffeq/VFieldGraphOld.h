// The list of equation pairs of the oldest stored graphs (read only): each
// entry a first and a second equation, two expressions kept only to stay
// aligned with the stream, and a kind.
#pragma once

#include <cstdint>

#include "apps/diffeq/QDObArray.h"
#include "cas/kernel/QDFuzzyExpression.h"

class VGraphDataOld : public QDSequenceableObject {
public:
    void Read(QDReadFile& file) override;
    // Old records are never written.
    void Write(QDWriteFile&) override {}

    QDFuzzyExpression first;
    QDFuzzyExpression second;
    QDExpression third;
    QDExpression fourth;
    int32_t kind = 1;
};

class VGraphListOld : public QDObArray {
public:
    QDSequenceableObject* NewObject() override { return new VGraphDataOld(); }
    const VGraphDataOld* DataAt(int i) const { return static_cast<const VGraphDataOld*>(GetAt(i)); }
};
