// A worksheet stores its main-memory folder "eZet" whole: the folder record
// holds the folder's name and one record per variable (name, data type,
// size and the data in device byte order), and reading it replaces the
// folder's variables with the stored ones.
#pragma once

#include <cstdint>

#include "core/QDString.h"

class QDReadFile;
class QDWriteFile;

// The byte order of stored data: 0 converts to device order (for writing),
// 1 back to host order (after reading).
enum UtlConvertFormat : int { UtlToDevice = 0, UtlToHost = 1 };

// The variable's data converted in place; an error number (48 for a
// missing or empty name).
int UtlConvertVariable(char const* folder, char const* name, UtlConvertFormat format);
// The same on a block of data of that type.
void UtlConvert(unsigned char* data, unsigned char dataType, unsigned int size, UtlConvertFormat format);

class MCSVariable {
public:
    static constexpr int kNameBytes = 8;

    // Both names are cut to 8 bytes.
    MCSVariable(char const* folder, char const* name, unsigned char dataType);

    // The variable's data address and size; an error number (48 for an
    // empty name), and null and size 0 when it is missing.
    int Recall(unsigned char** data);
    int UtlConvert(UtlConvertFormat format);
    void Write(QDWriteFile& file, int withFolder);
    void Read(QDReadFile& file, int withFolder);

    QDString folder;
    QDString name;
    unsigned char dataType;
    uint32_t size = 0;
};

class MCSFolder {
public:
    explicit MCSFolder(char const* name) : name(name ? name : "") {}

    void Write(QDWriteFile& file);
    // Empties (or creates) the folder named in the record, then reads its
    // variables; an error stays on the stream. A folder built with a name
    // refuses a record of another folder.
    void Read(QDReadFile& file);
    // Empties the folder, creating it when missing; an error number.
    int ClearAll();

    QDString name;
};

void Write_eZetFolder(QDWriteFile& file);
void Read_eZetFolder(QDReadFile& file);
int Clear_eZetFolder();
