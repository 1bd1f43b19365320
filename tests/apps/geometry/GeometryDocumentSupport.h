// The geometry document's tests: the set-up flags put back after each test,
// and document records written and read over memory.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry/GeometryDocument.h"
#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"

namespace geomdoc {

using namespace geomtest;
using planetest::Bounds;
using planetest::P;
using planetest::S;

class FlagsKept : public ::testing::Test {
protected:
    void SetUp() override { std::memcpy(saved, GetGSETUP_FLAG_BUFFER(), sizeof saved); }
    void TearDown() override { std::memcpy(GetGSETUP_FLAG_BUFFER(), saved, sizeof saved); }
    unsigned char saved[GSETUP_FLAG_COPY_SIZE];
};

inline Bytes DocumentRecord(GeometryDocument& d) {
    return Record([&](QDWriteFile& f) { d.Write(f); });
}

// Reads a record as the document's creator does: the type word first.
inline int ReadInto(GeometryDocument& d, const Bytes& record) {
    streamtest::Reader r(record);
    r.file.ReadInt();
    d.Read(r.file);
    return r.file.GetErrorCode();
}

} // namespace geomdoc
