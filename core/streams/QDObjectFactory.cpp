/*
 * Turns the type code at the front of a stored object into a new, empty object for the reader to
 * fill. CreateObject reads the code, unwraps a sized envelope and detects little-endian streams;
 * CreateObjectOfType picks the class, with null meaning the type is not known here. The compound
 * factory passes that question through its two slots, which may hold nested tree nodes, and
 * deletes what they hold.
 */
#include "core/streams/QDObjectFactory.h"

#include "core/streams/QDFileSystem.h"
#include "core/streams/QDLengthDocument.h"
#include "core/streams/QDReadFile.h"

QDSequenceableObject* QDObjectFactory::CreateObject(QDReadFile& file) {
    int type = file.ReadInt();
    bool envelope = false;
    int length = 0;
    if (type == kSizedDocumentType) {
        envelope = true;
        // The length is always stored uncompressed.
        COMPRESSION_Type remembered = COMPRESSION_NONE;
        QDCompression* compressor = file.GetCompressor();
        if (compressor && file.IsNotError()) {
            remembered = compressor->GetCompress();
            file.SetCompress(COMPRESSION_NONE);
            if (remembered == COMPRESSION_UNSUPPORTED) remembered = COMPRESSION_NONE;
        }
        length = file.ReadInt();
        // The mode goes back before the inner type code is read, in step with
        // QDSizedDocument::Write, which restores it right after the length.
        file.SetCompress(remembered);
        type = file.ReadInt();
    }
    QDSequenceableObject* object = CreateObjectOfType(type);
    if (object) return object;
    // A small code stored little-endian reads as a large one: 5 arrives as 0x05000000. The
    // unsigned cast lets values with the top bit set qualify too.
    if (static_cast<unsigned>(type) > 65535 && !QDFile::ReadByteSwappingDisabled()) {
        // A stream written in little-endian order: the rest is read unswapped.
        int swapped = type;
        QDFile::ByteSwap(swapped);
        object = CreateObjectOfType(swapped);
        if (object) {
            // ReadReference compares this flag before and after the call; on a change it swaps the
            // object number it had already read.
            QDFile::DisableReadByteSwapping(true);
            return object;
        }
    }
    // The envelope gives the length even of an unknown type, so the object becomes a
    // QDLengthDocument instead of a failed read.
    if (envelope && file.IsNotError()) return new QDLengthDocument(type, length);
    return nullptr;
}

QDSequenceableObject* QDObjectFactory::CreateObjectOfType(int) { return nullptr; }
bool QDObjectFactory::HaveFactory(int factoryType) { return Type() == factoryType; }
int QDObjectFactory::Type() { return 0; }

CompoundObjectFactory::~CompoundObjectFactory() {
    delete m_first;
    delete m_second;
}

QDSequenceableObject* CompoundObjectFactory::CreateObjectOfType(int type) {
    QDSequenceableObject* object = m_first ? m_first->CreateObjectOfType(type) : nullptr;
    if (!object && m_second) object = m_second->CreateObjectOfType(type);
    return object;
}

bool CompoundObjectFactory::HaveFactory(int factoryType) {
    // Type 0 is what a factory reports unless it overrides Type. Matching it would make AddFactory
    // delete unrelated factories.
    if (factoryType == 0) return false;
    return (m_first && m_first->HaveFactory(factoryType)) || (m_second && m_second->HaveFactory(factoryType));
}

void CompoundObjectFactory::AddFactory(QDObjectFactory* factory) {
    if (!factory) return;
    if (HaveFactory(factory->Type())) RemoveFactory(factory->Type());
    if (!m_first) {
        m_first = factory;
    } else if (!m_second) {
        m_second = factory;
    } else {
        // With A and B in the slots, adding C leaves C first and a node holding B, then A, second.
        QDObjectFactory* node = new TreeObjectFactory(m_second, m_first);
        m_first = factory;
        m_second = node;
    }
}

namespace {

CompoundObjectFactory* FactoryTreeNode(QDObjectFactory* f) {
    return f && f->Type() == TreeObjectFactory::kType ? dynamic_cast<CompoundObjectFactory*>(f) : nullptr;
}

} // namespace

void CompoundObjectFactory::RemoveFactory(int factoryType) {
    // The second slot is pruned first, because dropping the first moves the second up without
    // another look.
    if (m_second) {
        if (!m_first) {
            m_first = m_second;
            m_second = nullptr;
        } else if (m_second->Type() == factoryType) {
            delete m_second;
            m_second = nullptr;
        } else if (CompoundObjectFactory* node = FactoryTreeNode(m_second)) {
            node->RemoveFactory(factoryType);
            // A remaining second child is moved up by the call above, so a null first slot means
            // the node is empty.
            if (!node->GetFirst()) {
                delete m_second;
                m_second = nullptr;
            }
        }
    }
    if (m_first) {
        bool drop = m_first->Type() == factoryType;
        if (!drop) {
            if (CompoundObjectFactory* node = FactoryTreeNode(m_first)) {
                node->RemoveFactory(factoryType);
                drop = !node->GetFirst();
            }
        }
        if (drop) {
            delete m_first;
            m_first = m_second;
            m_second = nullptr;
        }
    }
}
