#include "core/streams/QDDocument.h"

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

QDDocument::QDDocument(QDMainFrame*) {}

QDDocument::~QDDocument() {
    for (int i = 0; i < m_hotLinks.GetSize(); ++i) delete static_cast<QDSequenceableObject*>(m_hotLinks[i]);
}

void QDDocument::Write(QDWriteFile& file) {
    file.WriteInt(DocType() & 0x7FFF);
    file.WriteWord(static_cast<unsigned short>(Version()));
    file.WriteInt(m_hotLinks.GetSize());
    for (int i = 0; i < m_hotLinks.GetSize(); ++i)
        file.WriteObject(static_cast<QDSequenceableObject*>(m_hotLinks[i]));
}

void QDDocument::Read(QDReadFile& file) {
    const unsigned short version = file.ReadWord();
    m_versionRead = version;
    file.SetDocumentVersion(version);
    if (version > static_cast<unsigned short>(Version())) {
        file.SetErrorFlag(QDFile::ErrNewerVersion);
        return;
    }
    const int n = file.ReadInt();
    // Every stored reference takes at least four bytes.
    if (n < 0 || !file.EnoughLeft(4LL * n)) {
        if (file.IsNotError()) file.SetErrorCode(QDFile::ErrMalloc);
        return;
    }
    for (int i = 0; i < n && file.IsNotError(); ++i) {
        QDSequenceableObject* object = file.ReadObject();
        // The list owns its objects: one named twice is kept once.
        bool listed = false;
        for (int at = 0; at < m_hotLinks.GetSize() && !listed; ++at) listed = m_hotLinks[at] == object;
        if (object && !listed) m_hotLinks.Add(object);
    }
}
