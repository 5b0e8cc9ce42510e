// The application settings against the real stand-in service: nothing can be changed before the
// service's configuration is read; the debug log asks for a restart and the client comes back to
// the screen it showed; the port already in use closes the dialog, a cancelled question sends
// nothing; the DNS address is normalised, a private one warned about, an invalid one marked; the
// IPv6 calls go out in order; start at log-on writes and removes the autostart entry.
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/main_app/topbar_commands.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/page_refresh_provider.h"
#include "quelvane_app/screens/settings/dns_server_row.h"
#include "quelvane_app/screens/settings/refresh_page.h"
#include "quelvane_app/screens/settings/settings_page.h"
#include "quelvane_config/config.h"
#include "quelvane_models/json_reader.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "quelvane_runtime/run_on_boot_desktop.h"
#include "quelvane_runtime/xdg_autostart_entry.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The procedures the service received since the test began, with their data.
Json calls(const QStringList &procedures)
{
    return SimLauncher::calls(procedures);
}

// Looks only among top-level widgets and treats a hidden modal as absent, so polling until this
// returns null is how a test sees a dialog go away. The object name must match exactly.
QVModal *modalNamed(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *modal = qobject_cast<QVModal *>(widget);
        if (modal && modal->isVisible() && modal->objectName() == QLatin1String(name))
            return modal;
    }
    return nullptr;
}

// Tests keep this on the stack. A failed QVERIFY returns from the test function, and the base
// destructor still runs, so the window and the service don't outlive a failed test.
struct Session : EndToEnd {
    bool begin()
    {
        // Without a service there is no window: `window` stays null, and callers must stop when
        // this returns false.
        if (!startSim())
            return false;
        openWindow();
        window->resize(1200, 720);
        return signInWithPassword(*this, QStringLiteral("alice@quelvane.example"), kWait);
    }
    // Opens the settings from the user menu and waits for the service's configuration.
    SettingsContent *openSettings()
    {
        TopbarCommands::run(QVTopbarItem::settings, window);
        // The lookup follows without a wait, so the dialog has to be visible by the time the
        // command returns.
        QVModal *dialog = modalNamed("settings.dialog");
        if (!dialog)
            return nullptr;
        auto *content = dialog->findChild<SettingsContent *>();
        // Null covers three cases: no dialog, no settings content in it, or a configuration that
        // didn't arrive within kWait. Callers check the result before touching a control.
        if (!content || !QTest::qWaitFor([content] { return content->isLoaded(); }, kWait))
            return nullptr;
        return content;
    }
};

// A failed QVERIFY leaves only this helper. The test is marked as failed, but the caller goes on
// to its next statement.
void clickButton(QVModal *modal, const char *name)
{
    auto *button = modal->findChild<QVButton *>(QString::fromLatin1(name));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void chooseFromMenu(QComboBox *menu, const QString &text)
{
    const int index = menu->findText(text);
    QVERIFY(index >= 0);
    menu->setCurrentIndex(index);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so it is
    // emitted by hand. It also goes out when the index doesn't change, which portChoices needs to
    // pick "Auto" while "Auto" is already shown.
    emit menu->activated(index);
}

// Types into the DNS field and moves the focus away, as the user leaves the field.
void enterDns(SettingsContent *content, const QString &text)
{
    QVInput *field = content->dnsRow()->field();
    field->setText(text);
    // The signal is emitted directly, so the field doesn't need real keyboard focus, which a
    // window under test may not have.
    emit field->focusLost();
}
} // namespace

// Slots build their own Session but share m_config and the process-wide preferences. That is why
// ipv6CallsInOrder and startAtLogOnWritesAndRemovesTheEntry put back what they change before they
// end.
class TestSettingsEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // Has to come before anything writes an autostart entry: it sends the entry into the
        // temporary directory, where the last test looks for it, and not into the user's own
        // configuration.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        prepareEndToEndRun(endToEndTimings());
        // The path contains a space on purpose, so that the last test can check that the Exec line
        // is quoted.
        RunOnBoot::init(QStringLiteral("Quelvane Ornet"), QStringLiteral("/opt/quelvane ornet/quelvane_ornet"));
    }

    void controlsWaitForTheServiceConfiguration()
    {
        Session s;
        QVERIFY(s.begin());
        // Set after sign-in and before the dialog opens, so the dialog's request is still
        // unanswered when the controls are checked 100 ms later.
        QVERIFY(SimLauncher::ctl({QStringLiteral("latency"), QStringLiteral("400"), QStringLiteral("get_sdk_config")})
                    .exitCode == 0);
        // Opened by hand because openSettings() returns only once the configuration is loaded,
        // which is past the state to be checked here.
        TopbarCommands::run(QVTopbarItem::settings, s.window);
        QVModal *dialog = modalNamed("settings.dialog");
        QVERIFY(dialog);
        auto *content = dialog->findChild<SettingsContent *>();
        QVERIFY(content);
        QTest::qWait(100);
        QVERIFY(!content->isLoaded());
        QVERIFY(!content->debugLogSwitch()->isEnabled());
        QVERIFY(!content->portMenu()->isEnabled());
        QVERIFY(!content->dnsRow()->isEnabled());
        QVERIFY(content->runOnBootSwitch()->isEnabled()); // the desktop's, not the service's
        QVERIFY(QTest::qWaitFor([content] { return content->isLoaded(); }, kWait));
        QVERIFY(content->debugLogSwitch()->isEnabled());
        QCOMPARE(content->portMenu()->currentText(), QStringLiteral("Auto"));
        QCOMPARE(content->dnsRow()->field()->text(), QStringLiteral("9.9.9.9"));
        QVERIFY(!content->findChild<QLabel *>(QStringLiteral("settings.version"))->text().isEmpty());
    }

    void debugLogRestartsTheServiceAndComesBackToTheSameScreen()
    {
        Session s;
        QVERIFY(s.begin());
        // Sign-in ends on invisibleAccess. Starting from another screen shows that the client
        // returns to where it was and not just to its usual first screen.
        AppRouterProvider::instance().navigateTo(AppRoute::invisibleServices);
        QVERIFY(QTest::qWaitFor([] { return AppRouterProvider::instance().current() == AppRoute::invisibleServices; },
                                kWait));
        SettingsContent *content = s.openSettings();
        QVERIFY(content);
        QVERIFY(!content->debugLogSwitch()->isChecked());
        QTest::mouseClick(content->debugLogSwitch(), Qt::LeftButton);
        QVModal *question = nullptr;
        // The lambda stores the modal as it polls, so `question` is set once the wait succeeds.
        QVERIFY(QTest::qWaitFor([&] { return (question = modalNamed("settings.restartQuestion")) != nullptr; }, kWait));
        clickButton(question, "settings.restartQuestion.confirm");

        // The service goes away and comes back; so does the client, on the Services screen.
        QVERIFY(QTest::qWaitFor([] { return AppRouterProvider::instance().current() == AppRoute::loading; }, kWait));
        // The wait for the loading screen has to come first. Right after the click the route is
        // still invisibleServices, so this wait alone would pass before the restart had begun.
        QVERIFY(QTest::qWaitFor(
            [] { return AppRouterProvider::instance().current() == AppRoute::invisibleServices; }, kWait));
        // Calls are listed in the order received: the new log level must reach the service before
        // the restart that applies it. The size of 2 also rules out a repeated call.
        const Json sent = calls({QStringLiteral("do_set_sdk_config"), QStringLiteral("do_restart_service")});
        QCOMPARE(int(sent.size()), 2);
        QCOMPARE(sent[0]["data"]["logLevel"].get<std::string>(), std::string("Debug"));
        QCOMPARE(sent[1]["procedure"].get<std::string>(), std::string("do_restart_service"));

        // The dialog is opened anew, since the earlier content pointer dates from before the
        // restart. The switch being on shows that the setting outlived it.
        SettingsContent *again = s.openSettings();
        QVERIFY(again);
        QVERIFY(again->debugLogSwitch()->isChecked());
    }

    void portChoices()
    {
        Session s;
        QVERIFY(s.begin());
        SettingsContent *content = s.openSettings();
        QVERIFY(content);

        // Another port, then cancel: nothing is sent and the menu shows the port in force.
        chooseFromMenu(content->portMenu(), QStringLiteral("443"));
        QVModal *question = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (question = modalNamed("settings.restartQuestion")) != nullptr; }, kWait));
        clickButton(question, "settings.restartQuestion.cancel");
        // Waits for the question to go before the menu is read, as the port in force is expected
        // back only after the cancel.
        QVERIFY(QTest::qWaitFor([] { return modalNamed("settings.restartQuestion") == nullptr; }, kWait));
        QCOMPARE(content->portMenu()->currentText(), QStringLiteral("Auto"));
        QVERIFY(calls({QStringLiteral("do_set_sdk_config")}).empty());

        // The port already in use closes the dialog without a question.
        QPointer<QVModal> dialog = modalNamed("settings.dialog");
        // The dialog may be deleted as it closes. QPointer then turns null, so the wait below
        // accepts both a deleted and a hidden dialog.
        chooseFromMenu(content->portMenu(), QStringLiteral("Auto"));
        QVERIFY(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, kWait));
        // An absence can't be waited for, so a late question gets 100 ms to appear before the
        // check.
        QTest::qWait(100);
        QVERIFY(!modalNamed("settings.restartQuestion"));
    }

    void dnsAddress()
    {
        Session s;
        QVERIFY(s.begin());
        SettingsContent *content = s.openSettings();
        QVERIFY(content);

        // Three parts instead of four. The mark is compared with no wait, so the check has to
        // finish while focusLost is being handled.
        enterDns(content, QStringLiteral("1.2.3"));
        QCOMPARE(content->dnsRow()->invalidMark()->text(), QStringLiteral("\u26A0 Invalid DNS address."));
        QTest::qWait(100);
        QVERIFY(calls({QStringLiteral("set_dns_server")}).empty());

        enterDns(content, QStringLiteral("192.168.001.010"));
        QVERIFY(content->dnsRow()->invalidMark()->text().isEmpty());
        QCOMPARE(content->dnsRow()->field()->text(), QStringLiteral("192.168.1.10"));
        QVModal *warning = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (warning = modalNamed("settings.privateDnsWarning")) != nullptr; }, kWait));
        QTest::keyClick(warning, Qt::Key_Escape); // only its button closes it
        QVERIFY(warning->isVisible());
        clickButton(warning, "settings.privateDnsWarning.ok");
        QVERIFY(QTest::qWaitFor([] { return !calls({QStringLiteral("set_dns_server")}).empty(); }, kWait));
        // The service must get the normalised address, not the text as typed.
        QCOMPARE(calls({QStringLiteral("set_dns_server")})[0]["data"]["dnsServer"].get<std::string>(),
                 std::string("192.168.1.10"));

        // Leaving the field again without a change sends nothing more.
        emit content->dnsRow()->field()->focusLost();
        enterDns(content, QStringLiteral("8.8.8.8"));
        QVERIFY(QTest::qWaitFor([] { return calls({QStringLiteral("set_dns_server")}).size() == 2; }, kWait));
        QTest::qWait(100);
        QVERIFY(!modalNamed("settings.privateDnsWarning"));
    }

    void ipv6CallsInOrder()
    {
        // Set before the client starts, because both the call at boot and the switch's first state
        // follow the stored preference.
        QuelvanePreferences::setIpv6ManualMode(true);
        Session s;
        QVERIFY(s.begin());
        SettingsContent *content = s.openSettings();
        QVERIFY(content);
        QVERIFY(content->ipv6Switch()->isChecked());
        QTest::mouseClick(content->ipv6Switch(), Qt::LeftButton);
        // Boot has already sent one set_ipv6, so the first click makes two and the second three.
        // Waiting after each click keeps the calls of one click from mixing with those of the
        // next.
        QVERIFY(QTest::qWaitFor([] { return calls({QStringLiteral("set_ipv6")}).size() == 2; }, kWait));
        QTest::mouseClick(content->ipv6Switch(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([] { return calls({QStringLiteral("set_ipv6")}).size() == 3; }, kWait));
        QVERIFY(QuelvanePreferences::getIpv6ManualMode());

        // Boot: off; dialog opened: manual mode as stored; switched off: IPv6 back on; on again: off.
        QStringList seen;
        for (const Json &call : calls({QStringLiteral("set_ipv6"), QStringLiteral("set_ipv6_manual_mode")})) {
            const Json &data = call["data"];
            // The two procedures name their flag differently. Each call is flattened to text such
            // as "set_ipv6=false", so one comparison checks order and values together.
            const bool value = data.contains("ipv6Enabled") ? data["ipv6Enabled"].get<bool>()
                                                            : data["ipv6ManualModeEnabled"].get<bool>();
            seen << QString::fromStdString(call["procedure"].get<std::string>()) + u'=' +
                        (value ? QStringLiteral("true") : QStringLiteral("false"));
        }
        QCOMPARE(seen, (QStringList{"set_ipv6=false", "set_ipv6_manual_mode=true", "set_ipv6_manual_mode=false",
                                    "set_ipv6=true", "set_ipv6_manual_mode=true", "set_ipv6=false"}));
        // The preference is shared by the whole program; left on, it would change the boot calls
        // of the tests that follow.
        QuelvanePreferences::setIpv6ManualMode(false);
    }

    void timestampsAndRefreshPeriodNeedNoRestart()
    {
        Session s;
        QVERIFY(s.begin());
        SettingsContent *content = s.openSettings();
        QVERIFY(content);
        QTest::mouseClick(content->timestampSwitch(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([] { return calls({QStringLiteral("do_set_sdk_config")}).size() == 1; }, kWait));
        QVERIFY(calls({QStringLiteral("do_set_sdk_config")})[0]["data"]["isEnableDatetimeLog"].get<bool>());
        chooseFromMenu(content->refreshMenu()->menu(), QStringLiteral("5m"));
        // Compared without a wait: "5m" must become 300 seconds in the provider as soon as the
        // entry is chosen, whether or not the service has been told yet.
        QCOMPARE(PageRefreshProvider::instance().period(), std::chrono::seconds(300));
        QVERIFY(QTest::qWaitFor([] { return calls({QStringLiteral("set_node_refresh_period")}).size() == 1; }, kWait));
        // Leaves time for an unwanted question or restart call to show up before both are ruled
        // out.
        QTest::qWait(100);
        QVERIFY(!modalNamed("settings.restartQuestion"));
        QVERIFY(calls({QStringLiteral("do_restart_service")}).empty());
    }

    void startAtLogOnWritesAndRemovesTheEntry()
    {
        Session s;
        QVERIFY(s.begin());
        SettingsContent *content = s.openSettings();
        QVERIFY(content);
        // The expected path joins the directory set in initTestCase, the autostart folder and the
        // application id.
        const QString entry =
            m_config.path() + QStringLiteral("/autostart/") + QLatin1String(Config::APP_ID) + QStringLiteral(".desktop");
        QVERIFY(!content->runOnBootSwitch()->isChecked());
        QTest::mouseClick(content->runOnBootSwitch(), Qt::LeftButton);
        QVERIFY(content->runOnBootSwitch()->isChecked());
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The line breaks on both sides pin the whole line, so an unquoted path or added arguments
        // would fail.
        QVERIFY(file.readAll().contains("\nExec=\"/opt/quelvane ornet/quelvane_ornet\"\n"));
        file.close();
        QTest::mouseClick(content->runOnBootSwitch(), Qt::LeftButton);
        QVERIFY(!content->runOnBootSwitch()->isChecked());
        // Switching off must delete the entry, not merely mark it as disabled.
        QVERIFY(!QFile::exists(entry));
    }

private:
    // Lives as long as the test object and deletes its directory with it, so every slot sees the
    // same configuration directory.
    QTemporaryDir m_config;
};

QUELVANE_TEST_MAIN(TestSettingsEndToEnd)
#include "tst_settings_end_to_end.moc"
