#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSharedMemory>
#include <QCoreApplication>
#include <QFile>
#include <QUuid>

#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "HostTestSupport.h"
#include "ShellTestSupport.h"
#include "host/InstanceMessages.h"
#include "host/InstanceWake.h"
#include "host/ProgramEntry.h"
#include "host/SingleApplication.h"

namespace single_instance_test {

std::vector<char> emptySegment(size_t size = 5000) { return std::vector<char>(size, 0); }

TEST(InstanceRecords, ExactBytes) {
    std::vector<char> s = emptySegment(32);
    ASSERT_TRUE(QdAppendInstanceRecord(s.data(), s.size(), "hello"));
    const char expected[] = {1, '5', 'h', 'e', 'l', 'l', 'o', 0};
    EXPECT_EQ(std::memcmp(s.data(), expected, sizeof expected), 0);

    // An empty text is the byte 1 and the digit 0.
    std::vector<char> e = emptySegment(8);
    ASSERT_TRUE(QdAppendInstanceRecord(e.data(), e.size(), ""));
    EXPECT_EQ(e[0], 1);
    EXPECT_EQ(e[1], '0');
    EXPECT_EQ(e[2], 0);
    EXPECT_EQ(QdReadInstanceRecords(e.data(), e.size()), QStringList{""});

    const QString fourteen = QString::fromUtf8("/tmp/\xc3\xa9t\xc3\xa9.vqd");  // 14 bytes of UTF-8
    EXPECT_EQ(QdEncodeInstanceRecord(fourteen).left(3), QByteArray("\x02" "14", 3));
}

TEST(InstanceRecords, TextsArriveInTheOrderWritten) {
    std::vector<char> s = emptySegment();
    const QStringList texts = {"/home/a/one.vqd", "", QString::fromUtf8("/home/\xe2\x82\xac/two.xqd")};
    for (const QString& t : texts) ASSERT_TRUE(QdAppendInstanceRecord(s.data(), s.size(), t));
    EXPECT_EQ(QdReadInstanceRecords(s.data(), s.size()), texts);
}

TEST(InstanceRecords, AnEmbeddedZeroCutsTheText) {
    std::vector<char> s = emptySegment(16);
    const char record[] = {1, '4', 'a', 'b', 0, 'c'};
    std::memcpy(s.data(), record, sizeof record);
    EXPECT_EQ(QdReadInstanceRecords(s.data(), s.size()), QStringList{"ab"});
}

// Whatever the segment holds, reading stays inside it and keeps only the
// well-formed records before the first bad one.
TEST(InstanceRecords, MalformedOrOversizedRecordsAreIgnored) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        QStringList expected;
    };
    const Case cases[] = {
        {"length past the end", {1, '9', 'a', 'b'}, {}},
        {"digits past the end", {3, '1', '2'}, {}},
        {"not a digit", {1, 'x', 'a'}, {}},
        {"too many digits", {200, '1', '1', '1'}, {}},
        {"ten digits", {10, '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', 'a'}, {}},
        {"good then bad", {1, '1', 'a', 2, '9', '9'}, {"a"}},
        {"no end byte", {1, '1', 'a', 1, '1', 'b'}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        // An exactly sized copy, so that reading one byte past it is caught.
        std::vector<char> s(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(QdReadInstanceRecords(s.data(), s.size()), c.expected) << c.name;
        EXPECT_FALSE(QdAppendInstanceRecord(s.data(), s.size(), "z")) << c.name;
        EXPECT_EQ(std::memcmp(s.data(), c.bytes.data(), s.size()), 0) << c.name << ": segment unchanged";
    }
}

TEST(InstanceRecords, ARecordThatDoesNotFitIsNotWritten) {
    std::vector<char> s = emptySegment(10);
    ASSERT_TRUE(QdAppendInstanceRecord(s.data(), s.size(), "abcd"));   // 6 bytes + end
    EXPECT_FALSE(QdAppendInstanceRecord(s.data(), s.size(), "ab"));    // 4 + end do not fit in 4
    EXPECT_TRUE(QdAppendInstanceRecord(s.data(), s.size(), "a"));      // 3 + end fit
    EXPECT_EQ(QdReadInstanceRecords(s.data(), s.size()), (QStringList{"abcd", "a"}));
    std::vector<char> big = emptySegment();
    EXPECT_FALSE(QdAppendInstanceRecord(big.data(), big.size(), QString(5000, 'x')));
    EXPECT_EQ(big[0], 0);
}

QString uniqueKey() { return "QdTest-" + QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A segment left behind by an owner that died must not keep later starts
// from owning it.
TEST(SingleInstanceSegment, AnAbandonedSegmentIsRecovered) {
    host_test::shellApplication();
    const QString key = uniqueKey();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QSharedMemory owner(key);
        const bool created = owner.create(SingleApplication::kSegmentSize);
        _exit(created ? 0 : 1);  // dies without detaching, as a crash would
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    QSharedMemory next(key);
    ASSERT_FALSE(next.create(SingleApplication::kSegmentSize)) << "the dead owner's segment is still there";
    SingleApplication::RecoverAbandonedSegment(key);
    ASSERT_TRUE(next.create(SingleApplication::kSegmentSize));
}

TEST(SingleInstanceSegment, ALiveOwnerKeepsItsSegment) {
    host_test::shellApplication();
    const QString key = uniqueKey();
    QSharedMemory owner(key);
    ASSERT_TRUE(owner.create(SingleApplication::kSegmentSize));
    SingleApplication::RecoverAbandonedSegment(key);
    QSharedMemory later(key);
    EXPECT_FALSE(later.create(SingleApplication::kSegmentSize));
    ASSERT_TRUE(later.attach());
    owner.lock();
    QdAppendInstanceRecord(static_cast<char*>(owner.data()), SingleApplication::kSegmentSize, "x.vqd");
    owner.unlock();
    EXPECT_EQ(QdReadInstanceRecords(static_cast<const char*>(later.constData()), SingleApplication::kSegmentSize),
              QStringList{"x.vqd"});
}

TEST(SingleInstanceSegment, KeyIsPerUser) {
    const QString key = SingleApplication::SegmentKey("Quandrel");
    EXPECT_TRUE(key.startsWith("Quandrel-"));
    EXPECT_EQ(key.mid(9).toULong(), static_cast<unsigned long>(getuid()));
}

// A later instance nudges the first through the pipe beside the segment,
// so the first reads the segment when told instead of every 200 ms; with
// nobody listening (or a pipe left by a crashed owner) the nudge fails
// without waiting.
TEST(SingleInstanceWake, ANudgeReachesTheListenerOnly) {
    host_test::shellApplication();
    const QString key = uniqueKey();
    EXPECT_FALSE(InstanceWake::Nudge(key));
    {
        InstanceWake stale;
        ASSERT_TRUE(stale.Listen(key));
    }
    EXPECT_FALSE(InstanceWake::Nudge(key)) << "the pipe went with its owner";
    ASSERT_EQ(mkfifo(QFile::encodeName(InstanceWake::PathFor(key)).constData(), 0600), 0);
    EXPECT_FALSE(InstanceWake::Nudge(key)) << "a crashed owner's pipe has no reader";

    InstanceWake first;
    ASSERT_TRUE(first.Listen(key));
    int nudges = 0;
    QObject::connect(&first, &InstanceWake::nudged, [&] { ++nudges; });
    QCoreApplication::processEvents();
    EXPECT_EQ(nudges, 0);
    ASSERT_TRUE(InstanceWake::Nudge(key));
    ASSERT_TRUE(InstanceWake::Nudge(key));
    ASSERT_TRUE(hosttest::WaitWithEvents([&] { return nudges > 0; }, 5000));
    // Both nudges are taken at once or one by one; afterwards the pipe is
    // quiet again.
    const int taken = nudges;
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_LE(nudges, 2);
    EXPECT_GE(nudges, taken);
}

TEST(UiLanguage, FirstKnownLanguageWins) {
    struct Case { QStringList list; QString expected; };
    const Case cases[] = {
        {{"pt-BR", "fr-CA"}, "fr"},
        {{"zh-Hans"}, "en"},
        {{}, "en"},
        {{"de_AT"}, "de"},
        {{"fi-FI", "es"}, "fi"},
        {{"EN-us", "es-419"}, "es"},  // codes are compared exactly
    };
    for (const Case& c : cases) EXPECT_EQ(QdChooseUiLanguage(c.list), c.expected) << qPrintable(c.list.join(','));
}

// With the software scene graph the X platform is kept from loading the GL
// driver and from handing the windows' pixels over in shared memory (a
// round trip at every repaint of the same part); a renderer, a GL
// integration or a shared memory choice the user made is left alone.
TEST(ProgramEntry, SoftwareSceneGraphKeepsTheXPlatformFromOpenGL) {
    const QByteArray backend = qgetenv("QT_QUICK_BACKEND");
    const QByteArray integration = qgetenv("QT_XCB_GL_INTEGRATION");
    const bool hadIntegration = qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION");
    const QByteArray noSharedMemory = qgetenv("QT_XCB_NO_MITSHM");
    const bool hadNoSharedMemory = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    qunsetenv("QT_QUICK_BACKEND");

    qunsetenv("QT_XCB_GL_INTEGRATION");
    qunsetenv("QT_XCB_NO_MITSHM");
    QdChooseSceneGraph();
    EXPECT_EQ(qgetenv("QT_XCB_GL_INTEGRATION"), "none");
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));

    qputenv("QT_XCB_GL_INTEGRATION", "xcb_egl");
    qputenv("QT_XCB_NO_MITSHM", "");
    QdChooseSceneGraph();
    EXPECT_EQ(qgetenv("QT_XCB_GL_INTEGRATION"), "xcb_egl");
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
    EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), "") << "the user's own setting";

    qunsetenv("QT_XCB_GL_INTEGRATION");
    qunsetenv("QT_XCB_NO_MITSHM");
    qputenv("QT_QUICK_BACKEND", "custom");
    QdChooseSceneGraph();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));

    if (backend.isEmpty()) qunsetenv("QT_QUICK_BACKEND");
    else qputenv("QT_QUICK_BACKEND", backend);
    if (hadIntegration) qputenv("QT_XCB_GL_INTEGRATION", integration);
    else qunsetenv("QT_XCB_GL_INTEGRATION");
    if (hadNoSharedMemory) qputenv("QT_XCB_NO_MITSHM", noSharedMemory);
    else qunsetenv("QT_XCB_NO_MITSHM");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}

}  // namespace single_instance_test
