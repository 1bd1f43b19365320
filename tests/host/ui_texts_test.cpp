/*
 * Checks the numbered texts of StringResource: which numbers have a row, the exact English bytes,
 * and the translations in French, German, Finnish and Spanish. The list from expectedNumbers is
 * the reference for both the row test and the catalogue test, and the two sets below it mark the
 * rows that must stay untranslated. A catalogue acts through the application's installed
 * translators, so each one is held by a Language object that takes it out again at the end of its
 * scope. Tables are built while the wanted catalogue is installed, or before any is, which makes
 * the order of the declarations matter.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <memory>

#include "ShellTestSupport.h"
#include "host/StringResource.h"

namespace ui_texts_test {

// The numbers that have a row: the table is sparse and callers rely on a
// gap giving a null text.
QList<int> expectedNumbers() {
    QList<int> numbers;
    // Both ends are included: {82, 85} gives 82, 83, 84 and 85. Keep the ranges ascending and
    // apart, because the result is compared, order included, with a list gathered by counting
    // upwards.
    const QList<QPair<int, int>> ranges = {{1, 67},    {70, 71},   {82, 85},   {95, 95},   {99, 123},
                                           {131, 131}, {135, 142}, {144, 157}, {161, 164}, {171, 173},
                                           {178, 203}, {209, 213}, {216, 216}, {218, 218}, {231, 236},
                                           {250, 253}, {1000, 1000}, {2000, 2000}, {3000, 3000},
                                           {4000, 4003}, {6000, 6000}, {7000, 7000}, {8001, 8004},
                                           {8011, 8017}, {8021, 8022}, {8024, 8024}, {8026, 8027},
                                           {9000, 9002}};
    for (const auto& r : ranges)
        for (int n = r.first; n <= r.second; ++n)
            numbers << n;
    for (int gap : {68, 69, 86, 87, 88, 89, 90, 91, 92, 93, 94, 96, 97, 98, 124, 125, 126, 127, 128, 129, 130, 143,
                    158, 159, 160, 174, 175, 176, 177, 204, 205, 206, 207, 208})
        numbers.removeAll(gap);
    return numbers;
}

// Rows that no catalogue translates: the empty rows, the names of file
// formats and files, and texts this shell never shows. Every text it shows
// has its translation (Help and the file dialogs' titles and filters
// stayed English).
const QSet<int> kEnglishEverywhere = {6, 85, 95, 131, 157, 203, 4000, 8011, 8012, 8013, 8014, 8015};
// Handled just like the set above: a number in either one must be missing from the catalogue and
// read the same as in English.
const QSet<int> kFixed = {202, 1000, 8024, 9000, 9001, 9002};

// A catalogue installed for one test.
class Language {
public:
    // A code such as "fr" loads ":/language/language_fr" from the program's own resources. A
    // failed load throws nothing, so the test has to look at loaded before it trusts any text.
    explicit Language(const QString& code) {
        loaded = translator.load(":/language/language_" + code);
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    // Without the removal, the catalogue of one language would still answer lookups during the
    // next one. A translator that was never installed is left alone.
    ~Language() {
        if (loaded)
            QCoreApplication::removeTranslator(&translator);
    }
    bool loaded = false;
    QTranslator translator;
};

class UiTexts : public ::testing::Test {
protected:
    // The application object has to exist before a translator can be installed in it.
    void SetUp() override { host_test::shellApplication(); }
};

// A row that loses a byte (a trailing space, a doubled space, a line
// break, the full-width ampersand) no longer matches its translations.
TEST_F(UiTexts, EnglishRowsKeepEveryByte) {
    const StringResource table;
    struct Case {
        int number;
        // UTF-8, with bytes outside ASCII as hex escapes. A literal is split where the next letter
        // would be read as part of the escape, as the A in "\xe3\x83\xbb" "Applications".
        const char* text;
    } const cases[] = {
        {1, "Quandrel"},
        {35, "Graph\xef\xbc\x86Table"},
        {84, "Application Version "},
        {102, "Quandrel OS Version "},
        {150, "Quandrel Manager has detected an %1 file from a\nprevious version.  It will automatically be "
              "converted to the\nnew Virtual Quandrel (.vqd) format.\n\nDon't worry though, your old file will be "
              "preserved in case\nyou still wish to use it in an older version of Quandrel\nManager."},
        {153, "Unable to open file \n\"%1\" \nbecause it seems to be damaged."},
        {155, "Reset Memory?  Are you sure?"},
        {187, "All"},
        {191, "User"},
        {198, "Version    "},
        {201, "click here: "},
        {212, "\xe2\x97\x8f" "What is Quandrel?"},
        {216, "\xe3\x83\xbb" "Applications"},
        {7000, "./A_English.html"},
        {8002, "Virtual File (*.vqd)"},
        {8017, "Quandrel Files (*.vqd *.xqd);;                                             Virtual Files (*.vqd);;"
               "                                             Exported Data Files (*.xqd)"},
        {9000, "02.01.6001.0000"},
        {9001, "1.0.7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.getMessage(c.number), QString::fromUtf8(c.text)) << c.number;
    // For the links only one end is compared, so the rest of the address can change without
    // breaking the test.
    EXPECT_TRUE(table.getMessage(2000).endsWith("/storage/en/manual/pdf/EN/004/QuandrelII_UG_EN.pdf"));
    EXPECT_TRUE(table.getMessage(9002).endsWith("/all/update/manager_update/?model=quandrel&os=mac"));
    EXPECT_TRUE(table.getMessage(131).startsWith("Visit our Quandrel website at: https://"));
}

// A caller asking for a number between rows must get nothing rather than
// a neighbour's text.
TEST_F(UiTexts, OnlyTheListedNumbersHaveRows) {
    const StringResource table;
    QList<int> present;
    // Runs from below the first row, 1, to beyond the last, 9002, so numbers outside the table are
    // tried as well as the gaps.
    for (int n = -5; n <= 9100; ++n) {
        const QString text = table.getMessage(n);
        // One text asked for alone is the table's, a gap's null included.
        const QString alone = StringResource::message(n);
        EXPECT_EQ(alone, text) << n;
        // Needed beside the comparison above, since QString counts a null text and an empty one as
        // equal.
        EXPECT_EQ(alone.isNull(), text.isNull()) << n;
        if (!text.isNull())
            present << n;
        else
            EXPECT_TRUE(text.isEmpty()) << n;
    }
    EXPECT_EQ(present, expectedNumbers());
    // The ranges add up to 200 rows. A row added or removed means changing the table, the ranges
    // and kRowCount together.
    EXPECT_EQ(present.size(), StringResource::kRowCount);
    for (int n : {0, -1, 72, 143, 282, 9003})
        EXPECT_TRUE(table.getMessage(n).isNull()) << n;
    // These rows exist but hold no characters: empty, yet not null. If they turned null they would
    // drop out of present and look like gaps.
    EXPECT_TRUE(table.getMessage(85).isEmpty());
    EXPECT_TRUE(table.getMessage(203).isEmpty());
}

// Every catalogue covers every translatable row and no other, keeps the
// placeholders, and holds the fixed translations of the given rows.
TEST_F(UiTexts, CataloguesCoverTheTableInEachLanguage) {
    // Built before any catalogue is installed, since its texts serve below as the English keys for
    // the lookups while a catalogue is active.
    const StringResource english;
    struct Given {
        const char* code;
        const char* row3;
        const char* row13;
        const char* row35;
        const char* row153;
        const char* row173;
        const char* row198;
        // Written out for each language because it can't be derived from suffix: Finnish has FIN
        // here but FI in the manual's name.
        const char* row4001;
        const char* row7000;
        const char* suffix;
    } const languages[] = {
        {"fr", "Redim.", "Enregistrer", "Graphe\xef\xbc\x86Table", "Impossible d'ouvrir le fichier \"%1\" car il semble endommag\xc3\xa9.",
         "Installer %1 \"%2\" dans \"%3\"", "Version    ", "FR_QUANDRELAPP_PRIVACYPOLICY.html", "./A_French.html", "FR"},
        {"de", "Gro\xc3\x9f/Klein", "Speichern", "Grafik\xef\xbc\x86Tabelle",
         "Die Datei \"%1\" kann nicht ge\xc3\xb6" "ffnet werden, da sie besch\xc3\xa4" "digt zu sein scheint.", "%1 \"%2\" unter \"%3\" installieren",
         "Version    ", "DE_QUANDRELAPP_PRIVACYPOLICY.html", "./A-German.html", "DE"},
        {"fi", "Koko", "Tallenna", "K\xc3\xa4yr\xc3\xa4\xef\xbc\x86taul.",
         "Tiedostoa \"%1\" ei voi avata, koska se on vaurioitunut.", "Asenna %1 \"%2\" : \"%3\"", "Versio    ",
         "FIN_QUANDRELAPP_PRIVACYPOLICY.html", "./A_Finland.html", "FI"},
        {"es", "Tama\xc3\xb1o", "Guardar", "Gr\xc3\xa1" "ficos\xef\xbc\x86Tablas", "No se puede abrir el archivo \"%1\". Parece estar da\xc3\xb1" "ado.",
         "Instalar %1 \"%2\" de \"%3\"", "Versi\xc3\xb3n     ", "ES_QUANDRELAPP_PRIVACYPOLICY.html",
         "./A-Spanish-European.html", "ES"},
    };
    const QRegularExpression placeholder("%[1-9]");
    for (const Given& g : languages) {
        SCOPED_TRACE(g.code);
        Language language(g.code);
        ASSERT_TRUE(language.loaded);
        // Has to come after language, so that the table is made with the catalogue in place.
        const StringResource table;
        EXPECT_EQ(table.getMessage(3), QString::fromUtf8(g.row3));
        EXPECT_EQ(table.getMessage(13), QString::fromUtf8(g.row13));
        EXPECT_EQ(table.getMessage(35), QString::fromUtf8(g.row35));
        EXPECT_EQ(table.getMessage(153), QString::fromUtf8(g.row153));
        EXPECT_EQ(table.getMessage(173), QString::fromUtf8(g.row173));
        EXPECT_EQ(table.getMessage(198), QString::fromUtf8(g.row198));
        EXPECT_EQ(table.getMessage(4001), QString::fromUtf8(g.row4001));
        EXPECT_EQ(table.getMessage(7000), QString::fromUtf8(g.row7000));
        // arg fills both places marked %1: "FR" gives "/FR/004/QuandrelII_UG_FR.pdf". The folder
        // checked next has the same code in lower case, "/storage/fr/".
        EXPECT_TRUE(table.getMessage(2000).endsWith(QString("/%1/004/QuandrelII_UG_%1.pdf").arg(g.suffix)));
        EXPECT_TRUE(table.getMessage(2000).contains(QString("/storage/%1/").arg(QString(g.suffix).toLower())));
        EXPECT_TRUE(table.getMessage(6000).endsWith(QString("_%1.pdf").arg(g.suffix)));
        EXPECT_EQ(table.getMessage(6), "Escape");
        EXPECT_EQ(table.getMessage(23), table.getMessage(32));

        for (int n : expectedNumbers()) {
            EXPECT_EQ(StringResource::message(n), table.getMessage(n)) << n;
            const QString source = english.getMessage(n);
            // Asks this catalogue directly, which gives a null text for a missing entry. A lookup
            // through the application would fall back to the English text and hide the gap.
            const QString held = language.translator.translate("QObject", source.toUtf8().constData());
            // A row in either set must have no entry, and the table must then fall back to the
            // English text. An entry added for such a row fails here until its number leaves the
            // set.
            if (kEnglishEverywhere.contains(n) || kFixed.contains(n)) {
                EXPECT_TRUE(held.isNull()) << n;
                EXPECT_EQ(table.getMessage(n), source) << n;
                continue;
            }
            EXPECT_FALSE(held.isEmpty()) << n << " has no translation";
            EXPECT_EQ(table.getMessage(n), held) << n;
            QStringList want, got;
            for (auto it = placeholder.globalMatch(source); it.hasNext();)
                want << it.next().captured();
            for (auto it = placeholder.globalMatch(held); it.hasNext();)
                got << it.next().captured();
            // Sorted because a translation may need another word order: "%2 ... %1" matches "%1
            // ... %2", while a placeholder that is dropped, added or repeated still shows up as a
            // difference.
            want.sort();
            got.sort();
            EXPECT_EQ(got, want) << n << " changes its placeholders";
        }
        // These texts are not rows of the table. They are looked up under the context
        // "QuandrelHomeFolderDialog", so the loop over the numbers can't notice when one is
        // missing.
        for (const char* text : {"Home Folder", "Choose your home folder", "Folder path", "Browse...",
                                 "Browse for home folder"})
            EXPECT_FALSE(language.translator.translate("QuandrelHomeFolderDialog", text).isEmpty()) << text;
    }
}

// English needs no catalogue: loading one fails and every row stays as
// written.
TEST_F(UiTexts, EnglishHasNoCatalogue) {
    QTranslator translator;
    EXPECT_FALSE(translator.load(":/language/language_en"));
    // No translator is installed at this point, whatever the order of the tests, as each Language
    // has removed its own.
    const StringResource table;
    EXPECT_EQ(table.getMessage(13), "Save");
    EXPECT_EQ(table.getMessage(43), "Sequence");
}

} // namespace ui_texts_test
