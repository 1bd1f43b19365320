// The geometry data table's columns: values sampled over an animation (a
// measurement's, or the x and y of a vector), each with its title, and the
// document that holds them in display order and keeps them in its record.
#pragma once

#include <cstdint>

#include "core/streams/QDDocument.h"
#include "toolkit/widgets/QDList.h"

class DataSet;
class QDClipboard;

// One column; owns its data set.
struct GeomTable {
    explicit GeomTable(DataSet* values, uint8_t flags = 0) : data(values), flags(flags) {}
    ~GeomTable();
    GeomTable(const GeomTable&) = delete;
    GeomTable& operator=(const GeomTable&) = delete;

    bool selected() const { return (flags & 1) != 0; }
    void set_selected(bool on) { flags = static_cast<uint8_t>(on ? flags | 1 : flags & ~1); }

    DataSet* data;
    uint8_t flags;
};

// Columns in order; the list does not own them (DeleteTables does away
// with them).
class GeomTableList : public QDList {
public:
    GeomTable* At(int i) const { return static_cast<GeomTable*>((*this)[i]); }
    // The longest column's value count; 0 without columns.
    int MaxTableLength() const;
    void DeleteTables();
};

class GeomTableDocument : public QDDocument {
public:
    static constexpr int kDocType = 219;

    explicit GeomTableDocument(QDMainFrame* frame = nullptr) : QDDocument(frame) {}
    ~GeomTableDocument() override;

    int DocType() override { return kDocType; }
    // Version 2 keeps the columns after the common header; a version 1
    // record holds the header alone and reads as no columns.
    int Version() override { return 2; }
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    void Clear() { tables.DeleteTables(); }
    void SelectAll();
    void DeleteSelected();
    // The selected columns first, then the others, each group in its order.
    void MoveSelectedToFront();
    // Copies of the selected columns (unselected) appended to list.
    void CopySelected(GeomTableList& list);
    // The clipboard's columns appended, unselected; nothing unless it offers
    // columns.
    void Paste(QDClipboard* clipboard);

    GeomTableList tables;
};
