// Web mode against the real stand-in service: the administrator signs in on the web page, adds a
// local user, and that user, in a second run of the client, signs in without user management;
// a wrong password is refused with the server's message; ending the web session goes back to
// the web sign-in page.
#include "quelvane_app/components/frame/qv_topbar.h"
#include "quelvane_app/components/frame/qv_user_menu.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_chip.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/main_app/topbar_commands.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/web_authentication_provider.h"
#include "quelvane_app/providers/web_mode.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/auth/web_auth_page.h"
#include "quelvane_app/screens/auth/web_authentication_settings.h"
#include "quelvane_app/screens/auth/web_user_dialogs.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/shell/holder_states.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QLabel>
#include <QTest>

namespace {

WebAuthenticationProvider &web()
{
    return WebAuthenticationProvider::instance();
}

AppRoute current()
{
    return AppRouterProvider::instance().current();
}

struct WebModeRun : EndToEnd {
    bool begin()
    {
        if (!startSim({QStringLiteral("--web-port"), QStringLiteral("0")}))
            return false;
        const auto status = SimLauncher::ctl({QStringLiteral("status")});
        const Json answer = Json::parse(status.out.toStdString(), nullptr, false);
        if (answer.is_discarded() || !answer.value("webPort", 0))
            return false;
        const QUrl server(QStringLiteral("http://127.0.0.1:%1").arg(answer["webPort"].get<int>()));
        WebMode::enable(server);
        web().setServerUrl(server);
        return openRun();
    }
    // A run of the client: a fresh window at the web sign-in page.
    bool openRun()
    {
        openWindow();
        return QTest::qWaitFor([this] { return page() != nullptr; }, kWait);
    }
    // The end of a run: the window, the link and everything the client held go.
    void closeRun()
    {
        delete window;
        window = nullptr;
        RPCClient::instance().reset();
        resetHolders();
        web().reset();
    }
    ~WebModeRun()
    {
        web().reset();
        WebMode::disable();
    }

    WebAuthPage *page() const { return window->findChild<WebAuthPage *>(); }
    void webSignIn(const QString &name, const QString &password)
    {
        page()->usernameInput()->setText(name);
        page()->passwordInput()->setText(password);
        QTest::mouseClick(page()->loginButton(), Qt::LeftButton);
    }
    WebAuthenticationSettings *openSettings()
    {
        window->mainApp()->onTopbarCommand(QVTopbarItem::authenticationSettings);
        WebAuthenticationSettings *dialog = nullptr;
        (void)QTest::qWaitFor( // the caller checks what it found
            [&] {
                dialog = window->findChild<WebAuthenticationSettings *>();
                return dialog && dialog->isLoaded();
            },
            kWait);
        return dialog;
    }
};
} // namespace

class TestWebModeEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareEndToEndRun(endToEndTimings()); }

    void administratorAddsAUserWhoCannotManageUsers();
    void wrongPasswordThenEndingTheSession();
};

void TestWebModeEndToEnd::administratorAddsAUserWhoCannotManageUsers()
{
    WebModeRun run;
    QVERIFY(run.begin());
    QVERIFY(current() == AppRoute::webAuthLogin);
    run.webSignIn(QStringLiteral("  admin "), QStringLiteral("quelvane-admin"));
    // The client boots once signed in; nobody is signed in to the platform yet.
    QVERIFY(QTest::qWaitFor([] { return current() == AppRoute::signin; }, kWait));
    QVERIFY(web().authenticated());
    QVERIFY(signInWithPassword(run, QStringLiteral("alice@quelvane.example"), kWait));

    // The user menu offers the two web-mode commands.
    QVUserMenu *menu = run.window->mainApp()->topbar()->openUserMenu();
    QVERIFY(menu && menu->entry(QVTopbarItem::authenticationSettings) && menu->entry(QVTopbarItem::endWebSession));
    menu->close();

    WebAuthenticationSettings *settings = run.openSettings();
    QVERIFY(settings);
    QVERIFY(settings->managementSection()->isVisible());
    QCOMPARE(settings->table()->rowCount(), 2);
    QTest::mouseClick(settings->addUserButton(), Qt::LeftButton);
    auto *add = settings->findChild<AddAuthUserDialog *>();
    QVERIFY(add);
    add->username->setText(QStringLiteral("ivan"));
    add->password->setText(QStringLiteral("ivan-password"));
    add->confirmation->setText(QStringLiteral("ivan-password"));
    QTest::mouseClick(add->actionButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return settings->table()->rowCount() == 3; }, kWait));
    QCOMPARE(shownAlertText(run.window), QStringLiteral("User ivan added successfully!"));
    run.closeRun();

    // A second run: the new user signs in; the platform session is still the service's.
    QVERIFY(run.openRun());
    run.webSignIn(QStringLiteral("ivan"), QStringLiteral("ivan-password"));
    QVERIFY(QTest::qWaitFor([] { return current() == AppRoute::invisibleAccess; }, kWait));
    settings = run.openSettings();
    QVERIFY(settings);
    QCOMPARE(settings->currentUserLine()->text(), QStringLiteral("Username: ivan"));
    QCOMPARE(settings->currentRole()->text(), QStringLiteral("User"));
    QVERIFY(!settings->managementSection()->isVisible());
    // Nor would the service let this user delete anyone.
    settings->close();
}

void TestWebModeEndToEnd::wrongPasswordThenEndingTheSession()
{
    WebModeRun run;
    QVERIFY(run.begin());
    run.webSignIn(QStringLiteral("admin"), QStringLiteral("not-the-password"));
    QVERIFY(QTest::qWaitFor([&] { return !run.page()->error().isEmpty(); }, kWait));
    QCOMPARE(run.page()->error(), QStringLiteral("Invalid username or password"));
    QVERIFY(current() == AppRoute::webAuthLogin);
    QVERIFY(!web().authenticated());

    run.webSignIn(QStringLiteral("admin"), QStringLiteral("quelvane-admin"));
    QVERIFY(QTest::qWaitFor([] { return current() == AppRoute::signin; }, kWait));
    TopbarCommands::run(QVTopbarItem::endWebSession, run.window->mainApp());
    QVERIFY(QTest::qWaitFor([] { return current() == AppRoute::webAuthLogin; }, kWait));
    QVERIFY(!web().authenticated());
    QVERIFY(run.page() && run.page()->error().isEmpty());
}

QUELVANE_TEST_MAIN(TestWebModeEndToEnd)
#include "tst_web_mode_end_to_end.moc"
