// Automatic names of new objects: points A, B, C..., vectors r, s, t...,
// measurements 1, 2, 3... Each generator hands out the next name of its
// kind and takes back only its most recent one, so that deleting the
// newest object makes its name free again. The document keeps one
// GeometryNameGenerator with a sub-generator per kind of name and stores it
// with the drawing.
#pragma once

#include "apps/geometry-engine/ConstraintEngine.h"
#include "core/QDString.h"

class QDReadFile;
class QDWriteFile;

class NameGenerator {
public:
    // The kind code each record starts with.
    enum Kind : int { kSimple = 1, kAlphabet = 2, kGeometry = 3, kMeasurement = 4 };

    NameGenerator() = default;
    NameGenerator(const NameGenerator&) = delete;
    NameGenerator& operator=(const NameGenerator&) = delete;
    virtual ~NameGenerator() = default;

    virtual QDString NewName() = 0;
    virtual void ReleaseName(const QDString& name) = 0;
    virtual void Reset() = 0;
    virtual void Write(QDWriteFile& file) = 0;
    virtual void Read(QDReadFile& file) = 0;

    // Reads a kind code and the generator's record. An unknown code puts the
    // stream in error and gives null, so a damaged record never leaves a
    // slot that a later call would follow.
    static NameGenerator* CreateFromFile(QDReadFile& file);
};

// prefix followed by counter in decimal: L0, L1, ...
class SimpleNameGenerator : public NameGenerator {
public:
    SimpleNameGenerator() = default;
    SimpleNameGenerator(const char* prefix, int counter) : prefix(prefix), counter(counter) {}

    QDString NewName() override;
    void ReleaseName(const QDString& name) override;
    void Reset() override { counter = 0; }
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    QDString prefix;
    int counter = 0;
};

// 1, 2, 3, ...: no prefix, never below 1.
class MeasurementNameGenerator : public SimpleNameGenerator {
public:
    MeasurementNameGenerator() : SimpleNameGenerator("", 1) {}

    void ReleaseName(const QDString& name) override;
    void Reset() override { counter = 1; }
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
};

// Letters from first_letter: with 'A' and 26, A ... Z, AA ... YZ, AAA, ...
class AlphabetNameGenerator : public NameGenerator {
public:
    AlphabetNameGenerator(char first_letter = 'A', int letter_count = 26)
        : first_letter(first_letter), letter_count(letter_count) {}

    QDString Name(int index) const;
    QDString NewName() override { return Name(next_index++); }
    void ReleaseName(const QDString& name) override;
    void Reset() override { next_index = 0; }
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    char first_letter;
    int letter_count;
    int next_index = 0;
};

// The engine hands it the names of objects removed for good.
class GeometryNameGenerator : public NameGenerator, public GeometryNameListener {
public:
    enum NameType : int {
        kUntyped = 0,
        kVectorName = 1,
        kPointName = 2,
        kLName = 3,
        kCName = 4,
        kUName = 5,
        kXName = 6,
        kYName = 7,
        kMeasurementName = 8,
    };
    static constexpr int kSubGenerators = 9;

    GeometryNameGenerator();
    ~GeometryNameGenerator() override;

    QDString NewName() override { return NewName(kUntyped); }
    QDString NewName(NameType type);
    // Offered to every kind that takes names back; each takes only its own.
    void ReleaseName(const QDString& name) override;
    void ReleaseName(NameType type, const QDString& name);
    void Reset() override;
    void Write(QDWriteFile& file) override;
    // Reads nothing on a stream in error. A damaged record keeps the
    // generators read so far and fresh ones for the rest.
    void Read(QDReadFile& file) override;
    void DeleteSubGenerators();

    NameGenerator* SubGenerator(int type) const;

private:
    // The generator of a type; anything unknown goes to the untyped one.
    NameGenerator* For(int type) const;
    void MakeFresh(int from);

    NameGenerator* sub[kSubGenerators] = {};
};
