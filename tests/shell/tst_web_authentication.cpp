// The local-user forms' checks and what the authentication settings show to whom.
#include "quelvane_app/components/qv_chip.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/providers/web_authentication_provider.h"
#include "quelvane_app/screens/auth/web_authentication_settings.h"
#include "quelvane_app/screens/auth/web_user_checks.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/utils.h"
#include "tests/shell/linked_service.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/fake_web_server.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {
// Expected messages come from the translations and not from literals, so the tests check which
// message is chosen and a change of wording does not break them.
const auto &texts()
{
    return i18n::tr.authentication_settings;
}

// One administrator and one ordinary user, used both for the duplicate check and as the service's
// answer. Passwords are stored only as digests, so a test that needs one must repeat its plain
// text.
std::vector<WebAuthCredentials> listed()
{
    return {{"admin", true, hashPassword("quelvane-admin")}, {"operator", false, hashPassword("operator-pass")}};
}

// Built from the same list through toJson(), so the answer the dialog loads and the users the form
// checks know cannot drift apart.
Json listedJson()
{
    Json list = Json::array();
    for (const auto &user : listed())
        list.push_back(user.toJson());
    return Json{{"credentialsList", list}};
}
} // namespace

// Checks the form rules as plain functions first, then a real dialog fed from two sources: the
// fake web server says who is signed in, and the linked service supplies the list of users. Most
// form rows break more than one rule, so the expected message fixes the order of the checks and
// not just their presence. The provider is shared by the whole process and must start empty in
// each row.
class TestWebAuthentication : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initShellForTests();
        logger().setStandardOutputEnabled(false);
    }
    // Runs before each data row too. Without it an administrator known from one row could still be
    // known in the next, and the section for managing users could show wrongly.
    void init() { WebAuthenticationProvider::instance().reset(); }

    void newUserChecksInOrder_data();
    void newUserChecksInOrder();
    void passwordChangeChecksInOrder_data();
    void passwordChangeChecksInOrder();
    void settingsShowWhatTheSignedInUserMay_data();
    void settingsShowWhatTheSignedInUserMay();
};

void TestWebAuthentication::newUserChecksInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    // The two passwords sit on either side of the limit: 12 characters pass and 11 do not.
    const QString twelve = QStringLiteral("abcdefghijkl");
    const QString eleven = QStringLiteral("abcdefghijk");
    QTest::newRow("blank name before empty password") << QStringLiteral("  ") << QString() << QString()
                                                      << texts().please_enter_a_username();
    QTest::newRow("empty password") << QStringLiteral("ivan") << QString() << QString()
                                    << texts().please_enter_a_password();
    // The password is also too short, with 11 characters, yet the mismatch is what gets reported,
    // so the confirmation is compared before the length.
    QTest::newRow("mismatch before length") << QStringLiteral("ivan") << eleven << QStringLiteral("x")
                                            << texts().passwords_do_not_match();
    QTest::newRow("11 characters") << QStringLiteral("ivan") << eleven << eleven
                                   << texts().password_must_be_at_least_12_characters_long();
    // Each of these characters takes two UTF-16 units, so QString::size() gives 12 for six of
    // them. The length has to be counted in whole characters, or this password would pass.
    QTest::newRow("6 characters outside the basic plane (12 code units)")
        << QStringLiteral("ivan") << QStringLiteral("😀😀😀😀😀😀") << QStringLiteral("😀😀😀😀😀😀")
        << texts().password_must_be_at_least_12_characters_long();
    // The name is already taken as well, ignoring case, but the length is reported first.
    QTest::newRow("length before duplicate") << QStringLiteral("ADMIN") << eleven << eleven
                                             << texts().password_must_be_at_least_12_characters_long();
    // Without its blanks and in lower case the name is "admin", which is in the list. The password
    // has 12 characters, so the earlier checks pass and the duplicate is reached.
    QTest::newRow("duplicate ignoring case and blanks") << QStringLiteral(" Admin ") << twelve << twelve
                                                        << texts().username_already_exists();
    QTest::newRow("12 characters accepted") << QStringLiteral("ivan") << twelve << twelve << QString();
    QTest::newRow("12 accented characters accepted")
        << QStringLiteral("ivan") << QStringLiteral("ääääääääääää") << QStringLiteral("ääääääääääää") << QString();
}

void TestWebAuthentication::newUserChecksInOrder()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    // The check returns an optional message; no problem becomes an empty string, which is what the
    // accepted rows expect.
    QCOMPARE(WebUserChecks::newUserProblem(name, password, confirmation, listed()).value_or(QString()), message);
}

void TestWebAuthentication::passwordChangeChecksInOrder_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    // Must stay the plain text of the digest that passwordChangeChecksInOrder() passes in, or the
    // accepted row would fail as a wrong current password.
    const QString current = QStringLiteral("quelvane-admin");
    const QString twelve = QStringLiteral("new-password");
    const QString eleven = QStringLiteral("new-passwor");
    QTest::newRow("empty current") << QString() << twelve << twelve << texts().please_enter_your_current_password();
    QTest::newRow("empty new") << current << QString() << QString() << texts().please_enter_a_new_password();
    // The new password has 12 characters and differs from the current one, so only the
    // confirmation is wrong.
    QTest::newRow("mismatch") << current << twelve << eleven << texts().new_passwords_do_not_match();
    QTest::newRow("11 characters") << current << eleven << eleven
                                   << texts().password_must_be_at_least_12_characters_long();
    // Refused before the current password is compared with the stored digest.
    QTest::newRow("same as a wrong current") << QStringLiteral("wrong-password") << QStringLiteral("wrong-password")
                                             << QStringLiteral("wrong-password")
                                             << texts().new_password_must_be_different_from_current_password();
    // The new password passes the other checks here, so the comparison with the stored digest is
    // the only one that can refuse.
    QTest::newRow("wrong current") << QStringLiteral("not-the-password") << twelve << twelve
                                   << texts().current_password_is_incorrect();
    QTest::newRow("12 characters accepted") << current << twelve << twelve << QString();
}

void TestWebAuthentication::passwordChangeChecksInOrder()
{
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    // Takes the digest of the current password and not the user list, because a change concerns
    // one user only.
    QCOMPARE(WebUserChecks::passwordChangeProblem(current, next, confirmation, hashPassword("quelvane-admin"))
                 .value_or(QString()),
             message);
}

void TestWebAuthentication::settingsShowWhatTheSignedInUserMay_data()
{
    QTest::addColumn<QString>("signedIn");
    QTest::addColumn<bool>("listFails");
    // Whether the section for managing users is expected to show. It takes both an administrator
    // and a list that loaded.
    QTest::addColumn<bool>("management");
    QTest::newRow("administrator") << QStringLiteral("admin") << false << true;
    QTest::newRow("user") << QStringLiteral("operator") << false << false;
    QTest::newRow("administrator, list refused") << QStringLiteral("admin") << true << false;
}

void TestWebAuthentication::settingsShowWhatTheSignedInUserMay()
{
    QFETCH(QString, signedIn);
    QFETCH(bool, listFails);
    QFETCH(bool, management);
    LinkedService linked;
    FakeWebServer server;
    WebAuthenticationProvider::instance().setServerUrl(server.url());
    // Says only who is signed in, not with which role. The answers must be in place before the
    // dialog opens and asks for them.
    server.answer("/api/me", {200, QByteArray::fromStdString(Json{{"username", signedIn.toStdString()}}.dump()), {}});
    if (listFails) {
        // An administrator known from an earlier reload still sees nothing until this one succeeds.
        linked.service.onSuccess("get_all_auth_user", listedJson());
        syncAwait(WebAuthenticationProvider::instance().getAuthUserList());
        syncAwait(WebAuthenticationProvider::instance().getCurrentAuthUser());
        QVERIFY(WebAuthenticationProvider::instance().isCurrentUserAdmin());
        // Replaces the good answer after the provider has learnt that the user is an
        // administrator, so the reload made by the dialog is the one that fails.
        linked.service.onError("get_all_auth_user", "sdk", Json{{"code", 1}, {"message", "refused"}});
    } else {
        linked.service.onSuccess("get_all_auth_user", listedJson());
    }
    TestWindow host;
    host.window.show();
    // Held in a QPointer, so that the delete at the end does nothing should the dialog already be
    // gone.
    QPointer<WebAuthenticationSettings> dialog = showWebAuthenticationSettings(host.screen);
    // A failed load never reports itself as loaded, so the alert is the sign that the attempt is
    // over. Checking isLoaded() before it would prove nothing, as it is false while loading too.
    if (listFails) {
        QTRY_VERIFY(!shownAlertText(&host.window).isEmpty());
        QVERIFY(!dialog->isLoaded());
    } else {
        QTRY_VERIFY(dialog->isLoaded());
    }
    QCOMPARE(dialog->managementSection()->isVisible(), management);
    // The name and the role are expected even when the list was refused: an administrator is still
    // shown as one, only without the means to manage users.
    QCOMPARE(dialog->currentUserLine()->text(), texts().username() + QStringLiteral(": ") + signedIn);
    QCOMPARE(dialog->currentRole()->text(), signedIn == QLatin1String("admin") ? texts().admin() : texts().user());
    if (management) {
        // One row for each user in listed().
        QCOMPARE(dialog->table()->rowCount(), 2);
        auto *table = dialog->table();
        // Own row: the "You" badge and no delete button; the other row can be deleted.
        QVERIFY(table->findChild<QVChip *>(QStringLiteral("authenticationSettings.you")));
        // The search above only proves that a badge exists; the count shows that no other row
        // carries one.
        QCOMPARE(table->findChildren<QVChip *>(QStringLiteral("authenticationSettings.you")).size(), 1);
        QVERIFY(!table->findChild<QVIconButton *>(QStringLiteral("authenticationSettings.delete.admin")));
        QVERIFY(table->findChild<QVIconButton *>(QStringLiteral("authenticationSettings.delete.operator")));
    }
    // Deleted while the host window, the fake server and the linked service still exist, since the
    // locals are destroyed only after this line.
    delete dialog.data();
}

QUELVANE_TEST_MAIN(TestWebAuthentication)
#include "tst_web_authentication.moc"
