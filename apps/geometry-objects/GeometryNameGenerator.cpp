/*
 * Hands out names from counters, takes back the latest one and stores the counters with the
 * drawing. GeometryNameGenerator passes each request to the sub-generator in the slot of its name
 * type. Records of the sub-generators start with a kind code, which CreateSubGenerator reads to
 * choose the class before that class's Read takes the rest; each Read must therefore follow the
 * field order of its Write. After a short or damaged record, fresh generators fill the remaining
 * slots.
 */
#include "apps/geometry-objects/GeometryNameGenerator.h"

#include <cstdlib>

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

// Stored alphabets hold 6 or 26 letters; fewer than two would never end a
// name, and more than there are byte values make no letters.
bool SaneAlphabet(int count) { return count >= 2 && count <= 255; }

// A sub-generator of a geometry generator: only the three stored kinds.
NameGenerator* CreateSubGenerator(QDReadFile& file) {
    // A geometry generator is refused here, so a record cannot nest one inside another without
    // end.
    const int kind = file.ReadInt();
    if (!file.IsNotError()) return nullptr;
    NameGenerator* g = nullptr;
    switch (kind) {
    case NameGenerator::kSimple: g = new SimpleNameGenerator; break;
    case NameGenerator::kAlphabet: g = new AlphabetNameGenerator; break;
    case NameGenerator::kMeasurement: g = new MeasurementNameGenerator; break;
    default: file.SetErrorCode(QDFile::ErrDataError); return nullptr;
    }
    // The generator is returned even if its Read failed. The caller's next call then finds the
    // stream in error and gives null, which ends the loop.
    g->Read(file);
    return g;
}

} // namespace

NameGenerator* NameGenerator::CreateFromFile(QDReadFile& file) {
    const int kind = file.ReadInt();
    if (!file.IsNotError()) return nullptr;
    NameGenerator* g = nullptr;
    switch (kind) {
    case kSimple: g = new SimpleNameGenerator; break;
    case kAlphabet: g = new AlphabetNameGenerator; break;
    case kGeometry: g = new GeometryNameGenerator; break;
    case kMeasurement: g = new MeasurementNameGenerator; break;
    default: file.SetErrorCode(QDFile::ErrDataError); return nullptr;
    }
    g->Read(file);
    return g;
}

// ---- simple names

QDString SimpleNameGenerator::NewName() {
    QDString number;
    number.Format("%d", counter++);
    return prefix + number;
}

// With prefix L and counter 3 the latest name is L2: releasing it gives k = 2 and sets the counter
// back to 2, so L2 comes next. Releasing L0 then changes nothing, because a gap lower down is not
// reused.
void SimpleNameGenerator::ReleaseName(const QDString& name) {
    const int n = prefix.ByteLength();
    if (name.ByteLength() <= n || name.LeftUsingByteOffset(n) != prefix) return;
    const char* rest = name.Text() + n;
    char* end = nullptr;
    const long k = std::strtol(rest, &end, 10);
    // Text without digits after the prefix, or with something behind them as in L2a, is not a name
    // of this generator.
    if (end == rest || *end != 0) return;
    if (counter == k + 1) counter = static_cast<int>(k);
}

void SimpleNameGenerator::Write(QDWriteFile& file) {
    file.WriteInt(kSimple);
    prefix.Write(file);
    file.WriteInt(counter);
}

void SimpleNameGenerator::Read(QDReadFile& file) {
    prefix.Read(file);
    counter = file.ReadInt();
}

void MeasurementNameGenerator::ReleaseName(const QDString& name) {
    SimpleNameGenerator::ReleaseName(name);
    // Releasing "0" while the counter is 1 would bring it to 0; this puts it back to 1.
    if (counter <= 0) counter = 1;
}

// The prefix is not stored, so this record is shorter than a simple one and needs its own kind
// code and Read.
void MeasurementNameGenerator::Write(QDWriteFile& file) {
    file.WriteInt(kMeasurement);
    file.WriteInt(counter);
}

void MeasurementNameGenerator::Read(QDReadFile& file) { counter = file.ReadInt(); }

// ---- letters

QDString AlphabetNameGenerator::Name(int index) const {
    if (index < 0 || !SaneAlphabet(letter_count)) return QDString();
    const int n = letter_count;
    if (index < n) {
        const char letter[2] = {static_cast<char>(first_letter + index), 0};
        return QDString(letter);
    }
    // With 26 letters, index 26 has q = 1, r = 0 and gives Name(0) + Name(0) = AA; 675 gives
    // Name(24) + Name(25) = YZ; 676 has q = 26 and gives Name(26) + Name(0) = AAA. The recursion
    // ends because with two or more letters q is smaller than index.
    const int q = index / n;
    const int r = index % n;
    return Name(q < n ? q - 1 : q) + Name(r);
}

void AlphabetNameGenerator::ReleaseName(const QDString& name) {
    // The latest name is worked out again from the index, not remembered, so names released in
    // reverse order free one after another: AA, then Z, then Y.
    if (next_index > 0 && name == Name(next_index - 1)) --next_index;
}

void AlphabetNameGenerator::Write(QDWriteFile& file) {
    file.WriteInt(kAlphabet);
    file.WriteInt(next_index);
    file.WriteByte(first_letter);
    file.WriteInt(letter_count);
}

void AlphabetNameGenerator::Read(QDReadFile& file) {
    const int index = file.ReadInt();
    const char letter = static_cast<char>(file.ReadByte());
    const int count = file.ReadInt();
    if (!file.IsNotError()) return;
    if (!SaneAlphabet(count) || index < 0) {
        file.SetErrorCode(QDFile::ErrDataError);
        return;
    }
    // The fields are set only after the whole record has been read and checked, so a failed read
    // leaves the generator as it was.
    next_index = index;
    first_letter = letter;
    letter_count = count;
}

// ---- the document's generator

GeometryNameGenerator::GeometryNameGenerator() { MakeFresh(0); }

GeometryNameGenerator::~GeometryNameGenerator() { DeleteSubGenerators(); }

// Fills the slots from the given one to the last, deleting what they held. Slots start as null,
// which delete accepts, and from equal to kSubGenerators changes nothing.
void GeometryNameGenerator::MakeFresh(int from) {
    for (int i = from; i < kSubGenerators; ++i) {
        delete sub[i];
        switch (i) {
        case kUntyped: sub[i] = new SimpleNameGenerator("v", 0); break;
        case kVectorName: sub[i] = new AlphabetNameGenerator('r', 6); break;
        case kPointName: sub[i] = new AlphabetNameGenerator('A', 26); break;
        case kLName: sub[i] = new SimpleNameGenerator("L", 0); break;
        case kCName: sub[i] = new SimpleNameGenerator("C", 0); break;
        case kUName: sub[i] = new SimpleNameGenerator("u", 0); break;
        case kXName: sub[i] = new SimpleNameGenerator("x", 0); break;
        case kYName: sub[i] = new SimpleNameGenerator("y", 0); break;
        default: sub[i] = new MeasurementNameGenerator; break;
        }
    }
}

void GeometryNameGenerator::DeleteSubGenerators() {
    for (NameGenerator*& g : sub) {
        delete g;
        g = nullptr;
    }
}

NameGenerator* GeometryNameGenerator::SubGenerator(int type) const {
    return type >= 0 && type < kSubGenerators ? sub[type] : nullptr;
}

NameGenerator* GeometryNameGenerator::For(int type) const {
    NameGenerator* g = SubGenerator(type);
    // The untyped slot is itself null after DeleteSubGenerators, which is why the callers still
    // test the result.
    return g ? g : sub[kUntyped];
}

QDString GeometryNameGenerator::NewName(NameType type) {
    NameGenerator* g = For(type);
    return g ? g->NewName() : QDString();
}

void GeometryNameGenerator::ReleaseName(NameType type, const QDString& name) {
    // The x and y names are never taken back: they go to the untyped
    // generator, whose prefix they do not carry.
    NameGenerator* g = type == kXName || type == kYName ? sub[kUntyped] : For(type);
    if (g) g->ReleaseName(name);
}

void GeometryNameGenerator::ReleaseName(const QDString& name) {
    // Fresh generators do not confuse their names: v is a vector letter, while v0 belongs to the
    // untyped generator, which wants digits after its prefix.
    for (int type : {kUntyped, kVectorName, kPointName, kLName, kCName, kUName, kMeasurementName})
        if (sub[type]) sub[type]->ReleaseName(name);
}

void GeometryNameGenerator::Reset() {
    // The x and y generators are left out, so their numbers run on through a reset.
    for (int type : {kUntyped, kVectorName, kPointName, kLName, kCName, kUName, kMeasurementName})
        if (sub[type]) sub[type]->Reset();
}

void GeometryNameGenerator::Write(QDWriteFile& file) {
    file.WriteInt(kGeometry);
    // Slots are written in index order with no count, so Read relies on that order, and every slot
    // has to be filled.
    for (NameGenerator* g : sub) g->Write(file);
}

void GeometryNameGenerator::Read(QDReadFile& file) {
    if (!file.IsNotError()) return;
    file.ReadInt();
    DeleteSubGenerators();
    // Records below version 3 hold eight generators, and slot 8 is then made fresh. If a newer
    // record breaks at slot 5, i stays 5 and slots 5 to 8 are made fresh.
    const int stored = file.GetObjectVersion() < 3 ? kSubGenerators - 1 : kSubGenerators;
    int i = 0;
    for (; i < stored; ++i) {
        sub[i] = CreateSubGenerator(file);
        if (!sub[i]) break;
    }
    // Old records end before the measurement names; a damaged one wherever
    // it broke off.
    MakeFresh(i);
}
