// The File menu's MathML export: the focused calculator window's selection
// written as a file in one of three wrappings. Each save borrows the
// calculator clipboard for one copy and puts it back. The caller must hold
// the calculator parked.
#pragma once

#include <string>

class MathMLExporter {
public:
    enum MATHML_TYPE : int {
        PRESENTATION = 1,
        CONTENT = 2,
        BOTH = 3,
    };

    // path is UTF-8 ("\\" read as "/"). False, writing nothing, when there
    // is no focused window, its copy yields no math, or the file cannot be
    // written whole; a file that existed is then left as it was. A bare
    // file holds the markup without namespace; the page and the document
    // carry it.
    static bool SaveMML(const char* path, MATHML_TYPE type);
    static bool SaveXHTML(const char* path, MATHML_TYPE type);
    static bool SaveXML(const char* path, MATHML_TYPE type);

    // text as the UTF-8 file path (no byte order mark; surrogate pairs
    // joined, a lone half as U+FFFD); false when it was not written whole.
    static bool SaveUTF8(const char* path, const std::wstring& text);

    // The three wrappings of a <math> element, as UTF-8 file contents.
    static std::string BareDocument(const std::wstring& math);
    static std::string XhtmlDocument(const std::wstring& math);
    static std::string XmlDocument(const std::wstring& math);
};
