#include <gtest/gtest.h>

#include "cas/support/NumericFixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <sys/stat.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "DialogDriver.h"
#include "HostTestSupport.h"
#include "RunningShell.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Modes.h"
#include "core/QDString.h"
#include "host/CalculatorPort.h"
#include "host/QDWinClipboard.h"
#include "host/Quandrel.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "host/StringResource.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/QDMathInputClipboard.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDBitmap.h"

namespace mathml_exchange_test {

using hosttest::WaitWithEvents;

// ---- the desktop clipboard as a calculator item, no calculator needed -----------------

// A calculator item with math, text or a picture, as a window's copy leaves it.
class Item : public QDClipboard {
public:
    Item(const char* math, const char* text, bool picture) : math(math), text(text), picture(picture) {}
    bool FormatIsAvailable(int format) override {
        switch (format) {
        case FormatMathInput: return math != nullptr;
        case FormatText: return text != nullptr;
        case FormatBitmap: return picture;
        default: return false;
        }
    }
    void AsMathInput(CLinearMathObject& out) override { out = CLinearMathObject(new StringMathObject(QDString(math))); }
    bool AsString(QDString& out) override {
        out = QDString(text);
        return true;
    }
    void AsFormat(void* target, int format) override {
        if (format != FormatBitmap) {
            QDClipboard::AsFormat(target, format);
            return;
        }
        // Two 5-6-5 pixels: full red, full blue.
        auto* bitmap = new KitBitmap;
        bitmap->bitsPerPixel = 16;
        bitmap->width = 2;
        bitmap->height = 1;
        auto* bytes = new unsigned char[4];
        const uint16_t pixels[2] = {0xF800, 0x001F};
        std::memcpy(bytes, pixels, sizeof pixels);
        bitmap->data = bytes;
        static_cast<QDBitmap*>(target)->SetBitmap(bitmap);
    }

private:
    const char* math;
    const char* text;
    bool picture;
};

// The copy types choose MathML, text or a fall-back; text and picture go
// in one item, and the answer is true only when both were placed.
// Content is read from the math's text by the CAS, which runs here.
const QString kSum = "<apply>\n\t\t<plus/>\n\t\t<cn type=\"integer\">\n\t\t\t1\n\t\t</cn>\n"
                     "\t\t<cn type=\"integer\">\n\t\t\t2\n\t\t</cn>\n</apply>\n";
class MathMLCopyKinds : public castest::NumericTest {};

TEST_F(MathMLCopyKinds, KindsFallBackAndPictures) {
    hosttest::App();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const struct {
        const char* math;
        const char* text;
        bool picture;
        MathMLCopyType type;
        QString desktop;
        bool result;
    } cases[] = {
        {"1+2", nullptr, true, MathMLCopyContent, "<math>\n" + kSum + "</math>\n", true},
        {"1+2", nullptr, true, MathMLCopyPresentation, "<math>\n<mi>\n\t1+2\n</mi>\n</math>\n", true},
        {"1+2", nullptr, false, MathMLCopyCombined,
         "<math>\n<semantics>\n" + kSum + "<annotation-xml encoding=\"MathML-Presentation\">\n"
         "<mi>\n\t1+2\n</mi>\n</annotation-xml>\n</semantics>\n</math>\n",
         false},
        {"1+2", nullptr, false, MathMLCopyUnicode, "1+2", false},
        // No math: the text goes instead, CR line ends leaving as CR LF.
        {nullptr, "a\rb", true, MathMLCopyContent, "a\r\nb", true},
        {nullptr, "a\rb", false, MathMLCopyUnicode, "a\r\nb", false},
    };
    // The content is the math as typed, also right after a calculation
    // in decimal mode, whose result the CAS would otherwise read back.
    for (bool afterCalculation : {false, true})
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop.toStdString() + (afterCalculation ? " after a decimal calculation" : ""));
        if (afterCalculation) {
            // What a calculation in decimal mode leaves behind it.
            g_cas.entry.parseAfterStatement = 1;
            set_decimal_calc_ok(1);
        }
        clipboard->setText("old");
        Item item(c.math, c.text, c.picture);
        EXPECT_EQ(CopyToWinClipboard(&item, c.type), c.result);
        const QMimeData* mime = clipboard->mimeData();
        ASSERT_NE(mime, nullptr);
        EXPECT_EQ(mime->text(), c.desktop);
        EXPECT_EQ(mime->hasImage(), c.picture);
        if (c.picture) {
            const QImage image = qvariant_cast<QImage>(mime->imageData());
            EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
            EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255));
        }
    }
    // Nothing to copy: the desktop clipboard stays as it was.
    clipboard->setText("old");
    Item empty(nullptr, nullptr, false);
    EXPECT_FALSE(CopyToWinClipboard(&empty, MathMLCopyCombined));
    EXPECT_FALSE(CopyToWinClipboard(nullptr, MathMLCopyCombined));
    EXPECT_EQ(clipboard->text(), "old");

    EXPECT_EQ(MathMLKindOf(1), 2);
    EXPECT_EQ(MathMLKindOf(2), 1);
    EXPECT_EQ(MathMLKindOf(3), 3);
    EXPECT_EQ(MathMLKindOf(0), 0);
    EXPECT_EQ(MathMLKindOf(4), 0);
}

// Keys of the Math palette that type characters of their own (the key data
// gives their texts by id): every copy, as MathML or as text, leaves as the
// character the key shows. The MathML copy wrote U+2A4D (a closed
// intersection with serifs) for the nabla, and every copy the enclosing
// diamond U+20DF for the enclosing square, which a paste made the
// replacement character.
TEST(MathMLCopies, PaletteKeysCharactersCopyAsTheirKeysShowThem) {
    hosttest::App();
    QQmlEngine engine;
    QQmlComponent keyData(&engine, QUrl("qrc:/data/palettes/KeyCode.qml"));
    std::unique_ptr<QObject> table(keyData.create());
    ASSERT_NE(table, nullptr) << qPrintable(keyData.errorString());
    const QVariantMap codes = table->property("charCode").toMap();
    const struct {
        int id;
        char16_t shown;   // the key's character
        char16_t wrong;   // what the copy wrote for it
        bool pastesBack;  // the desktop's character reads back as the key's
    } cases[] = {
        // (A pasted nabla is the second nabla key's, the one-character
        // variable: one desktop character cannot name both.)
        {0x279, 0x2207, 0x2A4D, false},
        {0x27D, 0x20DE, 0x20DF, true},
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const auto& c : cases) {
        const QString sent = codes.value(QString::number(c.id)).toString();
        ASSERT_EQ(sent.size(), 1) << std::hex << c.id;
        const QDSingleCharacterString typed(sent[0].unicode());
        for (const MathMLCopyType type : {MathMLCopyPresentation, MathMLCopyUnicode}) {
            SCOPED_TRACE(QString("key %1, copy type %2").arg(c.id, 0, 16).arg(type).toStdString());
            clipboard->setText("old");
            Item item(typed.Text(), nullptr, false);
            CopyToWinClipboard(&item, type);
            const QString desktop = clipboard->text();
            EXPECT_TRUE(desktop.contains(QChar(c.shown))) << desktop.toStdString();
            EXPECT_FALSE(desktop.contains(QChar(c.wrong))) << desktop.toStdString();
        }
        if (!c.pastesBack) continue;
        clipboard->setText(QString(QChar(c.shown)));
        QDWinClipboard desktop;
        QDString pasted;
        ASSERT_TRUE(desktop.AsString(pasted));
        EXPECT_STREQ(pasted.Text(), typed.Text()) << std::hex << c.id;
    }
    // The parallel sign, which MathML copies wrote for the enclosing square,
    // pastes as the parallel sign's key's character.
    clipboard->setText(QString(QChar(0x2225)));
    QDWinClipboard desktop;
    QDString pasted;
    ASSERT_TRUE(desktop.AsString(pasted));
    EXPECT_STREQ(pasted.Text(), QDSingleCharacterString(codes.value(QString::number(0x276)).toString()[0].unicode()).Text());
}

// Desktop MathML pastes as math, by its content or else its presentation;
// other text, content that cannot be read as written, and markup without
// math offer nothing and leave the target as it was.
TEST(MathMLCopies, DesktopMathMLPastesAsMath) {
    hosttest::App();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const struct {
        QString desktop;
        bool math;
        const char* read;
    } cases[] = {
        {"<math><ci>7*8</ci></math>", false, "old"},
        {"<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mtext>a&lt;b</mtext></math>", true, "a<b"},
        {"7*8", false, "old"},
        {"<math><mi>x</mi></math>", true, "x"},
        {"<math><mfrac><mn>1</mn><mn>2</mn></mfrac></math>", true, "((1)/(2))"},
        {"<math/>", false, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop.toStdString());
        clipboard->setText(c.desktop);
        QDWinClipboard desktop;
        EXPECT_EQ(desktop.FormatIsAvailable(QDClipboard::FormatMathInput), c.math);
        EXPECT_TRUE(desktop.FormatIsAvailable(QDClipboard::FormatText));
        CLinearMathObject target(new StringMathObject(QDString("old")));
        desktop.AsMathInput(target);
        EXPECT_STREQ(target->ConvertToText().Text(), c.read);
    }
    clipboard->clear();
    QDWinClipboard desktop;
    EXPECT_FALSE(desktop.FormatIsAvailable(QDClipboard::FormatMathInput));
}

// Line ends: CR becomes CR LF on the way out, LF pairs are dropped on the
// way in, and the second byte of a two-byte character is never taken for a
// CR, even when it is 0x0D.
TEST(ClipboardLineEnds, ConversionsKeepTwoByteCharacters) {
    const struct {
        const char* in;
        const char* out;
    } outwards[] = {
        {"a\rb", "a\r\nb"}, {"a\r\rb", "a\r\n\r\nb"}, {"\xEC\x0D" "b", "\xEC\x0D" "b"},
        {"\xEC\x0D\r", "\xEC\x0D\r\n"}, {"", ""},
    };
    for (const auto& c : outwards) {
        QDString text(c.in);
        TranslateCR(text);
        EXPECT_STREQ(text.Text(), c.out) << c.in;
    }
    const struct {
        const char* in;
        const char* out;
    } inwards[] = {
        {"a\r\nb", "a\rb"}, {"a\nb", "a\nb"}, {"a\r\n\nb", "a\r\nb"}, {"\xEC\x0D\nb", "\xEC\x0D\nb"},
        {"\xEC\x0D\r\nb", "\xEC\x0D\rb"},
    };
    for (const auto& c : inwards) {
        QDString text(c.in);
        TranslateCRLF(text);
        EXPECT_STREQ(text.Text(), c.out) << c.in;
    }
    const struct {
        const wchar_t* in;
        const char* out;
    } desktop[] = {
        {L"a\nb\nc", "a\rb\rc"}, {L"a\r\nb", "a\rb"}, {L"a\n\rb", "a\rb"}, {L"a\r\nb\nc", "a\rbc"}, {L"", ""},
    };
    for (const auto& c : desktop)
        EXPECT_STREQ(WideStringToQDString(c.in).Text(), c.out);
}

// ---- over a running calculator ------------------------------------------------------------

// What the focused window's copy yields: math, text, or nothing.
std::string gMath;
std::string gText;
std::atomic<int> gRuns{0};
// A message that keeps the calculator out of its idle wait until the
// desktop lets it go.
constexpr unsigned short kStayAwake = 0x7F32;
std::atomic<bool> gLetGo{true};

class Source : public KitWindow {
public:
    explicit Source(const KitRect& r) : KitWindow(r, BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgCopy) {
            if (!gMath.empty())
                Presentation()->SetClipboard(
                    new QDMathInputClipboard(CLinearMathObject(new StringMathObject(QDString(gMath.c_str())))), true);
            else if (!gText.empty())
                Presentation()->SetScratchPad(gText.c_str());
            return 0;
        }
        if (m.type == kStayAwake) {
            gLetGo.wait(false);
            return 0;
        }
        return KitWindow::Message(m);
    }
};

void sourceStart(KitPresentationManager* pm) {
    auto* frame = new host_test::PlainFrame(pm->clientRect);
    auto* source = new Source(KitRect(10, 10, 250, 35));
    frame->Add(source, 1);
    pm->Add(frame, 1);
    pm->inputThing = source;
    ++gRuns;
}

class MathMLExchange : public host_test::RunningShell {
protected:
    void SetUp() override {
        hosttest::App();
        Prepare();
        {
            QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", 0, false);
            m = 0;
        }
        Singleton<QuandrelWindow>::Instance()->Initialize();
        app = std::make_unique<Quandrel>();
        Start(sourceStart, gRuns);
        driver = std::make_unique<host_test::DialogDriver>();
        gMath = "12+34";
        gText.clear();
    }
    void TearDown() override {
        EXPECT_EQ(driver->unexpected, 0);
        EXPECT_EQ(driver->StepsLeft(), 0u);
        driver.reset();
        Stop();
        app.reset();
        Restore();
    }
    static std::string OwnClipboardText() {
        std::string text;
        Held([&] {
            QDString own;
            KitThing::Presentation()->GetClipboardText(own);
            text = own.Text();
        });
        return text;
    }
    // The export's file dialog: choose the filter, type the name, accept;
    // then answer a question about replacing a file when one is given, and
    // a box that follows it when then is given. accepting runs just before
    // the file dialog is accepted.
    void Export(const QString& filter, const QString& name, QMessageBox::StandardButton answer = QMessageBox::NoButton,
                QMessageBox::StandardButton then = QMessageBox::NoButton,
                const std::function<void()>& accepting = {}) {
        // The menu does nothing while the calculator is busy (its clock may
        // wake it just after the start), so the export waits for it.
        ASSERT_TRUE(hosttest::WaitWithEvents([] { return !TheCalculatorPort().IsCalcBusy(); }));
        driver->Then([this, filter, name, accepting](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(home);
            dialog->selectNameFilter(filter);
            if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                edit->setText(name);
            if (accepting)
                accepting();
            QMetaObject::invokeMethod(dialog, "accept");
        });
        if (answer != QMessageBox::NoButton)
            driver->Answer(answer);
        if (then != QMessageBox::NoButton)
            driver->Answer(then);
        app->onMathMLExport();
    }
    QString Read(const QString& name) const {
        QFile f(home + "/" + name);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    std::unique_ptr<Quandrel> app;
    std::unique_ptr<host_test::DialogDriver> driver;
};

// A selection copied as MathML reaches the desktop beside its picture, and
// the calculator's own clipboard is as it was before.
TEST_F(MathMLExchange, SelectionCopiesLeaveTheOwnClipboardAlone) {
    Held([] { KitThing::Presentation()->SetClipboard(new QDTextClipboard("own"), false); });
    app->onMathMLToClipPresentation();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), "<math>\n<mi>\n\t12+34\n</mi>\n</math>\n");
    EXPECT_TRUE(mime->hasImage());
    EXPECT_EQ(OwnClipboardText(), "own");
}

// The typed suffix wins, case-blind; without one the filter's is added;
// any other suffix gives bare MathML under the name typed.
TEST_F(MathMLExchange, ExportChoosesThePageBySuffixThenFilter) {
    const StringResource s;
    const struct {
        QString filter;
        QString typed;
        QString written;
        const char* marker;  // what only that page kind holds
    } cases[] = {
        {s.getMessage(8012), "a", "a.xhtml", "<html xmlns"},
        {s.getMessage(8003), "b", "b.mml", nullptr},
        {s.getMessage(8013), "c", "c.xml", "DTD MathML 2.0"},
        {s.getMessage(8011), "d.xml", "d.xml", "DTD MathML 2.0"},
        {s.getMessage(8011), "e.txt", "e.txt", nullptr},
        {s.getMessage(8011), "f.XHTML", "f.XHTML", "<html xmlns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Export(c.filter, c.typed);
        const QString page = Read(c.written);
        // Bare MathML is the markup alone; the pages carry its namespace.
        if (c.marker) {
            EXPECT_TRUE(page.contains(c.marker));
            EXPECT_TRUE(page.contains("<math xmlns='http://www.w3.org/1998/Math/MathML'>\n<mi>\n\t12+34\n</mi>\n</math>\n"))
                << page.toStdString();
        } else {
            EXPECT_EQ(page, "<math>\n<mi>\n\t12+34\n</mi>\n</math>\n");
        }
    }
}

// The suffix is added before the checks: a locked doc.mml is refused when
// "doc" is typed, an existing one is overwritten only when confirmed, and
// a selection without math writes nothing and says why.
TEST_F(MathMLExchange, ExportChecksTheFileItWillWrite) {
    const QString mml = StringResource().getMessage(8011);
    const QString locked = home + "/locked.mml";
    {
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    // A privileged user may write any file: the refusal is then not seen.
    if (!QFileInfo(locked).isWritable()) {
        Export(mml, "locked", QMessageBox::Ok);
        ASSERT_FALSE(driver->seen.empty());
        EXPECT_EQ(driver->seen.back().text, StringResource().getMessage(172));
        EXPECT_EQ(Read("locked.mml"), "kept");
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    Export(mml, "locked", QMessageBox::No);
    EXPECT_EQ(Read("locked.mml"), "kept");
    Export(mml, "locked", QMessageBox::Yes);
    EXPECT_TRUE(Read("locked.mml").contains("<mi>\n\t12+34\n</mi>"));

    // With no math selected the user is told so, and no file is made.
    gMath.clear();
    gText = "text only";
    Export(mml, "none", QMessageBox::Ok);
    EXPECT_FALSE(QFileInfo::exists(home + "/none.mml"));
    ASSERT_FALSE(driver->seen.empty());
    EXPECT_EQ(driver->seen.back().text.toStdString(), "No Items Selected");
    EXPECT_EQ(OwnClipboardText(), "") << "the calculator's clipboard is put back";
}

// A calculator that is awake when the dialog closes (its clock woke it, or
// a message came meanwhile) is waited for: the export used to be dropped
// then, without a word.
TEST_F(MathMLExchange, ExportWaitsForACalculatorAwakeForAMoment) {
    gLetGo = false;
    Export(StringResource().getMessage(8011), "awake", QMessageBox::NoButton, QMessageBox::NoButton, [] {
        Held([] {
            KitMessage m(kStayAwake, KitThing::Presentation()->inputThing);
            KitThing::MessageQueue()->Push(&m);
        });
        // Handled only after the dialog's loop has ended: events posted
        // while a loop handles one wait for its next round.
        QTimer::singleShot(0, [] {
            gLetGo = true;
            gLetGo.notify_all();
        });
    });
    gLetGo = true;
    gLetGo.notify_all();
    EXPECT_EQ(Read("awake.mml"), "<math>\n<mi>\n\t12+34\n</mi>\n</math>\n");
    EXPECT_TRUE(driver->seen.size() == 1 && driver->seen[0].kind == "file") << "nothing further is asked or told";
}

// What is no regular file, or a link out of the folder, is never replaced
// by an export (a link used to be followed, and the file it led to
// replaced): the user is told, and what stood there stays.
TEST_F(MathMLExchange, ExportReplacesOnlyRegularFilesInTheFolder) {
    const QString mml = StringResource().getMessage(8011);
    const QString outside = QDir::homePath() + "/outside.mml";
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    ASSERT_EQ(mkfifo(QFile::encodeName(home + "/pipe.mml").constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(outside, home + "/away.mml"));
    for (const char* name : {"pipe", "away"}) {
        SCOPED_TRACE(name);
        const QString path = home + "/" + name + ".mml";
        Export(mml, name, QMessageBox::Yes, QMessageBox::Ok);
        ASSERT_FALSE(driver->seen.empty());
        EXPECT_EQ(driver->seen.back().text.toStdString(),
                  (StringResource().getMessage(104) + "\n\"" + path + "\"").toStdString());
        EXPECT_EQ(driver->seen.back().icon, QMessageBox::Warning);
    }
    struct stat info;
    ASSERT_EQ(::lstat(QFile::encodeName(home + "/pipe.mml").constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(QFileInfo(home + "/away.mml").isSymLink());
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "kept");
    f.close();
    QFile::remove(outside);
}

}  // namespace mathml_exchange_test
