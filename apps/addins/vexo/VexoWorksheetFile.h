// The stored form of a tutor worksheet: a main-memory stream variable
// (type 78) that starts with the application header, then format 1 (magic
// numbers, version, row and zone counts, zone records, row types, marks and
// line texts with one-byte lengths). An older format 0 (row types and
// texts only) is read too. Reading fills a plain record first and checks
// every count against the worksheet's bounds and the data, so a damaged or
// foreign variable is refused before anything on screen changes.
#pragma once

#include <string>
#include <vector>

class QDReadFile;
class QDWriteFile;

struct VexoStoredRow {
    bool separator = false;
    int mark = 0;
    std::string text;  // raw calculator text, at most 255 bytes
};

struct VexoStoredZone {
    int checkedStatus = 3, mode1 = 1, mode2 = 1, mode3 = 2;
};

struct VexoStoredWorksheet {
    std::vector<VexoStoredRow> rows;
    std::vector<VexoStoredZone> zones;  // format 0 stores none
};

namespace VexoWorksheetFile {

constexpr int kMaxRows = 100;
constexpr int kMaxTextBytes = 255;
constexpr int kMagic1 = 280476;
constexpr int kVersion = 1;
constexpr int kMagic2 = 793801;

// The text cut to at most 255 bytes, never inside a two-byte character.
std::string CutToStoredLength(const std::string& text);
// Writes header and format 1; texts longer than 255 bytes are cut (the
// caller decides whether that is allowed).
void Write(QDWriteFile& file, const VexoStoredWorksheet& sheet);
// Reads the header and the data of one format into out; false (out left
// empty) when the header, the magic numbers, a count or a length does not
// fit, or the stream reports an error.
bool Read(QDReadFile& file, bool format1, VexoStoredWorksheet& out);

} // namespace VexoWorksheetFile
