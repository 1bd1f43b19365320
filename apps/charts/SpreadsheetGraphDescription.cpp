/*
 * Keeps a chart description's contents, moves them to and from a document stream, and shares one
 * description among several holders by counting. Write and Read go through the same fields in the
 * same order, so a change to one needs the matching change in the other. Read takes the corners
 * and the orientation first, because they give the series count that the later regression and
 * column indices are checked against. The handle's functions at the end all change the count
 * through Hold and Release, except OwnContents, which lowers it directly.
 */
#include "apps/charts/SpreadsheetGraphDescription.h"

#include <cstdlib>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "numbers/format/ObcdOperators.h"

namespace {

// From this object version on, a record ends with the two bin doubles; reading an older one leaves
// binStart and binWidth as they were.
constexpr int kBinsVersion = 3;
// Kinds 1 to 12 are fits; 13 is a graph function's curve, which a picture
// plot's graph keeps among its regressions and stores with them. No chart
// makes a curve of it, but a sheet holding one must still read.
constexpr int kRegressionKinds = 13;

// A real from an integer.
SCReal Whole(int n) { return SCReal(cast_to_OBCD(n)); }

// The corner words of a range; a stream in error writes nothing more.
void WriteCorners(QDWriteFile& file, const QDCellRange& r) {
    // ReadCorners expects this order. The cast keeps the low 16 bits, so a part of -3 is stored as
    // 0xFFFD and comes back as -3 through the cast to short.
    for (int word : {r.row0, r.col0, r.row1, r.col1}) {
        if (!file.IsNotError()) return;
        file.WriteWord(static_cast<unsigned short>(word));
    }
}

// False for a corner outside the sheet (a negative part is absolute).
bool ReadCorners(QDReadFile& file, QDCellRange& r) {
    int words[4];
    for (int& w : words) w = static_cast<short>(file.ReadWord());
    // A stream error counts as inside, so that Read stops on the stream's own error and does not
    // replace it with a data error.
    if (file.ErrorFlag()) return true;
    r.row0 = words[0];
    r.col0 = words[1];
    r.row1 = words[2];
    r.col1 = words[3];
    // Corners stored the other way round (a chart of a block marked up or
    // to the left) name the same block.
    r.RelativeNormalizeNoHeaderExpand();
    return std::abs(r.row0) <= QDSpreadSheetDocument::kMaxRows && std::abs(r.row1) <= QDSpreadSheetDocument::kMaxRows &&
           std::abs(r.col0) <= QDSpreadSheetDocument::kMaxCols && std::abs(r.col1) <= QDSpreadSheetDocument::kMaxCols;
}

// Stored little-endian, as the record's raw fields are.
void WriteRaw(QDWriteFile& file, unsigned value, int bytes) {
    unsigned char b[4];
    // Lowest byte first: 0x0102 in two bytes goes out as 02 01. The buffer limits bytes to 4.
    for (int i = 0; i < bytes; ++i) b[i] = static_cast<unsigned char>(value >> (8 * i));
    file.WriteBytes(b, bytes);
}

unsigned ReadRaw(QDReadFile& file, int bytes) {
    unsigned char b[4] = {};
    file.ReadBytes(b, bytes);
    unsigned v = 0;
    // Runs from the last byte down to undo WriteRaw: 02 01 gives 0x01, then 0x0102.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[i];
    return v;
}

void Refuse(QDReadFile& file) { file.SetErrorCode(QDFile::ErrDataError); }

} // namespace

void RegressionDescription::Write(QDWriteFile& file) const {
    // Read's size check counts 8 bytes for an entry, so a new stored field must raise that figure
    // too.
    WriteRaw(file, static_cast<unsigned>(type), 4);
    file.WriteInt(series);
}

void RegressionDescription::Read(QDReadFile& file) {
    type = static_cast<int>(ReadRaw(file, 4));
    series = file.ReadInt();
    color = kReadColor;
}

// ---- the description ----------------------------------------------------------------------

SpreadsheetGraphDescription::SpreadsheetGraphDescription(const SpreadsheetGraphLocation& l)
    : xMax(Whole(10)), yMax(Whole(10)), location(l) {}

// refCount stays 0 in the copy, since it counts the holders of one object and is not part of its
// contents.
SpreadsheetGraphDescription::SpreadsheetGraphDescription(const SpreadsheetGraphDescription& other) {
    CopyContents(other);
}

SpreadsheetGraphDescription& SpreadsheetGraphDescription::operator=(const SpreadsheetGraphDescription& other) {
    if (this != &other) CopyContents(other);
    return *this;
}

SpreadsheetGraphDescription::~SpreadsheetGraphDescription() { location.selection.SetDocument(nullptr); }

void SpreadsheetGraphDescription::CopyContents(const SpreadsheetGraphDescription& o) {
    xMin = o.xMin;
    xMax = o.xMax;
    yMin = o.yMin;
    yMax = o.yMax;
    nRegressions = o.nRegressions;
    location.CopyContents(o.location);
    regressions = o.regressions;
    graphType = o.graphType;
    graphStyle = o.graphStyle;
    flags = o.flags;
    nSubgraphCols = o.nSubgraphCols;
    subgraphCols = o.subgraphCols;
    binStart = o.binStart;
    binWidth = o.binWidth;
}

void SpreadsheetGraphDescription::SetNRegressions(int n) {
    nRegressions = n > 0 ? n : 0;
    // Every entry is reset, so set the count first and the entries after it. The count and the
    // vector's size must stay equal, because the index checks use the count while Write loops over
    // the vector.
    regressions.assign(static_cast<size_t>(nRegressions), RegressionDescription());
}

void SpreadsheetGraphDescription::SetRegression(int i, const RegressionDescription& r) {
    if (i >= 0 && i < nRegressions) regressions[i] = r;
}

void SpreadsheetGraphDescription::GetRegression(int i, RegressionDescription& r) const {
    if (i >= 0 && i < nRegressions) r = regressions[i];
}

void SpreadsheetGraphDescription::SetNSubgraphCols(int n) {
    nSubgraphCols = n > 0 ? n : 0;
    subgraphCols.assign(static_cast<size_t>(nSubgraphCols), 0);
}

void SpreadsheetGraphDescription::SetSubgraphCol(int i, int col) {
    if (i >= 0 && i < nSubgraphCols) subgraphCols[i] = col;
}

int SpreadsheetGraphDescription::GetSubgraphCol(int i) const {
    // An index out of range gives 0, which is also a valid column.
    return i >= 0 && i < nSubgraphCols ? subgraphCols[i] : 0;
}

int SpreadsheetGraphDescription::NCols() const {
    // For a data range of Height 3 and Width 5 this is 3 when the series run along rows, otherwise
    // 5.
    return location.seriesInRows ? location.dataRange.Height() : location.dataRange.Width();
}

void SpreadsheetGraphDescription::Write(QDWriteFile& file) const {
    if (!file.IsNotError()) return;
    WriteCorners(file, location.selection.range);
    WriteCorners(file, location.dataRange);
    file.WriteWord(static_cast<unsigned short>(location.seriesInRows));
    file.WriteWord(static_cast<unsigned short>(location.captionRow));
    file.WriteWord(static_cast<unsigned short>(location.captionCol));
    for (const SCReal* v : {&xMin, &xMax, &yMin, &yMax}) file.WriteDouble(v->Value());
    file.WriteInt(graphType);
    file.WriteInt(graphStyle);
    WriteRaw(file, flags, 2);
    file.WriteInt(nRegressions);
    for (const RegressionDescription& r : regressions) r.Write(file);
    file.WriteInt(nSubgraphCols);
    for (int col : subgraphCols) file.WriteInt(col);
    file.WriteDouble(binStart.Value());
    file.WriteDouble(binWidth.Value());
}

void SpreadsheetGraphDescription::Read(QDReadFile& file) {
    // A failure further down leaves the fields read so far in place, so the caller has to check
    // the stream's error before using the description.
    if (file.ErrorFlag()) return;
    // The reading sheet attaches itself once the record was read whole.
    location.selection.SetDocument(nullptr);
    QDCellRange corners;
    bool inside = ReadCorners(file, corners);
    location.selection.range = corners;
    location.selection.range.separateCount = location.selection.range.separateKind = 0;
    // The call stands left of && so that the second range is read even when the first lies
    // outside, which keeps the following words in step.
    inside = ReadCorners(file, location.dataRange) && inside;
    location.seriesInRows = static_cast<short>(file.ReadWord());
    location.captionRow = static_cast<short>(file.ReadWord());
    location.captionCol = static_cast<short>(file.ReadWord());
    if (file.ErrorFlag()) return;
    if (!inside) return Refuse(file);
    for (SCReal* v : {&xMin, &xMax, &yMin, &yMax}) *v = SCReal(file.ReadDouble());
    graphType = file.ReadInt();
    graphStyle = file.ReadInt();
    flags = static_cast<unsigned short>(ReadRaw(file, 2));
    // Valid only now that dataRange and seriesInRows are both read.
    const int series = NCols();

    // The count is checked before anything is allocated for it. The product is taken in 64 bits:
    // 300000000 entries would need 2400000000 bytes, more than a 32-bit int holds.
    const int n = file.ReadInt();
    if (file.ErrorFlag()) return;
    // Counts are held against the bytes the stream still has.
    if (n < 0 || !file.EnoughLeft(8LL * n)) return Refuse(file);
    SetNRegressions(n);
    for (RegressionDescription& r : regressions) {
        r.Read(file);
        if (file.ErrorFlag()) return;
        if (r.type < 1 || r.type > kRegressionKinds || r.series < 0 || r.series >= series) return Refuse(file);
    }
    const int m = file.ReadInt();
    if (file.ErrorFlag()) return;
    if (m < 0 || !file.EnoughLeft(4LL * m)) return Refuse(file);
    SetNSubgraphCols(m);
    for (int& col : subgraphCols) {
        col = file.ReadInt();
        if (file.ErrorFlag()) return;
        if (col < 0 || col >= series) return Refuse(file);
    }
    if (file.GetObjectVersion() >= kBinsVersion) {
        binStart = SCReal(file.ReadDouble());
        binWidth = SCReal(file.ReadDouble());
    }
}

// ---- the handle -------------------------------------------------------------------------

void PSpreadsheetGraphDescription::Hold(SpreadsheetGraphDescription* d) {
    if (d) ++d->refCount;
}

void PSpreadsheetGraphDescription::Release(SpreadsheetGraphDescription* d) {
    if (!d) return;
    // A count of 1 is the last holder; a description nobody ever held, with count 0, is deleted as
    // well.
    if (d->refCount < 2) delete d;
    else --d->refCount;
}

PSpreadsheetGraphDescription::PSpreadsheetGraphDescription(SpreadsheetGraphDescription* d) : object(d) { Hold(d); }

PSpreadsheetGraphDescription::PSpreadsheetGraphDescription(const PSpreadsheetGraphDescription& other)
    : object(other.object) {
    Hold(object);
}

PSpreadsheetGraphDescription& PSpreadsheetGraphDescription::operator=(const PSpreadsheetGraphDescription& other) {
    SetObject(other.object);
    return *this;
}

PSpreadsheetGraphDescription::~PSpreadsheetGraphDescription() { DestroyObject(); }

void PSpreadsheetGraphDescription::SetObject(SpreadsheetGraphDescription* d) {
    if (d == object) return;
    // The new description is held before the old one is released, so it keeps a count of its own
    // throughout.
    Hold(d);
    DestroyObject();
    object = d;
}

void PSpreadsheetGraphDescription::DestroyObject() {
    SpreadsheetGraphDescription* d = object;
    // Cleared before the release, so the handle never points at a deleted description and a second
    // call does nothing.
    object = nullptr;
    Release(d);
}

void PSpreadsheetGraphDescription::OwnContents() {
    if (!object || object->refCount <= 1) return;
    auto* copy = new SpreadsheetGraphDescription(*object);
    // The count is at least 2 here, so the old description survives with its other holders: a
    // count of 3 drops to 2, and the copy starts at 1.
    --object->refCount;
    object = copy;
    Hold(copy);
}
