// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testsupport.h"

#include "core/export/filewriting.h"
#include "core/startup/application.h"
#include "plotprograms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>

// A saved file: written whole or not at all, the old file kept on any failure, and the
// reason told in Russian as the user meets it.
class TestFileWriting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldKeepTheOldFileAndSayWhy_data();
    void shouldKeepTheOldFileAndSayWhy();
    void shouldKeepTheReplacedFilesPermissions();
    void shouldReplaceTheFileALinkNames();
    void shouldReportAFileSizeLimitAfterStartingAsTheProgramsDo();
    void shouldSayWhyOnAReadOnlyDisk_data();
    void shouldSayWhyOnAReadOnlyDisk();
};

namespace {

const QByteArray old = "a file the user keeps";

// Set in the copy of the test that runs with a read-only disk mounted there.
constexpr char readOnlyDiskVariable[] = "CALCULUSPLOTS_TEST_READONLY_DISK";

} // namespace

void TestFileWriting::initTestCase()
{
    failOnUnexpectedWarnings();
}

void TestFileWriting::shouldKeepTheOldFileAndSayWhy_data()
{
    QTest::addColumn<QString>("name"); // in a folder of the test's own unless absolute
    QTest::addColumn<bool>("oldFile"); // whether a file the user keeps is there before
    QTest::addColumn<int>("mode");     // the old file's permissions
    QTest::addColumn<QString>("reason");
    // Linux allows 255 bytes for a name: 256 Latin letters, or 128 Cyrillic ones of two
    // bytes each, are one too many.
    QTest::newRow("name of 256 Latin letters")
        << QString(252, QLatin1Char('a')) + ".png" << false << 0644 << "имя файла слишком длинное";
    QTest::newRow("name of 256 bytes in Cyrillic")
        << QString(126, QChar(0x436)) + ".png" << false << 0644 << "имя файла слишком длинное";
    // sysfs lets no one create files, not even root.
    QTest::newRow("folder that cannot be written")
        << "/sys/graph.png" << false << 0644 << "нет права создавать файлы в папке «/sys»";
    QTest::newRow("read-only file in a writable folder")
        << "graph.png" << true << 0444 << "файл доступен только для чтения";
    QTest::newRow("missing folder") << "missing/graph.png" << false << 0644 << "папки «";
    QTest::newRow("full disk") << "full" << false << 0644 << "на диске нет места";
    QTest::newRow("folder of that name") << "" << false << 0644 << "это имя папки, а не файла";
}

void TestFileWriting::shouldKeepTheOldFileAndSayWhy()
{
    QFETCH(QString, name);
    QFETCH(bool, oldFile);
    QFETCH(int, mode);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = QDir::isAbsolutePath(name) ? name : dir.filePath(name);
    // A full disk: the device that takes no byte, as /dev/full. Root makes one of its own,
    // so that a fault that replaced the device would not replace the system's.
    if (name == QLatin1String("full")) {
        if (::geteuid() != 0)
            path = QStringLiteral("/dev/full");
        else
            QCOMPARE(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)),
                     0);
    }
    if (oldFile) {
        writeContents(path, old);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    }
    const std::optional<QString> problem = graphexport::writeFile(path, QByteArray(5000, 'x'));
    QVERIFY(problem);
    QVERIFY2(problem->startsWith(reason), qPrintable(*problem));
    if (oldFile)
        QCOMPARE(contents(path), old);
    // Nothing half written is left, beside the file or in /dev.
    const QStringList kept = oldFile ? QStringList{name} : QStringList();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), kept);
    QCOMPARE(QDir(QStringLiteral("/dev"))
                 .entryList({QStringLiteral(".graph-*")}, QDir::Files | QDir::Hidden),
             QStringList());
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists());
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

void TestFileWriting::shouldKeepTheReplacedFilesPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("graph.svg");
    writeContents(path, old);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    QCOMPARE(graphexport::writeFile(path, "new"), std::nullopt);
    QCOMPARE(contents(path), QByteArray("new"));
    QCOMPARE(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ReadGroup);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"graph.svg"});
}

void TestFileWriting::shouldReplaceTheFileALinkNames()
{
    // A link the user made to a link to a file elsewhere stays a link, and so does the link
    // it names; the file at the end gets the graph.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
    const QString target = dir.filePath("elsewhere/graph.png");
    writeContents(target, old);
    QVERIFY(QFile::link(QStringLiteral("elsewhere/graph.png"), dir.filePath("link.png")));
    QVERIFY(QFile::link(QStringLiteral("link.png"), dir.filePath("second.png")));
    QCOMPARE(graphexport::writeFile(dir.filePath("second.png"), "new"), std::nullopt);
    QVERIFY(QFileInfo(dir.filePath("second.png")).isSymLink());
    QVERIFY(QFileInfo(dir.filePath("link.png")).isSymLink());
    QCOMPARE(contents(target), QByteArray("new"));
    QCOMPARE(QDir(dir.filePath("elsewhere")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"graph.png"});
}

void TestFileWriting::shouldReportAFileSizeLimitAfterStartingAsTheProgramsDo()
{
    // Started as the programs start, under ulimit -f 20: a write of 84 kB past the limit is
    // an error to report, not the end of the program.
    std::signal(SIGXFSZ, SIG_DFL);
    prepareApplication(*qApp, plotPrograms().front()->info);
    QTemporaryDir dir;
    const QString path = dir.filePath("graph.pdf");
    writeContents(path, old);
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    const rlimit before = limits;
    limits.rlim_cur = 20 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limits), 0);
    const std::optional<QString> problem = graphexport::writeFile(path, QByteArray(84000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);
    QCOMPARE(problem, QStringLiteral("файл больше, чем разрешает ограничение на размер файлов"));
    QCOMPARE(contents(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"graph.pdf"});
}

void TestFileWriting::shouldSayWhyOnAReadOnlyDisk_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("new file") << "new.png";
    QTest::newRow("file the user keeps") << "graph.png";
}

void TestFileWriting::shouldSayWhyOnAReadOnlyDisk()
{
    // A disk mounted read-only, as a write-protected USB stick is: the test runs this row
    // again in a mount namespace of its own, with a small disk in memory that holds a file
    // the user keeps and is then made read-only.
    QFETCH(QString, name);
    const QString disk = qEnvironmentVariable(readOnlyDiskVariable);
    if (disk.isEmpty()) {
        if (QProcess::execute(QStringLiteral("unshare"), {"-rm", "true"}) != 0)
            QSKIP("this system lets no one make a mount namespace of their own");
        QTemporaryDir dir;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(readOnlyDiskVariable), dir.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        const QString script = QStringLiteral(
            "mount -t tmpfs -o size=1m disk \"$1\" && printf %s \"$2\" > \"$1/graph.png\" &&"
            " mount -o remount,ro \"$1\" || exit 77; exec \"$3\" \"$4\"");
        child.start(QStringLiteral("unshare"),
                    {"-rm", "sh", "-c", script, "sh", dir.path(), QString::fromLatin1(old),
                     QCoreApplication::applicationFilePath(),
                     QStringLiteral("shouldSayWhyOnAReadOnlyDisk:") + QTest::currentDataTag()});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        if (child.exitCode() == 77)
            QSKIP(qPrintable("no disk could be mounted here: " + output));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        return;
    }
    const QString path = QDir(disk).filePath(name);
    const std::optional<QString> problem = graphexport::writeFile(path, QByteArray(5000, 'x'));
    QCOMPARE(problem, QStringLiteral("диск доступен только для чтения"));
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), QStringList{"graph.png"});
    QCOMPARE(contents(QDir(disk).filePath("graph.png")), old);
}

QTEST_MAIN(TestFileWriting)
#include "tst_filewriting.moc"
