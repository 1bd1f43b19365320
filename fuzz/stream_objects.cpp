// Typed-stream records that documents, main-memory variables and flash
// files keep: an expression (a flat tree behind its length word), the
// main-memory file header, and the financial set-up record. A damaged
// record is refused or read as far as it goes, never read past its end.
//
// Byte 0 picks the reader:
// 0  an expression, then printed, written and read again;
// 1  a main-memory file header, with its names checked and unchecked;
// 2  the financial record, stored as the variable the system reads it from:
//    its flags must read back as they were stored again.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMEMFileHeader.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "system/FinancialFormat.h"

namespace {

void expression(const uint8_t* data, size_t size) {
    QDExpression read;
    {
        QDReadFile file(new fuzz::InputBackEnd(data, size, false));
        file.Set("expression", "fuzz");
        read.Read(file);
    }
    (void)read.AsString();
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("expression", "fuzz");
    read.Write(file);
    file.Realize();
    read.Write(file);
    const std::vector<uint8_t> written = out->Bytes();
    QDExpression again;
    QDReadFile in(new fuzz::InputBackEnd(written.data(), written.size(), false));
    in.Set("expression", "fuzz");
    again.Read(in);
    (void)again.AsString();
}

void header(const uint8_t* data, size_t size) {
    for (bool check : {true, false}) {
        QDMEMFileHeader h("Financial", "Format", 1, 0);
        h.checkNames = check;
        QDReadFile file(new fuzz::InputBackEnd(data, size, false));
        file.Set("header", "fuzz");
        h.Read(file);
        (void)h.application.ByteLength();
    }
}

void financial(const uint8_t* data, size_t size) {
    // Stored in whole words, as every record.
    std::vector<uint8_t> record(data, data + size);
    record.resize((size + 3) & ~size_t{3}, 0);
    BMCSDeleteVariable("system", "FinaForm");
    if (BMCSCreateVariable("system", "FinaForm", MCS_TYPE_MEM, static_cast<uint32_t>(record.size()), record.data()) != 0)
        return;
    int read[FinancialFormat::kFlags];
    {
        // Stores what it read (or its defaults) when it goes.
        SystemFinancialFormat format;
        for (int i = 0; i < FinancialFormat::kFlags; ++i) read[i] = format.GetFlag(i);
    }
    for (int i = 0; i < FinancialFormat::kFlags; ++i)
        if (read[i] < 0 || read[i] > 255 || GetFinSETUP_FLAG(i) != read[i]) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 70000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        return true;
    }();
    (void)started;
    do_free_all();
    switch (data[0] % 3) {
    case 0: expression(data + 1, size - 1); break;
    case 1: header(data + 1, size - 1); break;
    default: financial(data + 1, size - 1); break;
    }
    return 0;
}
