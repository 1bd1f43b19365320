// The import of an exported-data file (".xqd") into the calculator's
// storage: the one entry the document service calls for drops, File Open,
// recent files and files handed over at start.
//
// An installer changes storage only inside
// QuandrelFile::RunWithCalculatorHeld and shows its messages outside it. It
// keeps every item inside its flash folder and never replaces an existing
// entry without asking.
#pragma once

#include <QString>

// True when an item was installed; *applicationChosen then tells whether
// the item's application starts at the next run. This version installs
// nothing: it tells the user that the import is not supported.
bool QdImportExportedData(const QString& path, bool* applicationChosen);
