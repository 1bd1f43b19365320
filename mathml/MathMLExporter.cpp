#include "mathml/MathMLExporter.h"

#include <QString>

#include "core/QDClipboard.h"
#include "core/host/SafeFile.h"
#include "mathedit/CLinearMathObject.h"
#include "mathml/MathMLConverter.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/KitClipboardSaveRestore.h"

namespace {

const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string utf8(const std::wstring& text) {
    return QString::fromStdWString(text).toUtf8().toStdString();
}

// The focused window's selection as MathML, through one borrowed copy.
bool selectionAsMathML(MathMLExporter::MATHML_TYPE type, std::wstring& markup) {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm || !pm->inputThing)
        return false;
    KitClipboardSaveRestore borrowed(pm->inputThing);
    QDClipboard* clip = pm->GetClipboard();
    CLinearMathObject math;
    if (!clip || !MathMLConverter::MathOfClipboard(*clip, math))
        return false;
    return MathMLConverter::MathObjectToMathML(math, markup, type, true);
}

// All or nothing: a failed write leaves an existing file as it was, and
// only a regular file in the name's folder is replaced.
bool writeFile(const char* path, const std::string& contents) {
    if (!path || !*path)
        return false;
    return safefile::WriteFile(safefile::LocalName(QString::fromUtf8(path)), contents.data(), contents.size());
}

bool save(const char* path, MathMLExporter::MATHML_TYPE type, std::string (*wrap)(const std::wstring&)) {
    std::wstring markup;
    if (!selectionAsMathML(type, markup))
        return false;
    return writeFile(path, wrap(markup));
}

} // namespace

std::string MathMLExporter::BareDocument(const std::wstring& math) { return utf8(math) + "\n"; }

std::string MathMLExporter::XhtmlDocument(const std::wstring& math) {
    return std::string(kDeclaration) +
           "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1 plus MathML 2.0//EN\"\n"
           "  \"http://www.w3.org/Math/DTD/mathml2/xhtml-math11-f.dtd\">\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
           "<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\n<title></title>\n</head>\n"
           "<body>\n" +
           utf8(math) + "\n</body>\n</html>\n";
}

std::string MathMLExporter::XmlDocument(const std::wstring& math) {
    return std::string(kDeclaration) +
           "<!DOCTYPE math PUBLIC \"-//W3C//DTD MathML 2.0//EN\"\n"
           "  \"http://www.w3.org/Math/DTD/mathml2/mathml2.dtd\">\n" +
           utf8(math) + "\n";
}

bool MathMLExporter::SaveMML(const char* path, MATHML_TYPE type) { return save(path, type, &BareDocument); }

bool MathMLExporter::SaveXHTML(const char* path, MATHML_TYPE type) { return save(path, type, &XhtmlDocument); }

bool MathMLExporter::SaveXML(const char* path, MATHML_TYPE type) { return save(path, type, &XmlDocument); }
