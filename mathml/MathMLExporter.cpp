#include "mathml/MathMLExporter.h"

#include <QString>

#include <string>

#include "core/host/SafeFile.h"
#include "mathml/MathMLConverter.h"
#include "mathml/XMLParser.h"

namespace {

// Code points as UTF-8, through the parser's own conversion: a surrogate
// pair (from a 16-bit source) is joined, a lone half becomes U+FFFD.
std::string utf8(const std::wstring& text) { return wstringToXmlparser(text.c_str()); }

bool save(const char* path, MathMLExporter::MATHML_TYPE type, bool withNamespace,
          std::wstring (*wrap)(const std::wstring&)) {
    std::wstring markup;
    if (!path || !*path || !MathMLConverter::SelectionToMathML(markup, type, withNamespace))
        return false;
    return MathMLExporter::SaveUTF8(path, wrap(markup));
}

std::wstring bare(const std::wstring& math) { return math; }

std::wstring xhtml(const std::wstring& math) {
    return L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           L"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1 plus MathML 2.0//EN\" "
           L"\"http://www.w3.org/TR/MathML2/dtd/xhtml-math11-f.dtd\">\n"
           L"<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n<title>Quandrel Manager MathML</title>\n</head>\n"
           L"<body>\n<p>\n" +
           math + L"</p>\n</body>\n</html>\n";
}

std::wstring xml(const std::wstring& math) {
    return L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           L"<!DOCTYPE math PUBLIC \"-//W3C//DTD MathML 2.0//EN\" "
           L"\"http://www.w3.org/Math/DTD/mathml2/mathml2.dtd\">\n" +
           math;
}

} // namespace

bool MathMLExporter::SaveUTF8(const char* path, const std::wstring& text) {
    if (!path || !*path)
        return false;
    std::string name = path;
    for (char& c : name)
        if (c == '\\')
            c = '/';
    // All or nothing: a failed write or close leaves an existing file as it
    // was, and only a regular file in the name's folder is replaced.
    const std::string bytes = utf8(text);
    return safefile::WriteFile(safefile::LocalName(QString::fromUtf8(name.c_str())), bytes.data(), bytes.size());
}

std::string MathMLExporter::BareDocument(const std::wstring& math) { return utf8(bare(math)); }
std::string MathMLExporter::XhtmlDocument(const std::wstring& math) { return utf8(xhtml(math)); }
std::string MathMLExporter::XmlDocument(const std::wstring& math) { return utf8(xml(math)); }

bool MathMLExporter::SaveMML(const char* path, MATHML_TYPE type) { return save(path, type, false, &bare); }

bool MathMLExporter::SaveXHTML(const char* path, MATHML_TYPE type) { return save(path, type, true, &xhtml); }

bool MathMLExporter::SaveXML(const char* path, MATHML_TYPE type) { return save(path, type, true, &xml); }
