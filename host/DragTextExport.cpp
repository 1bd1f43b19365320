/*
 * Rewrites calculator text for other programs and fetches the text of a drag in progress.
 * MakeExportableString walks the bytes once, handing table characters to SubstituteCSVChars and EE
 * symbols to SubstituteScientificE; both move the shared cursor and append to the same output.
 */
#include "host/DragTextExport.h"

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"

namespace {
constexpr unsigned short kMsgDragObjectData = 3854;
}

// For "[[1,2],[3,4]]" the output is 1, tab, 2, newline, 3, tab, 4. The last row gets no newline
// because another bracket follows it.
bool SubstituteCSVChars(const char*& cursor, std::string& out, int& depth) {
    switch (*cursor) {
    case ',':
        out.push_back('\t');
        ++cursor;
        return true;
    case '[':
        ++depth;
        ++cursor;
        return true;
    case ']':
        // The closing bracket of a row ends the line; the separator after
        // it goes with it.
        if (depth >= 2 && cursor[1] != ']')
            out.push_back('\n');
        ++cursor;
        // The test keeps the cursor from stepping past the end of the text.
        if (*cursor)
            ++cursor;
        --depth;
        return true;
    default:
        return false;
    }
}

bool SubstituteScientificE(const char*& cursor, std::string& out) {
    if (static_cast<unsigned char>(*cursor) != 0xEE)
        return false;
    if (static_cast<unsigned char>(cursor[1]) == 0x03) {
        out.push_back('E');
        cursor += 2;
        return true;
    }
    out.push_back(*cursor++);
    // False does not mean untouched: the lead byte is already copied and the cursor moved on.
    return false;
}

std::string MakeExportableString(const char* text, _ExportStringType type) {
    std::string out;
    if (!text)
        return out;
    int depth = 0;
    const char* p = text;
    while (*p) {
        // Bytes from 0x80 up lead two-byte characters and never take the
        // table step.
        if (type == ExportTable && static_cast<signed char>(*p) > 0x2B) {
            // Only characters above '+' get here, which includes the comma and both brackets;
            // those not replaced are copied as they are.
            if (!SubstituteCSVChars(p, out, depth))
                out.push_back(*p++);
            continue;
        }
        if (static_cast<unsigned char>(*p) == 0xEE) {
            // The byte after another EE symbol is copied with it.
            if (!SubstituteScientificE(p, out) && *p)
                out.push_back(*p++);
            continue;
        }
        out.push_back(*p++);
    }
    return out;
}

bool IsEmptyDragDropText(const char* text) { return !text || !*text; }

bool CheckForExistingDrag(QDString& text) {
    KitPresentationManager* pm = KitThing::Presentation();
    KitThing* dragObject = pm ? pm->GetDragObject() : nullptr;
    if (!dragObject)
        return false;
    QDClipboard* clip = nullptr;
    KitMessage request(kMsgDragObjectData, dragObject, nullptr);
    // The drag object answers by storing a clipboard through this pointer; it stays null if there
    // is no answer.
    request.pointer = &clip;
    dragObject->Message(request);
    bool found = false;
    if (clip && clip->FormatIsAvailable(QDClipboard::FormatText))
        found = clip->AsString(text) && !text.IsEmpty();
    // The clipboard received belongs to this function, so it is freed whether or not it held text.
    delete clip;
    return found;
}
