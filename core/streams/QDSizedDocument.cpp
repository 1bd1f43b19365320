/*
 * Writes the type code and an uncompressed length, then the document and its raw data in the
 * caller's compression mode.
 */
#include "core/streams/QDSizedDocument.h"

#include "core/streams/QDObjectFactory.h"
#include "core/streams/QDWriteFile.h"

void QDSizedDocument::Write(QDWriteFile& file) {
    file.WriteInt(QDObjectFactory::kSizedDocumentType);
    // CreateObject turns compression off around the same field, so both sides must change
    // together.
    const COMPRESSION_Type previous = file.SetCompress(COMPRESSION_NONE);
    file.WriteInt(length);
    file.SetCompress(previous);
    const int start = file.BytesGiven();
    QDDocument::Write(file);
    WriteRawData(file);
    // Counted from after the inner type code.
    length = file.BytesGiven() - start - 4;
}
