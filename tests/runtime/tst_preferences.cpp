/*
 * Checks the preferences against a settings file in a temporary folder: the defaults of an empty
 * store, and that stored values are found again after a restart. A restart is played by calling
 * initAt a second time on the same file, after a sync.
 */
#include "quelvane_runtime/quelvane_preferences.h"
#include "tests/support/test_main.h"

#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class PreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunDefaults();
    void storedValuesSurviveARestart();
};

void PreferencesTest::firstRunDefaults()
{
    QTemporaryDir dir;
    QuelvanePreferences::initAt(dir.filePath("prefs.ini"));
    // Only the language part counts: "de_DE" gives "de".
    QCOMPARE(QuelvanePreferences::getLanguage(), QLocale::system().name().section('_', 0, 0));
    QCOMPARE(QuelvanePreferences::getKillSwitch(), false);
    QCOMPARE(QuelvanePreferences::getAutoReconnect(), false);
    QCOMPARE(QuelvanePreferences::getIpv6ManualMode(), true);
    // The getter answers true by default, so only this call tells a default from a stored choice.
    QVERIFY(!QuelvanePreferences::hasIpv6ManualMode());
}

void PreferencesTest::storedValuesSurviveARestart()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("prefs.ini");
    QuelvanePreferences::initAt(file);
    QuelvanePreferences::setLanguage("it");
    QuelvanePreferences::setKillSwitch(true);
    QuelvanePreferences::setAutoReconnect(true);
    QuelvanePreferences::setIpv6ManualMode(false);
    // Writes pending values to the disk before the file is opened again.
    QuelvanePreferences::store().sync();

    QuelvanePreferences::initAt(file);  // a new run
    QCOMPARE(QuelvanePreferences::getLanguage(), QStringLiteral("it"));
    QVERIFY(QuelvanePreferences::getKillSwitch());
    QVERIFY(QuelvanePreferences::getAutoReconnect());
    QCOMPARE(QuelvanePreferences::getIpv6ManualMode(), false);
    // Every key carries the prefix.
    QSettings raw(file, QSettings::IniFormat);
    QCOMPARE(raw.value("quelvane_language").toString(), QStringLiteral("it"));
    QCOMPARE(raw.value("quelvane_SET_IPV6_MANUAL_MODE_PREF_KEY").toBool(), false);
}

QUELVANE_TEST_GUILESS_MAIN(PreferencesTest)
#include "tst_preferences.moc"
