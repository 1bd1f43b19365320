// The import of an exported-data file (".xqd") into the calculator's
// storage: one flash file (an interactive document) or one main-memory
// variable, installed and then opened by its application at the next run.
// The document service calls QdImportExportedData for drops, File Open,
// recent files and files handed over at start.
//
// The file is outside input. An item installs only from a complete file
// whose checksum matches; a flash folder or name holding "\" or ".." is
// refused, so an item never lands outside its folder; an existing file or
// variable is replaced only once the new one is known to fit, so a failed
// install keeps the old one.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/storage/ExportedDataFile.h"

class CalculatorExportedData {
public:
    CalculatorExportedData() = default;

    // Reads the file; true when it was read whole and its checksum matched.
    bool Read(const QString& path);
    // Installs the item read; false without one or when it cannot be
    // installed. Storage is touched: run it while the calculator is held.
    bool Install();
    bool InstallFlsData();
    bool InstallMcsData();
    // Hands the installed item to its application for the next run (the
    // calculator held); false when no application shows it.
    bool ResolveAndLaunchApp();
    // The confirmation of an item without an application; shown with the
    // calculator free.
    void ShowInstalledMessage() const;
    QString GetDataType() const;
    // The installed variable holds a document of that application and kind.
    bool IsHeaderType(const char* application, const char* kind) const;
    static int MapMCSTypeToApplication(unsigned char type, bool isSpreadsheet);
    static QString MapMCSTypeToString(unsigned char type);

    uint32_t Kind() const { return item.kind; }
    QByteArray Folder() const { return QByteArray(item.folder.data(), static_cast<int>(item.folder.size())); }
    QByteArray Name() const { return QByteArray(item.name.data(), static_cast<int>(item.name.size())); }
    int Application() const { return application; }

private:
    ExportedDataItem item;
    int application = 0;
};

// Reads and installs the file; true when an item was installed.
// *applicationChosen then tells whether the item's application starts at
// the next run; otherwise the user was told where the item went.
bool QdImportExportedData(const QString& path, bool* applicationChosen);
