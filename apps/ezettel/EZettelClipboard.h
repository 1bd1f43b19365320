// The clipboard item of copied worksheet rows: it holds a copy of the rows
// as a worksheet and offers them as rows to another worksheet, as math
// input (one row) or multi-line math input (several rows), and as text to
// any other window.
#pragma once

#include "core/QDClipboard.h"
#include "core/streams/QDDocument.h"

class CLinearMathObject;
class EZettelDocument;

class EZettelClipboard : public QDClipboard {
public:
    // The rows of a worksheet, as a PQDDocument handle.
    static constexpr int FormatWorksheetRows = 6;

    // Holds the document (its reference count rises); a null document holds
    // nothing.
    explicit EZettelClipboard(EZettelDocument* document);
    ~EZettelClipboard() override;

    bool FormatIsAvailable(int format) override;
    // Format 6 fills a PQDDocument, format 9 a CLinearMathObject; the rest
    // as any clipboard item.
    void AsFormat(void* target, int format) override;
    bool AsString(QDString& out) override;
    void AsMathInput(CLinearMathObject& math) override;

    EZettelDocument* Document() const;

private:
    int rowCount() const;

    PQDDocument document;
};
