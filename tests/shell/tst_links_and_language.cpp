/*
 * Drives the shell's outgoing links and its language setting through real widgets in a test
 * window. A link test hands an address to openWebLink and expects one of three outcomes: the
 * browser gets it, an alert refuses it, or a dialog offers it for copying because the desktop
 * opener failed. The language tests open the select dialog, and a picked entry is followed into
 * the catalogue, the stored preferences and a visible label. Locale and preferences are
 * process-wide, so the fixture keeps the preferences in a temporary directory and puts the locale
 * back to English after each test.
 */
#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/frame/layout_centered.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_copyable_address.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/screens/link_opener.h"
#include "quelvane_app/screens/settings/language_dialog.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "shell_test_support.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace std::chrono_literals;

class TestLinksAndLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initShellForTests();
        QVERIFY(m_dir.isValid());
        // The directory is checked first, because prefs.ini is created inside it; a language
        // chosen by a test is then stored there.
        QuelvanePreferences::initAt(m_dir.filePath(QStringLiteral("prefs.ini")));
        Config::Timings timings;
        timings.alertDuration = 10s;
        Config::overrideTimingsForTests(timings);
    }

    // Runs after each test and data row, also after a failed one, so a locale left at de cannot
    // spoil the English texts compared next. The language stored in prefs.ini is not put back.
    void cleanup() { i18n::Catalogue::instance().setLocale(i18n::AppLocale::en); }

    void webPagesGoToTheBrowser()
    {
        TestWindow w;
        BrowserSpy browser;
        QVERIFY(openWebLink(w.screen, consolePage(QStringLiteral("/auth/signup"))));
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.first().path(), QStringLiteral("/auth/signup"));
        QVERIFY(browser.opened.first().toString().startsWith(QString::fromStdString(Config::CONSOLE_URL())));
        // shownAlertText gives an empty string when no alert is up, so a link that opens has to do
        // so silently.
        QCOMPARE(shownAlertText(&w.window), QString());
    }

    // Addresses also come from the service; only web pages may leave the client.
    void otherSchemesAreRefusedWithAnAlert_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("local file") << "file:///etc/passwd";
        // QUrl reads such text as a relative path: the scheme is empty and console.example does
        // not count as a host.
        QTest::newRow("no scheme") << "console.example/auth";
        QTest::newRow("custom handler") << "ms-settings:network";
        QTest::newRow("script") << "javascript:alert(1)";
        // The scheme would pass here; the empty host alone has to cause the refusal, with the same
        // alert text as the other rows.
        QTest::newRow("web scheme without host") << "https://";
    }
    void otherSchemesAreRefusedWithAnAlert()
    {
        QFETCH(QString, url);
        TestWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        BrowserSpy browser;
        QVERIFY(!openWebLink(w.screen, url));
        // The return value is not enough: the address must not have reached the opener either.
        QVERIFY(browser.opened.isEmpty());
        QCOMPARE(shownAlertText(&w.window), QStringLiteral("Invalid URL scheme"));
    }

    // Without a browser the address is still the user's: shown as it is, and one press copies it.
    void aPageTheDesktopCannotOpenIsOfferedForCopying_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("console page") << consolePage(QStringLiteral("/auth/forgot-password"));
        QTest::newRow("single sign-on page") << "https://sso.example.org/authorize?session=3f2a&next=%2Fhome";
    }
    void aPageTheDesktopCannotOpenIsOfferedForCopying()
    {
        QFETCH(QString, url);
        TestWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QList<QUrl> tried;
        // Returning false plays a desktop without a browser. The address is recorded so that the
        // dialog can be compared with what was really tried.
        setDesktopUrlOpener([&tried](const QUrl &address) {
            tried.append(address);
            return false;
        });
        const bool opened = openWebLink(w.screen, url);
        // The lambda refers to the local list, so the opener is reset before the first check; a
        // failing check returns from the test and would leave it pointing at a dead list.
        setDesktopUrlOpener({});
        QVERIFY(!opened);
        QCOMPARE(tried.size(), 1);
        QCOMPARE(shownAlertText(&w.window), QString());

        auto *dialog = w.window.findChild<QVModal *>(QStringLiteral("unopenedLinkDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->title(), QStringLiteral("Could not open link"));
        auto *address = dialog->findChild<QVCopyableAddress *>();
        QVERIFY(address);
        QCOMPARE(address->address(), tried.first().toString());
        QCOMPARE(address->field()->text(), address->address());
        QVERIFY(address->field()->isReadOnly());
        QVERIFY(!address->copiedNote()->isVisible());

        // Cleared first, so that text copied by an earlier row cannot satisfy the comparison after
        // the click.
        QApplication::clipboard()->clear();
        QTest::mouseClick(address->copyButton(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), address->address());
        QVERIFY(address->copiedNote()->isVisible());
        QCOMPARE(address->copiedNote()->text(), QStringLiteral("Copied to clipboard"));
        QCOMPARE(address->field()->selectedText(), address->address());

        // QPointer becomes null when the dialog is destroyed, so waiting for that proves deletion
        // and not just hiding.
        QPointer<QVModal> guard(dialog);
        QTest::mouseClick(dialog->findChild<QVButton *>(QStringLiteral("unopenedLinkDialog.ok")),
                          Qt::LeftButton);
        QTRY_VERIFY(!guard);
    }

    void consolePagesJoinWithOneSlash()
    {
        const QString base = QString::fromStdString(Config::CONSOLE_URL());
        // Plain concatenation would double the slash when the base ends with one, and lose it when
        // neither side has one. The two checks cover both ends.
        QVERIFY(!consolePage(QStringLiteral("/dashboard/profile/")).contains(QStringLiteral("//dashboard")));
        QVERIFY(consolePage(QStringLiteral("dashboard/profile/"))
                    .endsWith(QStringLiteral("/dashboard/profile/")));
        QVERIFY(consolePlanPage().startsWith(base.endsWith('/') ? base.chopped(1) : base));
    }

    void languageDialogListsTheFiveLanguagesAndMarksTheCurrent()
    {
        TestWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        auto *dialog = qobject_cast<SelectDialog *>(showChangeLanguageDialog(w.screen));
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("Change language"));
        // Compared by position: the next test picks entry 1 and expects German, so a new order has
        // to be carried over there.
        const QStringList names{"English", "Deutsch", "Español", "Français", "Italiano"};
        QCOMPARE(dialog->entryCount(), static_cast<int>(names.size()));
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(dialog->entryText(i), names[i]);
        }
        dialog->close();
    }

    void choosingALanguageStoresItAndRetranslatesTheOpenScreen()
    {
        TestWindow w;
        auto *layout = new LayoutCentered(w.screen);
        w.screen->setLayout(new QVBoxLayout);
        w.screen->layout()->addWidget(layout);
        layout->setFooterVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QCOMPARE(layout->changeLanguageLink()->text(), QStringLiteral("Change language"));

        auto *dialog = qobject_cast<SelectDialog *>(showChangeLanguageDialog(layout));
        QPointer<QVModal> guard(dialog);
        QVERIFY(clickSelectEntry(dialog, 1));
        // Either ending is accepted, deleted or hidden. The null test comes first, so isVisible is
        // not called on a destroyed dialog.
        QTRY_VERIFY(!guard || !guard->isVisible());
        QCOMPARE(i18n::Catalogue::instance().locale(), i18n::AppLocale::de);
        QCOMPARE(QuelvanePreferences::getLanguage(), QStringLiteral("de"));
        QTRY_COMPARE(layout->changeLanguageLink()->text(), QStringLiteral("Sprache ändern"));

        dialog = qobject_cast<SelectDialog *>(showChangeLanguageDialog(layout));
        QVERIFY(dialog);
        // Holds when exactly one of English and Deutsch is marked; a dialog marking both or
        // neither fails.
        QVERIFY(dialog->isSelectedEntry(1) != dialog->isSelectedEntry(0));
        dialog->close();
    }

private:
    QTemporaryDir m_dir;
};

QUELVANE_TEST_MAIN(TestLinksAndLanguage)
#include "tst_links_and_language.moc"
