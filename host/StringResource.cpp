/*
 * Looks up the program's user-visible texts by number in one constant table, kRows, sorted by
 * number so that findRow can search it by halves. The constructor runs the table once through
 * rowText and keeps the results in texts, where getMessage finds a text by its row's position.
 * message passes over that store and translates at the time of the call, so it follows the
 * translators installed then. messageInCalculatorLanguage leaves the installed translators aside
 * and asks a catalogue loaded for that one call. A number without a row gives a null string in all
 * three.
 */
#include "host/StringResource.h"

#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>
#include <iterator>

namespace {

// Decides the path a text takes, in rowText and in messageInCalculatorLanguage alike. Both test
// for Fixed and treat whatever else there is as Translated, so a further kind needs a branch in
// each.
enum RowKind : unsigned char {
    // File names and some web addresses are of this kind too (rows 2000 and 4000), so a catalogue
    // can point its language to a document of its own.
    Translated, // passes through the translator
    // Plain ASCII only: the text is widened byte by byte, so a UTF-8 character here would come out
    // as several wrong ones.
    Fixed,      // version numbers and web addresses: never translated
};

// One entry of kRows, filled in the order number, text, kind. The texts are literals, so a Row
// owns nothing and a pointer to one stays valid as long as the program runs.
struct Row {
    // What callers ask by, and the key of the sort order. Numbers may be skipped (67 is followed
    // by 70) but not repeated: of two equal ones the search finds the first and the second is
    // never returned.
    int number;
    // UTF-8, and for a Translated row also the key of the catalogue lookup: a changed letter here
    // loses the translations until the catalogues follow. Placeholders such as %1 are handed out
    // unfilled. An escape followed by a letter that is also a hex digit needs the literal split,
    // as in row 216, where the A of Applications would otherwise be read as part of the escape.
    const char* text;
    RowKind kind;
};

// Sorted by number. The web servers' host names are this edition's own.
constexpr Row kRows[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Quandrel"), Translated},
    {2, QT_TRANSLATE_NOOP("QObject", "Menu"), Translated},
    {3, QT_TRANSLATE_NOOP("QObject", "Resize"), Translated},
    {4, QT_TRANSLATE_NOOP("QObject", "Swap"), Translated},
    {5, QT_TRANSLATE_NOOP("QObject", "Keyboard"), Translated},
    {6, QT_TRANSLATE_NOOP("QObject", "Escape"), Translated},
    {7, QT_TRANSLATE_NOOP("QObject", "File"), Translated},
    {8, QT_TRANSLATE_NOOP("QObject", "Edit"), Translated},
    {9, QT_TRANSLATE_NOOP("QObject", "Applications"), Translated},
    {10, QT_TRANSLATE_NOOP("QObject", "Window"), Translated},
    {11, QT_TRANSLATE_NOOP("QObject", "New"), Translated},
    {12, QT_TRANSLATE_NOOP("QObject", "Open"), Translated},
    {13, QT_TRANSLATE_NOOP("QObject", "Save"), Translated},
    {14, QT_TRANSLATE_NOOP("QObject", "Save As"), Translated},
    {15, QT_TRANSLATE_NOOP("QObject", "Send"), Translated},
    {16, QT_TRANSLATE_NOOP("QObject", "Reset"), Translated},
    {17, QT_TRANSLATE_NOOP("QObject", "Export MathML"), Translated},
    {18, QT_TRANSLATE_NOOP("QObject", "Print"), Translated},
    {19, QT_TRANSLATE_NOOP("QObject", "Copy Special"), Translated},
    {20, QT_TRANSLATE_NOOP("QObject", "Paste Special"), Translated},
    {21, QT_TRANSLATE_NOOP("QObject", "Capture Screen"), Translated},
    {22, QT_TRANSLATE_NOOP("QObject", "Capture Current Panel"), Translated},
    {23, QT_TRANSLATE_NOOP("QObject", "eZettel"), Translated},
    {24, QT_TRANSLATE_NOOP("QObject", "MathML"), Translated},
    {25, QT_TRANSLATE_NOOP("QObject", "Unicode"), Translated},
    {26, QT_TRANSLATE_NOOP("QObject", "x1"), Translated},
    {27, QT_TRANSLATE_NOOP("QObject", "x2"), Translated},
    {28, QT_TRANSLATE_NOOP("QObject", "Content"), Translated},
    {29, QT_TRANSLATE_NOOP("QObject", "Presentation"), Translated},
    {30, QT_TRANSLATE_NOOP("QObject", "Combined"), Translated},
    {31, QT_TRANSLATE_NOOP("QObject", "Main"), Translated},
    {32, QT_TRANSLATE_NOOP("QObject", "eZettel"), Translated},
    {33, QT_TRANSLATE_NOOP("QObject", "Statistics"), Translated},
    {34, QT_TRANSLATE_NOOP("QObject", "Spreadsheet"), Translated},
    {35, QT_TRANSLATE_NOOP("QObject", "Graph\xef\xbc\x86Table"), Translated},
    {36, QT_TRANSLATE_NOOP("QObject", "3D Graph"), Translated},
    {37, QT_TRANSLATE_NOOP("QObject", "Geometry"), Translated},
    {38, QT_TRANSLATE_NOOP("QObject", "Picture Plot"), Translated},
    {39, QT_TRANSLATE_NOOP("QObject", "Interactive DiffCalc"), Translated},
    {40, QT_TRANSLATE_NOOP("QObject", "Conics"), Translated},
    {41, QT_TRANSLATE_NOOP("QObject", "DiffEqGraph"), Translated},
    {42, QT_TRANSLATE_NOOP("QObject", "NumSolve"), Translated},
    {43, QT_TRANSLATE_NOOP("QObject", "Sequence"), Translated},
    {44, QT_TRANSLATE_NOOP("QObject", "Financial"), Translated},
    {45, QT_TRANSLATE_NOOP("QObject", "Program"), Translated},
    {46, QT_TRANSLATE_NOOP("QObject", "Communication"), Translated},
    {47, QT_TRANSLATE_NOOP("QObject", "System"), Translated},
    {48, QT_TRANSLATE_NOOP("QObject", "Fixed-size Mode"), Translated},
    {49, QT_TRANSLATE_NOOP("QObject", "Resizable Mode"), Translated},
    {50, QT_TRANSLATE_NOOP("QObject", "Palettes"), Translated},
    {51, QT_TRANSLATE_NOOP("QObject", "General Math"), Translated},
    {52, QT_TRANSLATE_NOOP("QObject", "2D Math"), Translated},
    {53, QT_TRANSLATE_NOOP("QObject", "2D Math ADV"), Translated},
    {54, QT_TRANSLATE_NOOP("QObject", "Variables"), Translated},
    {55, QT_TRANSLATE_NOOP("QObject", "Math"), Translated},
    {56, QT_TRANSLATE_NOOP("QObject", "Symbols"), Translated},
    {57, QT_TRANSLATE_NOOP("QObject", "International Characters"), Translated},
    {58, QT_TRANSLATE_NOOP("QObject", "Information"), Translated},
    {59, QT_TRANSLATE_NOOP("QObject", "Close"), Translated},
    {60, QT_TRANSLATE_NOOP("QObject", "User Manuals"), Translated},
    {61, QT_TRANSLATE_NOOP("QObject", "Quandrel Manual"), Translated},
    {62, QT_TRANSLATE_NOOP("QObject", "Quandrel App Manual"), Translated},
    {63, QT_TRANSLATE_NOOP("QObject", "About This App"), Translated},
    {64, QT_TRANSLATE_NOOP("QObject", "Version"), Translated},
    {65, QT_TRANSLATE_NOOP("QObject", "Terms Of Use"), Translated},
    {66, QT_TRANSLATE_NOOP("QObject", "Privacy Policy"), Translated},
    {67, QT_TRANSLATE_NOOP("QObject", "OSS License"), Translated},
    {70, QT_TRANSLATE_NOOP("QObject", "Support Site"), Translated},
    {71, QT_TRANSLATE_NOOP("QObject", "KORAX Worldwide Education Website"), Translated},
    {82, QT_TRANSLATE_NOOP("QObject", "Agree and Continue"), Translated},
    {83, QT_TRANSLATE_NOOP("QObject", "Attention"), Translated},
    {84, QT_TRANSLATE_NOOP("QObject", "Application Version "), Translated},
    {85, QT_TRANSLATE_NOOP("QObject", ""), Translated},
    {95, QT_TRANSLATE_NOOP("QObject", "Send File"), Translated},
    {99, QT_TRANSLATE_NOOP("QObject", "Information"), Translated},
    {100, QT_TRANSLATE_NOOP("QObject", "Auto send usage information"), Translated},
    {101, QT_TRANSLATE_NOOP("QObject", "Sent information is used by KORAX to improve the software, to troubleshoot problems, and to measure, survey, and analyze usage conditions and results obtained during actual use."), Translated},
    {102, QT_TRANSLATE_NOOP("QObject", "Quandrel OS Version "), Translated},
    {103, QT_TRANSLATE_NOOP("QObject", "Available memory is low."), Translated},
    {104, QT_TRANSLATE_NOOP("QObject", "The file cannot be saved."), Translated},
    {105, QT_TRANSLATE_NOOP("QObject", "Delete files you don't need."), Translated},
    {106, QT_TRANSLATE_NOOP("QObject", "Change Home Folder"), Translated},
    {107, QT_TRANSLATE_NOOP("QObject", "Recent Documents"), Translated},
    {108, QT_TRANSLATE_NOOP("QObject", "Z-LogrQS310"), Translated},
    {109, QT_TRANSLATE_NOOP("QObject", "LCD Window"), Translated},
    {110, QT_TRANSLATE_NOOP("QObject", "Always on top"), Translated},
    {111, QT_TRANSLATE_NOOP("QObject", "Minimize"), Translated},
    {112, QT_TRANSLATE_NOOP("QObject", "Rotate"), Translated},
    {113, QT_TRANSLATE_NOOP("QObject", "Zoom"), Translated},
    {114, QT_TRANSLATE_NOOP("QObject", "Small"), Translated},
    {115, QT_TRANSLATE_NOOP("QObject", "Normal"), Translated},
    {116, QT_TRANSLATE_NOOP("QObject", "Large"), Translated},
    {117, QT_TRANSLATE_NOOP("QObject", "Xlarge"), Translated},
    {118, QT_TRANSLATE_NOOP("QObject", "Help"), Translated},
    {119, QT_TRANSLATE_NOOP("QObject", "About Quandrel Manager"), Translated},
    {120, QT_TRANSLATE_NOOP("QObject", "Search Quandrel Manual"), Translated},
    {121, QT_TRANSLATE_NOOP("QObject", "Search Quandrel Manager Manual"), Translated},
    {122, QT_TRANSLATE_NOOP("QObject", "License Agreement"), Translated},
    {123, QT_TRANSLATE_NOOP("QObject", "Exit"), Translated},
    {131, QT_TRANSLATE_NOOP("QObject", "Visit our Quandrel website at: https://edu.korax.example/products/quandrel/"), Translated},
    {135, QT_TRANSLATE_NOOP("QObject", "OK"), Translated},
    {136, QT_TRANSLATE_NOOP("QObject", "Cancel"), Translated},
    {137, QT_TRANSLATE_NOOP("QObject", "Browse"), Translated},
    {138, QT_TRANSLATE_NOOP("QObject", "Home Folder"), Translated},
    {139, QT_TRANSLATE_NOOP("QObject", "Choose your home folder"), Translated},
    {140, QT_TRANSLATE_NOOP("QObject", "Folder path"), Translated},
    {141, QT_TRANSLATE_NOOP("QObject", "Auto Notification of Update"), Translated},
    {142, QT_TRANSLATE_NOOP("QObject", "A new update is available."), Translated},
    {144, QT_TRANSLATE_NOOP("QObject", "Disable Auto Notification of Update"), Translated},
    {145, QT_TRANSLATE_NOOP("QObject", "Go to the application menu"), Translated},
    {146, QT_TRANSLATE_NOOP("QObject", "Resize the active window"), Translated},
    {147, QT_TRANSLATE_NOOP("QObject", "Swap the active/inactive windows"), Translated},
    {148, QT_TRANSLATE_NOOP("QObject", "Toggle the software keyboard"), Translated},
    {149, QT_TRANSLATE_NOOP("QObject", "Quandrel Manager can provide you with a default folder or you may choose one on your own below by clicking Browse."), Translated},
    {150, QT_TRANSLATE_NOOP("QObject", "Quandrel Manager has detected an %1 file from a\nprevious version.  It will automatically be converted to the\nnew Virtual Quandrel (.vqd) format.\n\nDon't worry though, your old file will be preserved in case\nyou still wish to use it in an older version of Quandrel\nManager."), Translated},
    {151, QT_TRANSLATE_NOOP("QObject", "File \"%1\"\nis inaccessible at the path specified.  Quandrel Manager will default to an empty document."), Translated},
    {152, QT_TRANSLATE_NOOP("QObject", "File \"%1\"\nappears to be read-only.  Quandrel Manager will open the file as read-only.\nYou won't be able to save your changes unless you \"Save As...\" or change\nthe permissions for the file."), Translated},
    {153, QT_TRANSLATE_NOOP("QObject", "Unable to open file \n\"%1\" \nbecause it seems to be damaged."), Translated},
    {154, QT_TRANSLATE_NOOP("QObject", "Ready"), Translated},
    {155, QT_TRANSLATE_NOOP("QObject", "Reset Memory?  Are you sure?"), Translated},
    {156, QT_TRANSLATE_NOOP("QObject", "Please make sure the license.rtf file from the original installation is in the same directory as this program."), Translated},
    {157, QT_TRANSLATE_NOOP("QObject", "You can press the Search button in Acrobat to bring up the Search Interface."), Translated},
    {161, QT_TRANSLATE_NOOP("QObject", "Landscape Mode"), Translated},
    {162, QT_TRANSLATE_NOOP("QObject", "Landscape Mode is available in the Main application only."), Translated},
    {163, QT_TRANSLATE_NOOP("QObject", "Ready - Landscape Mode"), Translated},
    {164, QT_TRANSLATE_NOOP("QObject", "Ready - Resizable Mode"), Translated},
    {171, QT_TRANSLATE_NOOP("QObject", "Vexo 2"), Translated},
    {172, QT_TRANSLATE_NOOP("QObject", "Locked or Protected"), Translated},
    {173, QT_TRANSLATE_NOOP("QObject", "Install %1 \"%2\" to \"%3\""), Translated},
    {178, QT_TRANSLATE_NOOP("QObject", "Your home folder is currently inaccessible."), Translated},
    {179, QT_TRANSLATE_NOOP("QObject", "Quarkel"), Translated},
    {180, QT_TRANSLATE_NOOP("QObject", "This function is not supported in the Landscape Mode."), Translated},
    {181, QT_TRANSLATE_NOOP("QObject", "Number"), Translated},
    {182, QT_TRANSLATE_NOOP("QObject", "Math1"), Translated},
    {183, QT_TRANSLATE_NOOP("QObject", "Math2"), Translated},
    {184, QT_TRANSLATE_NOOP("QObject", "Math3"), Translated},
    {185, QT_TRANSLATE_NOOP("QObject", "Catalog"), Translated},
    {186, QT_TRANSLATE_NOOP("QObject", "Advance"), Translated},
    {187, QT_TRANSLATE_NOOP("QObject", "All"), Translated},
    {188, QT_TRANSLATE_NOOP("QObject", "Func"), Translated},
    {189, QT_TRANSLATE_NOOP("QObject", "Cmd"), Translated},
    {190, QT_TRANSLATE_NOOP("QObject", "Sys"), Translated},
    {191, QT_TRANSLATE_NOOP("QObject", "User"), Translated},
    {192, QT_TRANSLATE_NOOP("QObject", "INPUT"), Translated},
    {193, QT_TRANSLATE_NOOP("QObject", "EXE"), Translated},
    {194, QT_TRANSLATE_NOOP("QObject", "Math"), Translated},
    {195, QT_TRANSLATE_NOOP("QObject", "Symbol"), Translated},
    {196, QT_TRANSLATE_NOOP("QObject", "Space"), Translated},
    {197, QT_TRANSLATE_NOOP("QObject", "ans"), Translated},
    {198, QT_TRANSLATE_NOOP("QObject", "Version    "), Translated},
    {199, QT_TRANSLATE_NOOP("QObject", "Overwrite?"), Translated},
    {200, QT_TRANSLATE_NOOP("QObject", "To access the update page,"), Translated},
    {201, QT_TRANSLATE_NOOP("QObject", "click here: "), Translated},
    {202, "https://edu.korax.example/", Fixed},
    {203, QT_TRANSLATE_NOOP("QObject", ""), Translated},
    {209, QT_TRANSLATE_NOOP("QObject", "Support"), Translated},
    {210, QT_TRANSLATE_NOOP("QObject", "Help"), Translated},
    {211, QT_TRANSLATE_NOOP("QObject", "Terms Of Use"), Translated},
    {212, QT_TRANSLATE_NOOP("QObject", "\xe2\x97\x8fWhat is Quandrel?"), Translated},
    {213, QT_TRANSLATE_NOOP("QObject", "Quandrel is a KORAX scientific calculator app equipped with functions needed for studying math. It provides access to the powerful handheld Quandrel math engine and calculation functions that are used for math instruction and experimentation around the globe, right on your mobile terminal."), Translated},
    {216, QT_TRANSLATE_NOOP("QObject", "\xe3\x83\xbb" "Applications"), Translated},
    {218, QT_TRANSLATE_NOOP("QObject", "\xe3\x83\xbb" "Functions"), Translated},
    {231, QT_TRANSLATE_NOOP("QObject", "Support"), Translated},
    {232, QT_TRANSLATE_NOOP("QObject", "Help"), Translated},
    {233, QT_TRANSLATE_NOOP("QObject", "License Agreement"), Translated},
    {234, QT_TRANSLATE_NOOP("QObject", "Visit our Education website at:"), Translated},
    {235, QT_TRANSLATE_NOOP("QObject", "Please make sure the %1 from the original installation is in the same directory as this program."), Translated},
    {236, QT_TRANSLATE_NOOP("QObject", "Quandrel Manager has detected a %1 file from a\nprevious version.  It will automatically be converted to the\nnew Virtual Quandrel (.vqd) format.\n\nDon't worry though, your old file will be preserved in case\nyou still wish to use it in an older version of Quandrel\nManager."), Translated},
    {250, QT_TRANSLATE_NOOP("QObject", "Calculator Mode"), Translated},
    {251, QT_TRANSLATE_NOOP("QObject", "Mobile Mode"), Translated},
    {252, QT_TRANSLATE_NOOP("QObject", "MathML export is not available in this version."), Translated},
    {253, QT_TRANSLATE_NOOP("QObject", "Close the open dialog before you change the window mode."), Translated},
    {1000, "https://world.korax.example/manual/calc/", Fixed},
    {2000, QT_TRANSLATE_NOOP("QObject", "https://support.korax.example/storage/en/manual/pdf/EN/004/QuandrelII_UG_EN.pdf"), Translated},
    {3000, QT_TRANSLATE_NOOP("QObject", "https://support.korax.example/storage/en/manual/pdf/EN/004/QDManager_App_EN.pdf"), Translated},
    {4000, QT_TRANSLATE_NOOP("QObject", "OSSLicense.html"), Translated},
    {4001, QT_TRANSLATE_NOOP("QObject", "EN_QUANDRELAPP_PRIVACYPOLICY.html"), Translated},
    {4002, QT_TRANSLATE_NOOP("QObject", "EN_QUANDRELAPP_EURA.html"), Translated},
    {4003, QT_TRANSLATE_NOOP("QObject", "EN_QUANDRELAPP_EURA_PRIVACYPOLICY.html"), Translated},
    {6000, QT_TRANSLATE_NOOP("QObject", "./QDManager_Subscription_EN.pdf"), Translated},
    {7000, QT_TRANSLATE_NOOP("QObject", "./A_English.html"), Translated},
    {8001, QT_TRANSLATE_NOOP("QObject", "Create New Document"), Translated},
    {8002, QT_TRANSLATE_NOOP("QObject", "Virtual File (*.vqd)"), Translated},
    {8003, QT_TRANSLATE_NOOP("QObject", "All Files (*.*)"), Translated},
    {8004, QT_TRANSLATE_NOOP("QObject", "Welcome!\n\nThank you for switching to Quandrel Manager version %1\n\nWe will now automatically convert your last used data into a new Virtual\nQuandrel file."), Translated},
    {8011, QT_TRANSLATE_NOOP("QObject", "MathML (*.mml)"), Translated},
    {8012, QT_TRANSLATE_NOOP("QObject", "XHTML (*.xhtml)"), Translated},
    {8013, QT_TRANSLATE_NOOP("QObject", "XML (*.xml)"), Translated},
    {8014, QT_TRANSLATE_NOOP("QObject", "MCS (.mcs)"), Translated},
    {8015, QT_TRANSLATE_NOOP("QObject", "Flash (.fls)"), Translated},
    {8016, QT_TRANSLATE_NOOP("QObject", "Quandrel Files (*.vqd *.xqd);;                                             Virtual Files (*.vqd);;                                             Exported Data Files (*.xqd);;                                             Flash Files (*.fls);;                                             MCS Files (*.mcs)"), Translated},
    {8017, QT_TRANSLATE_NOOP("QObject", "Quandrel Files (*.vqd *.xqd);;                                             Virtual Files (*.vqd);;                                             Exported Data Files (*.xqd)"), Translated},
    {8021, QT_TRANSLATE_NOOP("QObject", "User's Guide"), Translated},
    {8022, QT_TRANSLATE_NOOP("QObject", "Manager User's Guide"), Translated},
    {8024, "https://edu.korax.example/all/update/manager/", Fixed},
    {8026, QT_TRANSLATE_NOOP("QObject", "Allow access to storage."), Translated},
    {8027, QT_TRANSLATE_NOOP("QObject", "Allow access to your photos."), Translated},
    {9000, "02.01.6001.0000", Fixed},
    {9001, "1.0.7", Fixed},
    {9002, "https://edu.korax.example/all/update/manager_update/?model=quandrel&os=mac", Fixed},
};

// The constructor stores one text per row, so the class's count must be that of the table; a row
// added or removed without changing kRowCount stops the build here. The order is not covered by
// this check: a new row has to go in at its number's place, or the search can miss it.
static_assert(std::size(kRows) == StringResource::kRowCount);

// Finds the row with exactly this number, or null when there is none. The result points into kRows
// itself, which getMessage relies on to turn it into a position.
const Row* findRow(int number) {
    // Gives the first row whose number is not below the one asked for, which need not be a match:
    // for 68 it is row 70, for 0 it is row 1, and for 9003 it is the end of the table.
    const Row* row = std::lower_bound(std::begin(kRows), std::end(kRows), number,
                                      [](const Row& r, int n) { return r.number < n; });
    // The end is tested first, since there is no row there to read. The comparison then turns the
    // row 70 found for 68 into null.
    return row == std::end(kRows) || row->number != number ? nullptr : row;
}

// For a Translated row the result depends on the translators installed at the moment of the call;
// the constructor keeps that result, message asks anew.
QString rowText(const Row& row) {
    // The context must be the one given in QT_TRANSLATE_NOOP, or no entry matches and the source
    // text comes back. Rows with equal texts, such as 58 and 99, share one translation, as nothing
    // else tells them apart. A source text that comes back is read as UTF-8: the bytes EF BC 86 in
    // row 35 become one full-width ampersand, where fromLatin1 would make three characters of
    // them.
    return row.kind == Fixed ? QString::fromLatin1(row.text) : QCoreApplication::translate("QObject", row.text);
}

} // namespace

// Translates the whole table at once, so the translators have to be installed before this object
// is made; a language change after that does not reach the texts kept here.
StringResource::StringResource(QObject* parent) : QObject(parent) {
    // Entry i belongs to row i, not to number i: the text of number 70 is kept at 67, because 68
    // and 69 have no rows.
    for (size_t i = 0; i < std::size(kRows); ++i)
        texts[i] = rowText(kRows[i]);
}

// Does not read texts, so for the same number it can differ from getMessage once other translators
// have been installed since construction.
QString StringResource::message(int number) {
    const Row* row = findRow(number);
    return row ? rowText(*row) : QString();
}

StringResource::~StringResource() = default;

// Gives a text in the language chosen by number, whatever language the application itself shows.
// The catalogue is never installed, so the program's other texts stay as they are, and it is
// loaded again at each call that needs one. Once the row is found, every failure ends in the
// English text: a number without a catalogue, a catalogue that does not load, a text it lacks.
QString StringResource::messageInCalculatorLanguage(int number, int language) {
    const Row* row = findRow(number);
    if (!row)
        return QString();
    // Settled before the language is looked at: row 9001 reads the same for every language and
    // costs no loading.
    if (row->kind == Fixed)
        return QString::fromLatin1(row->text);
    // Made ahead of the checks because each of the fallbacks below returns it. Decoded as UTF-8,
    // so that row 35 keeps its ampersand.
    const QString english = QString::fromUtf8(row->text);
    // The catalogues by the calculator's language numbers; English has none.
    static const char* const kCodes[] = {"de", nullptr, "es", "fr", "fi"};
    // language is an index into kCodes: 0 gives de, 2 gives es, 4 gives fi. The range is tested
    // before the array is read, so -1 and 5 end in English here, and 1 does through its null
    // entry.
    if (language < 0 || language >= static_cast<int>(std::size(kCodes)) || !kCodes[language])
        return english;
    QTranslator catalogue;
    // For language 3 the name is :/language/language_fr, looked for in the program's own
    // resources; QTranslator also tries it with .qm added.
    if (!catalogue.load(QStringLiteral(":/language/language_") + QLatin1String(kCodes[language])))
        return english;
    // Asks this catalogue directly, since QCoreApplication::translate would consult the installed
    // translators instead. Context and source text are the same key that rowText uses.
    const QString translated = catalogue.translate("QObject", row->text);
    // A QTranslator answers a text it does not know with an empty string, not with the source as
    // QCoreApplication::translate does, so the fallback has to be made here.
    return translated.isEmpty() ? english : translated;
}

// Answers from the texts kept at construction and asks no translator, so the same number gives the
// same text for the object's whole life.
QString StringResource::getMessage(int number) const {
    const Row* row = findRow(number);
    // Has to come before the subtraction below: a null row has no position in the table.
    if (!row)
        return QString();
    // The distance from the start of kRows is the index the constructor stored the text under. For
    // number 82 it is 69, as the rows before it are 1 to 67, 70 and 71. findRow returns only rows
    // of this table, so the distance is never negative and stays below kRowCount.
    return texts[static_cast<size_t>(row - std::begin(kRows))];
}
