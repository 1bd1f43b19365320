#include "apps/addins/vexo/VexoWorksheetFile.h"

#include "core/CalculatorCharset.h"
#include "core/streams/QDMEMFileHeader.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace VexoWorksheetFile {
namespace {

QDMEMFileHeader header(bool format1) {
    QDMEMFileHeader h("Vexo", format1 ? "VEXOSAVE" : "Vexo save file", 1, 0);
    h.Init();
    return h;
}

int readByte(QDReadFile& file) { return static_cast<unsigned char>(file.ReadByte()); }

bool readText(QDReadFile& file, std::string& text) {
    const int length = readByte(file);
    if (!file.IsNotError())
        return false;
    text.assign(static_cast<size_t>(length), '\0');
    if (length > 0 && file.ReadBytes(text.data(), length) != length)
        return false;
    return file.IsNotError();
}

bool LoadFileData_Format1(QDReadFile& file, VexoStoredWorksheet& out) {
    if (file.ReadInt() != kMagic1 || file.ReadInt() != kVersion || file.ReadInt() != kMagic2 || !file.IsNotError())
        return false;
    const int rows = file.ReadInt();
    const int zones = file.ReadInt();
    if (!file.IsNotError() || rows < 0 || rows > kMaxRows || zones < 0 || zones > kMaxRows)
        return false;
    for (int z = 0; z < zones; ++z) {
        VexoStoredZone zone;
        zone.checkedStatus = readByte(file);
        zone.mode1 = readByte(file);
        zone.mode2 = readByte(file);
        zone.mode3 = readByte(file);
        out.zones.push_back(zone);
    }
    for (int r = 0; r < rows; ++r) {
        VexoStoredRow row;
        row.separator = readByte(file) == 1;
        out.rows.push_back(row);
    }
    if (!file.IsNotError())
        return false;
    for (VexoStoredRow& row : out.rows)
        if (!row.separator) {
            row.mark = readByte(file);
            if (row.mark > 7)
                row.mark = 0;
        }
    for (VexoStoredRow& row : out.rows)
        if (!row.separator && !readText(file, row.text))
            return false;
    return file.IsNotError();
}

bool LoadFileData_Format0(QDReadFile& file, VexoStoredWorksheet& out) {
    readByte(file);
    readByte(file);
    const int rows = file.ReadInt();
    if (!file.IsNotError() || rows < 0 || rows > kMaxRows)
        return false;
    for (int r = 0; r < rows; ++r) {
        VexoStoredRow row;
        row.separator = readByte(file) == 1;
        out.rows.push_back(row);
    }
    std::string skipped;
    for (const VexoStoredRow& row : out.rows)
        if (!row.separator && !readText(file, skipped))
            return false;
    for (VexoStoredRow& row : out.rows)
        if (!row.separator && !readText(file, row.text))
            return false;
    return file.IsNotError();
}

} // namespace

std::string CutToStoredLength(const std::string& text) {
    if (text.size() <= static_cast<size_t>(kMaxTextBytes))
        return text;
    size_t cut = 0;
    while (cut < text.size()) {
        const size_t step = IsLeadByte(static_cast<unsigned char>(text[cut])) && cut + 1 < text.size() ? 2 : 1;
        if (cut + step > static_cast<size_t>(kMaxTextBytes))
            break;
        cut += step;
    }
    return text.substr(0, cut);
}

void Write(QDWriteFile& file, const VexoStoredWorksheet& sheet) {
    QDMEMFileHeader h = header(true);
    h.Write(file);
    file.WriteInt(kMagic1);
    file.WriteInt(kVersion);
    file.WriteInt(kMagic2);
    file.WriteInt(static_cast<int>(sheet.rows.size()));
    file.WriteInt(static_cast<int>(sheet.zones.size()));
    for (const VexoStoredZone& z : sheet.zones)
        for (int v : {z.checkedStatus, z.mode1, z.mode2, z.mode3})
            file.WriteByte(v);
    for (const VexoStoredRow& r : sheet.rows)
        file.WriteByte(r.separator ? 1 : 0);
    for (const VexoStoredRow& r : sheet.rows)
        if (!r.separator)
            file.WriteByte(r.mark);
    for (const VexoStoredRow& r : sheet.rows) {
        if (r.separator)
            continue;
        const std::string text = CutToStoredLength(r.text);
        file.WriteByte(static_cast<int>(text.size()));
        if (!text.empty())
            file.WriteBytes(text.data(), static_cast<int>(text.size()));
    }
}

bool Read(QDReadFile& file, bool format1, VexoStoredWorksheet& out) {
    out = VexoStoredWorksheet();
    QDMEMFileHeader h = header(format1);
    h.Read(file);
    const bool ok = file.IsNotError() && (format1 ? LoadFileData_Format1(file, out) : LoadFileData_Format0(file, out));
    if (!ok)
        out = VexoStoredWorksheet();
    return ok;
}

} // namespace VexoWorksheetFile
