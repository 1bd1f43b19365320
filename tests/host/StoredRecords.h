// Records of several applications kept in main memory under one data type,
// and what the open storage dialog lists of them: for the tests that check
// a dialog offers only its own application's records.
#pragma once

#include <initializer_list>
#include <string>

#include "WidgetProbe.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"

namespace storedrecords {

struct Record {
    const char* name;
    const char* application;
    const char* kind;
};

// Each record in main memory's folder "main", headed as its application
// heads it, with one byte of data (call while parked).
inline void Put(unsigned char type, std::initializer_list<Record> records) {
    for (const Record& r : records) {
        QDWriteMCSFile file(r.name, "main", type);
        for (int pass = 0; pass < 2; ++pass) {
            QDMEMFileHeader(r.application, r.kind, 1, 0).Write(file);
            file.WriteByte(0);
            if (pass == 0) file.Realize();
        }
    }
}

// What the visible storage dialog lists: where the line of name is shown
// (empty when it is not), its font, and which of others it lists too.
struct Listing {
    KitRect line;
    KitFont* font = nullptr;
    std::string others;
};

inline Listing Read(const char* name, std::initializer_list<const char*> others) {
    Listing l;
    widgetprobe::Parked([&] {
        auto* d = widgetprobe::FindThing<StorageManager>();
        if (!d || !d->IsVisible() || !d->tree) return;
        if (QDLineItem* line = d->tree->FindString(name, true, false)) {
            if (line->IsVisible()) l.line = line->fullRect;
            l.font = line->GetFont();
        }
        for (const char* other : others)
            if (d->tree->FindString(other, true, false)) l.others += std::string(other) + " ";
    });
    return l;
}

} // namespace storedrecords
