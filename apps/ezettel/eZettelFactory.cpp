/*
 * Turns a type code from a worksheet stream into a new, empty object of the matching class.
 * Several codes share a class, and the constructor arguments then tell the variants apart.
 */
#include "apps/ezettel/eZettelFactory.h"

#include "apps/ezettel/EZettelDocument.h"
#include "apps/ezettel/EZettelStripHooks.h"
#include "apps/ezettel/MCSDataDocument.h"
#include "apps/main/LinkableMathWindow.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"

QDSequenceableObject* eZettelFactory::StaticCreateObjectOfType(int type) {
    switch (type) {
    case EZettelDocument::kType:
        return new EZettelDocument;
    case 202:
    case 212:
        return new MCSSysDocument;
    case 203:
    case 223:
        return new RUNCASDocument;
    case 206:
    case 503:
        // With the hook unfilled these codes answer null, just as an unknown type does.
        return ezettelStripHooks().NewObject ? ezettelStripHooks().NewObject(type) : nullptr;
    case 224:
    case 225:
        // Older worksheets kept notes as program text.
        return new MCSNotesDocument(MCSNotesDocument::kOldNotesType, MCSNotesDocument::kModuleType);
    case 228:
        // Code 228 becomes a wrapper of type 229 that is given a 1 x 1 sheet at once; 229 itself
        // gets no inner document here.
        return new MCSWrapperDocument(78, 229, new QDSpreadSheetDocument(1, 1));
    case 229:
    case 235:
    case 239:
    case 244:
        return new MCSWrapperDocument(78, type);
    case 230:
    case 231:
        return new MCSRefAndSysDocument(78, type, false);
    case 232:
        return new MCSRefDocument(77, 232);
    case 236:
        return new MCSRefAndSysDocument(9, 236, true);
    case 237:
        return new MCSNotesDocument;
    case 240:
        return new MCSHelpTextDocument;
    case QDHotLinkMathClient::kType:
        return new QDHotLinkMathClient;
    case LinkableMathString::kType:
        return new LinkableMathString;
    // Callers must expect null, since the code comes from the stream.
    default:
        return nullptr;
    }
}
