// A worksheet's stored parts come from files a user opens, so any bytes
// may stand in them: the variable folder record (which replaces the
// variables of "eZet") and the set-up flags record, new and old form. Each
// is read against a fresh main memory, written back, and what was written
// must read again and write the same bytes.
//
// Byte 0: bit 0 reads in stages (few bytes at a time); bit 1 reads a
// compression flag byte first, as a worksheet switches its body to LZ;
// bits 2-3 pick the reader: the folder, the flags, the old flags.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "apps/ezettel/MCSVariable.h"
#include "apps/ezettel/eZetSetupFlags.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

template <typename Body>
std::vector<uint8_t> Written(Body body) {
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("ezettel", "fuzz");
    for (int pass = 0; pass < 2; ++pass) {
        body(file);
        if (pass == 0) file.Realize();
    }
    return out->Bytes();
}

// Reads with reader, then writes with writer; the written bytes.
template <typename Reader, typename Writer>
std::vector<uint8_t> ReadThenWrite(const uint8_t* data, size_t size, bool staged, bool compressed, Reader reader,
                                   Writer writer, int* error) {
    {
        QDReadFile file(new fuzz::InputBackEnd(data, size, staged));
        file.Set("ezettel", "fuzz");
        if (compressed) file.ReadAndSetCompressionFlag();
        reader(file);
        *error = file.GetErrorCode();
    }
    return Written(writer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    if (BMCSInitial() != 0) std::abort();
    const bool staged = data[0] & 1;
    const bool compressed = data[0] & 2;
    const int reader = (data[0] >> 2) & 3;

    // What was written is read again in the form written (the new one).
    auto roundTrip = [&](auto read, auto readWritten, auto write) {
        int error = 0;
        const std::vector<uint8_t> first = ReadThenWrite(data + 1, size - 1, staged, compressed, read, write, &error);
        if (error != 0) return;
        int again = 0;
        const std::vector<uint8_t> second =
            ReadThenWrite(first.data(), first.size(), false, false, readWritten, write, &again);
        if (again != 0 || second != first) std::abort();
    };
    if (reader == 0) {
        auto read = [](QDReadFile& f) { Read_eZetFolder(f); };
        roundTrip(read, read, [](QDWriteFile& f) { Write_eZetFolder(f); });
    } else {
        eZetSetupFlags flags;
        roundTrip(
            [&](QDReadFile& f) {
                if (reader == 1)
                    flags.Read(f);
                else
                    flags.ReadOld(f);
            },
            [&](QDReadFile& f) { flags.Read(f); },
            [&](QDWriteFile& f) { flags.Write(f); });
    }
    BMCSFreeBlock();
    return 0;
}
