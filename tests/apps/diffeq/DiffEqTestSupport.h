// Helpers of the differential-equation graph tests: reals from text, the
// stored bytes of a writer, and a reader at a chosen object version.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/SCReal.h"
#include "core/streams/MemoryFileSystem.h"
#include "support/BcdText.h"

namespace diffeqtest {

inline obcd B(const char* text) { return bcdtest::X(text); }
inline SCReal R(const char* text) { return SCReal(bcdtest::X(text)); }
inline std::string S(const obcd& v) { return bcdtest::T(v); }
inline std::string S(const SCReal& v) { return bcdtest::T(v.Value()); }

template <typename Content>
streamtest::Bytes Stored(Content content) {
    return streamtest::WriteTwoPass([&](QDWriteFile& f) { content(f); });
}

// A reader over bytes whose nested records see the given object version.
struct VersionedReader {
    VersionedReader(const streamtest::Bytes& bytes, int version) : reader(bytes) {
        reader.file.SetObjectVersion(static_cast<short>(version));
    }
    QDReadFile& file() { return reader.file; }
    streamtest::Reader reader;
};

} // namespace diffeqtest
