/*
 * Offers copied worksheet rows in whichever form a paste asks for, taking each from the one
 * document it holds. The number of rows decides between single and multi-line math input, and
 * requests it does not know go to QDClipboard.
 */
#include "apps/ezettel/EZettelClipboard.h"

#include "apps/ezettel/EZettelDocument.h"
#include "mathedit/CLinearMathObject.h"

EZettelClipboard::EZettelClipboard(EZettelDocument* d) : document(d) {}

EZettelClipboard::~EZettelClipboard() = default;

EZettelDocument* EZettelClipboard::Document() const { return static_cast<EZettelDocument*>(document.Get()); }

int EZettelClipboard::rowCount() const {
    EZettelDocument* d = Document();
    return d ? d->RowCount() : 0;
}

// One row is offered as math input, two or more as multi-line input or a bitmap. Without a
// document the row count is 0, so none of these is available.
bool EZettelClipboard::FormatIsAvailable(int format) {
    switch (format) {
    case FormatMathInput:
        return rowCount() == 1;
    case FormatWorksheetRows:
        return Document() != nullptr;
    case FormatMultiLineMathInput:
    case FormatBitmap:
        return rowCount() > 1;
    default:
        return QDClipboard::FormatIsAvailable(format);
    }
}

// The cast follows the format alone, so the caller must pass the matching type of target. For rows
// the handle receives the held document itself, with no clone made here.
void EZettelClipboard::AsFormat(void* target, int format) {
    if (!target) return;
    switch (format) {
    case FormatWorksheetRows:
        static_cast<PQDDocument*>(target)->SetObject(Document());
        return;
    case FormatMultiLineMathInput:
        if (EZettelDocument* d = Document()) d->AsMultilineMathInput(*static_cast<CLinearMathObject*>(target));
        return;
    default:
        QDClipboard::AsFormat(target, format);
        return;
    }
}

bool EZettelClipboard::AsString(QDString& out) {
    EZettelDocument* d = Document();
    if (!d) return false;
    d->AsString(out);
    return true;
}

void EZettelClipboard::AsMathInput(CLinearMathObject& math) {
    if (EZettelDocument* d = Document()) d->AsMathInput(math);
}
