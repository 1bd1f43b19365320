// An object that typed streams can store. Write begins with the object's
// type code; Read starts after it, because the reader's factory consumes
// the code to choose the class.
#pragma once

class QDReadFile;
class QDWriteFile;

class QDSequenceableObject {
public:
    virtual void Write(QDWriteFile& file) = 0;
    virtual void Read(QDReadFile& file) = 0;
    virtual ~QDSequenceableObject() = default;
};
