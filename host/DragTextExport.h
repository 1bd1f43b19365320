// Calculator text made fit for other programs when it is dragged out of the
// calculator's screen: a matrix becomes a table of tab-separated columns
// and line-separated rows, and the exponent sign of scientific notation
// becomes "E".
#pragma once

#include <string>

class QDString;

enum _ExportStringType : int {
    ExportPlainText = 0,
    // The text is a matrix written with brackets.
    ExportTable = 1,
};

std::string MakeExportableString(const char* text, _ExportStringType type);
// One step of the table export at the cursor: true when it consumed the
// character there (advancing the cursor and appending its replacement).
bool SubstituteCSVChars(const char*& cursor, std::string& out, int& depth);
// The exponent sign (EE 03) at the cursor becomes "E"; any other lead byte
// EE is copied alone and answers false.
bool SubstituteScientificE(const char*& cursor, std::string& out);
bool IsEmptyDragDropText(const char* text);
// The text of the presentation manager's drag object, asked for with
// message 3854; false without a drag object or without text. The
// calculator must be held parked.
bool CheckForExistingDrag(QDString& text);
