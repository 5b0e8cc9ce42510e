// Start at log-on: the autostart entry's Exec line survives any path, a desktop's own "off"
// counts, init only refreshes what exists, an entry of an earlier version under another name is
// taken over and never left beside the current one, and the Run key form for Windows.
#include "quelvane_runtime/run_on_boot_desktop.h"
#include "quelvane_runtime/windows_run_key_entry.h"
#include "quelvane_runtime/xdg_autostart_entry.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class RunOnBootTest : public QObject {
    Q_OBJECT
private slots:
    // RunOnBoot works on one entry for the whole process. Tests that use it first put in their own
    // with setEntryForTests, pointing to a temporary folder, and check the file through a second
    // XdgAutostartEntry.
    void execLineKeepsThePath_data();
    void execLineKeepsThePath();
    void writesAndRemovesTheEntry();
    void desktopSwitchedItOff_data();
    void desktopSwitchedItOff();
    void initRefreshesOnlyAnExistingEntry();
    void adoptsTheEntryOfAnEarlierVersion_data();
    void adoptsTheEntryOfAnEarlierVersion();
    void readsExecLinesOfOtherWriters_data();
    void readsExecLinesOfOtherWriters();
    void windowsRunKey();
};

void RunOnBootTest::execLineKeepsThePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/opt/quelvane/quelvane_ornet" << R"("/opt/quelvane/quelvane_ornet")";
    QTest::newRow("blank") << "/home/a b/ornet" << R"("/home/a b/ornet")";
    // Two layers of escaping: quoting the argument puts a backslash before the quote, and the
    // string rules of desktop files double that backslash. The file therefore holds two
    // backslashes and the quote.
    QTest::newRow("quote") << "/tmp/a\"b" << R"("/tmp/a\\"b")";
    QTest::newRow("dollar and backtick") << "/tmp/$HOME`x`" << R"("/tmp/\\$HOME\\`x\\`")";
    // By the same two layers one backslash becomes two and then four.
    QTest::newRow("backslash") << "/tmp/a\\b" << R"("/tmp/a\\\\b")";
    // A single % would start a field code, which the desktop replaces when it launches the entry;
    // doubled, it stands for itself.
    QTest::newRow("percent is no field code") << "/tmp/100%u" << R"("/tmp/100%%u")";
    QTest::newRow("semicolon and hash") << "/tmp/a;b#c" << R"("/tmp/a;b#c")";
}

void RunOnBootTest::execLineKeepsThePath()
{
    QFETCH(QString, path);
    QFETCH(QString, exec);
    // Checked in both directions, so that what is written is also read back as the same path.
    QCOMPARE(XdgAutostartEntry::quoteExecArgument(path), exec);
    QCOMPARE(XdgAutostartEntry::firstExecArgument(exec), path);
}

void RunOnBootTest::writesAndRemovesTheEntry()
{
    QTemporaryDir dir;
    // The autostart folder does not exist yet, so switching the entry on has to create it.
    XdgAutostartEntry entry(QStringLiteral("quelvane-ornet"), QStringLiteral("Quelvane Ornet"),
                            dir.path() + QStringLiteral("/autostart"));
    QVERIFY(!entry.isEnabled());
    entry.setEnabled(true, {QStringLiteral("/opt/q o/ornet"), QStringLiteral("--web-server"), QStringLiteral("http://127.0.0.1:8787/a b")});
    QVERIFY(entry.isEnabled());
    QCOMPARE(entry.registeredCommand(), (QStringList{QStringLiteral("/opt/q o/ornet"), QStringLiteral("--web-server"),
                                                     QStringLiteral("http://127.0.0.1:8787/a b")}));
    QFile file(entry.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QLatin1String("[Desktop Entry]\nType=Application\n")));
    // Every argument is quoted, also those without blanks.
    QVERIFY(text.contains(QLatin1String("\nExec=\"/opt/q o/ornet\" \"--web-server\" \"http://127.0.0.1:8787/a b\"\n")));
    QVERIFY(text.contains(QLatin1String("\nName=Quelvane Ornet\n")));
    file.close();
    entry.setEnabled(false, {});
    QVERIFY(!QFile::exists(entry.filePath()));
    QVERIFY(!entry.isEnabled());
    entry.setEnabled(false, {}); // nothing to remove: no harm
}

void RunOnBootTest::desktopSwitchedItOff_data()
{
    // Lines added to an otherwise valid entry, as a desktop's settings would leave them.
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("as written") << "" << true;
    QTest::newRow("hidden") << "Hidden=true\n" << false;
    QTest::newRow("autostart disabled") << "X-GNOME-Autostart-enabled=false\n" << false;
    QTest::newRow("hidden false") << "Hidden=false\n" << true;
}

void RunOnBootTest::desktopSwitchedItOff()
{
    QFETCH(QString, extra);
    QFETCH(bool, enabled);
    QTemporaryDir dir;
    XdgAutostartEntry entry(QStringLiteral("q"), QStringLiteral("Q"), dir.path());
    QFile file(entry.filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written by hand rather than through setEnabled, so that only the reading side is tested.
    file.write(("[Desktop Entry]\nType=Application\nExec=/opt/q\n" + extra).toUtf8());
    file.close();
    QCOMPARE(entry.isEnabled(), enabled);
}

void RunOnBootTest::initRefreshesOnlyAnExistingEntry()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/autostart");
    RunOnBoot::setEntryForTests(std::make_unique<XdgAutostartEntry>(QStringLiteral("q"), QStringLiteral("Q"), folder));
    // Works on the same file as the entry handed over above, and so shows what RunOnBoot really
    // left on the disk.
    XdgAutostartEntry probe(QStringLiteral("q"), QStringLiteral("Q"), folder);

    // Never registered: init leaves it so.
    RunOnBoot::init(QStringLiteral("Q"), QStringLiteral("/new/ornet"));
    QVERIFY(!RunOnBoot::isEnabled());
    QVERIFY(!QFile::exists(probe.filePath()));

    // Registered by an older install elsewhere: the path is brought up to date.
    probe.setEnabled(true, {QStringLiteral("/old/ornet")});
    RunOnBoot::init(QStringLiteral("Q"), QStringLiteral("/new/ornet"));
    QCOMPARE(probe.registeredExecutable(), QStringLiteral("/new/ornet"));

    // Started with other launch options now (web mode): the entry repeats them, and drops
    // them again when the client runs without.
    const QStringList web{QStringLiteral("--web-mode"), QStringLiteral("--web-server"),
                          QStringLiteral("https://gate.example/x?y=1")};
    RunOnBoot::init(QStringLiteral("Q"), QStringLiteral("/new/ornet"), web);
    QCOMPARE(probe.registeredCommand(), QStringList{QStringLiteral("/new/ornet")} + web);
    RunOnBoot::init(QStringLiteral("Q"), QStringLiteral("/new/ornet"));
    QCOMPARE(probe.registeredCommand(), QStringList{QStringLiteral("/new/ornet")});

    // Switched off in the desktop's own settings: init does not switch it back on.
    QFile file(probe.filePath());
    // Appended, so that the Exec line stays as init wrote it and only the switch changes.
    QVERIFY(file.open(QIODevice::Append));
    file.write("Hidden=true\n");
    file.close();
    RunOnBoot::init(QStringLiteral("Q"), QStringLiteral("/newer/ornet"));
    QVERIFY(!RunOnBoot::isEnabled());
    // The file keeps /new/ornet, since init leaves an entry alone that is switched off. The newer
    // path is still remembered and gets written when the user switches the entry on below.
    QCOMPARE(probe.registeredExecutable(), QStringLiteral("/new/ornet"));

    // The user's own switch, both ways.
    RunOnBoot::setEnabled(true);
    QVERIFY(RunOnBoot::isEnabled());
    QCOMPARE(probe.registeredExecutable(), QStringLiteral("/newer/ornet"));
    RunOnBoot::setEnabled(false);
    QVERIFY(!QFile::exists(probe.filePath()));
}

void RunOnBootTest::adoptsTheEntryOfAnEarlierVersion_data()
{
    // What the autostart folder holds when the client starts ("-": no such file), and what the
    // current entry is afterwards.
    QTest::addColumn<QString>("former");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("executable");
    QTest::newRow("earlier entry only: moved and brought up to date")
        << "Exec=/old/ornet\n" << "-" << true << true << "/new/ornet";
    // Only an entry that is switched on gets the new path; this one keeps /old/ornet under its new
    // name.
    QTest::newRow("earlier entry switched off: moved, stays off")
        << "Exec=/old/ornet\nHidden=true\n" << "-" << true << false << "/old/ornet";
    // The current entry wins even though it is switched off: the former file goes, and neither the
    // path nor the switch is carried over.
    QTest::newRow("both: the current one stays as it is")
        << "Exec=/old/ornet\n" << "Exec=/newer/ornet\nX-GNOME-Autostart-enabled=false\n" << true << false
        << "/newer/ornet";
    // Without a file there is no executable to report, hence the empty text.
    QTest::newRow("neither: nothing registered") << "-" << "-" << false << false << "";
}

void RunOnBootTest::adoptsTheEntryOfAnEarlierVersion()
{
    QFETCH(QString, former);
    QFETCH(QString, current);
    QFETCH(bool, exists);
    QFETCH(bool, enabled);
    QFETCH(QString, executable);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/autostart");
    QVERIFY(QDir().mkpath(folder));
    const QString formerPath = folder + QStringLiteral("/quelvane-ornet.desktop");
    const QString currentPath = folder + QStringLiteral("/org.quelvane.Ornet.desktop");
    const auto write = [](const QString &path, const QString &lines) {
        QFile file(path);
        // On failure this returns from the lambda only; the test is marked as failed but runs on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Q\n%1").arg(lines).toUtf8());
    };
    if (former != QLatin1String("-"))
        write(formerPath, former);
    if (current != QLatin1String("-"))
        write(currentPath, current);
    // The last argument lists the names of earlier entries, without .desktop; it has to match
    // formerPath for the entry to be found.
    RunOnBoot::setEntryForTests(std::make_unique<XdgAutostartEntry>(
        QStringLiteral("org.quelvane.Ornet"), QStringLiteral("Q"), folder, QStringList{QStringLiteral("quelvane-ornet")}));
    // Made without the earlier names, so it looks at the current entry alone.
    XdgAutostartEntry probe(QStringLiteral("org.quelvane.Ornet"), QStringLiteral("Q"), folder);

    RunOnBoot::init(QStringLiteral("Q"), QStringLiteral("/new/ornet"));
    // Holds for each row: whether the former entry was moved, outdone by the current one or never
    // there, it is gone after init.
    QVERIFY(!QFile::exists(formerPath));
    QCOMPARE(QFile::exists(currentPath), exists);
    QCOMPARE(RunOnBoot::isEnabled(), enabled);
    QCOMPARE(probe.registeredExecutable(), executable);

    // An earlier version that wrote its entry again meanwhile: the user's switch, either way,
    // leaves only the current entry.
    write(formerPath, QStringLiteral("Exec=/old/ornet\n"));
    RunOnBoot::setEnabled(true);
    QVERIFY(!QFile::exists(formerPath));
    // Switching on writes the path given to init in every row, also where init had left another
    // one in place.
    QCOMPARE(probe.registeredExecutable(), QStringLiteral("/new/ornet"));
    write(formerPath, QStringLiteral("Exec=/old/ornet\n"));
    RunOnBoot::setEnabled(false);
    QVERIFY(!QFile::exists(formerPath));
    QVERIFY(!QFile::exists(currentPath));
}

void RunOnBootTest::readsExecLinesOfOtherWriters_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("command");
    QTest::newRow("unquoted") << "/opt/ornet --web-mode" << QStringList{"/opt/ornet", "--web-mode"};
    QTest::newRow("mixed, extra blanks") << "\"/opt/a b/ornet\"   --web-mode \"x y\""
                                         << QStringList{"/opt/a b/ornet", "--web-mode", "x y"};
    // Reading undoes the doubling: %% becomes a single %.
    QTest::newRow("doubled percent") << "\"/tmp/100%%u\" --x" << QStringList{"/tmp/100%u", "--x"};
    // A line that can't be split reliably gives no command at all, not the part read so far.
    QTest::newRow("unclosed quote") << "\"/opt/ornet --web-mode" << QStringList{};
}

void RunOnBootTest::readsExecLinesOfOtherWriters()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, command);
    QCOMPARE(XdgAutostartEntry::execArguments(exec), command);
}

void RunOnBootTest::windowsRunKey()
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/run.ini");
    // An INI file takes the place of the registry key, so the test runs on every platform. The
    // entry owns these settings, and the file is checked through a second object.
    WindowsRunKeyEntry entry(QStringLiteral("Quelvane Ornet"),
                             std::make_unique<QSettings>(file, QSettings::IniFormat));
    QVERIFY(!entry.isEnabled());
    entry.setEnabled(true, {QStringLiteral("C:/Program Files/Quelvane/ornet.exe")});
    QVERIFY(entry.isEnabled());
    QSettings stored(file, QSettings::IniFormat);
    // toNativeSeparators turns / into a backslash on Windows and changes nothing elsewhere, so one
    // expectation fits both.
    QCOMPARE(stored.value(QStringLiteral("Quelvane Ornet")).toString(),
             QDir::toNativeSeparators(QStringLiteral("\"C:/Program Files/Quelvane/ornet.exe\"")));
    QCOMPARE(entry.registeredExecutable(), QDir::toNativeSeparators(QStringLiteral("C:/Program Files/Quelvane/ornet.exe")));
    // Arguments are quoted as Windows programs split them, and read back the same.
    const QStringList command{QStringLiteral("C:/q/ornet.exe"), QStringLiteral("--web-server"),
                              QStringLiteral("a \"b\" c\\"), QStringLiteral("d\\\\e")};
    entry.setEnabled(true, command);
    // Picks up what the entry has written to the file since the first read.
    stored.sync();
    QCOMPARE(stored.value(QStringLiteral("Quelvane Ornet")).toString(),
             QDir::toNativeSeparators(QStringLiteral("\"C:/q/ornet.exe\"")) +
                 QStringLiteral(" \"--web-server\" \"a \\\"b\\\" c\\\\\" \"d\\\\e\""));
    // Only the program path has its separators changed; the other arguments come back exactly as
    // given.
    QCOMPARE(entry.registeredCommand(),
             QStringList{QDir::toNativeSeparators(command.at(0))} + command.mid(1));
    entry.setEnabled(false, {});
    QVERIFY(!entry.isEnabled());
}

QUELVANE_TEST_GUILESS_MAIN(RunOnBootTest)
#include "tst_run_on_boot.moc"
