#include "holder_states.h"
#include "linked_service.h"
#include "quelvane_app/components/frame/layout_centered.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/auth/auth_card.h"
#include "quelvane_app/screens/auth/auth_screen.h"
#include "quelvane_app/screens/auth/landing_page_layout.h"
#include "quelvane_app/screens/auth/need_to_upgrade_card.h"
#include "quelvane_app/screens/auth/sign_in_flow.h"
#include "quelvane_app/screens/auth/sign_in_forms.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "shell_test_support.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(AuthStatus)
Q_DECLARE_METATYPE(AuthScreen::Content)

namespace {
// A sign-in screen in a window of the client's size.
struct Screen {
    TestWindow w;
    AuthScreen *screen;
    Screen() : screen(new AuthScreen(w.screen))
    {
        w.screen->setLayout(new QVBoxLayout);
        w.screen->layout()->addWidget(screen);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    }
    AuthCard *card() const { return qobject_cast<AuthCard *>(screen->contentWidget()); }
    NeedToUpgradeCard *upgrade() const { return qobject_cast<NeedToUpgradeCard *>(screen->contentWidget()); }
};

using Link = LinkedService;

void type(QVInput *input, const QString &text)
{
    input->lineEdit()->setFocus();
    QTest::keyClicks(input->lineEdit(), text);
}
} // namespace

class TestSignInScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initShellForTests();
        logger().setStandardOutputEnabled(false);
        Config::Timings timings;
        timings.alertDuration = 10s;
        timings.ssoPollInterval = 20ms;
        Config::overrideTimingsForTests(timings);
    }
    void init() { resetHolders(); }

    void contentFollowsTheSessionStatus_data()
    {
        QTest::addColumn<AuthStatus>("status");
        QTest::addColumn<AuthScreen::Content>("content");
        QTest::newRow("not known yet") << AuthStatus::notReady << AuthScreen::Content::busy;
        QTest::newRow("must upgrade") << AuthStatus::mustUpgrade << AuthScreen::Content::upgrade;
        QTest::newRow("may upgrade") << AuthStatus::ignoreUpgrade << AuthScreen::Content::upgrade;
        QTest::newRow("signed out") << AuthStatus::loggedOut << AuthScreen::Content::signIn;
        QTest::newRow("signed in") << AuthStatus::loggedIn << AuthScreen::Content::signIn;
    }
    void contentFollowsTheSessionStatus()
    {
        QFETCH(AuthStatus, status);
        QFETCH(AuthScreen::Content, content);
        Screen s;
        QCOMPARE(s.screen->content(), AuthScreen::Content::busy);
        QCOMPARE(qobject_cast<QVLoadingIcon *>(s.screen->contentWidget())->iconSize(), 36);
        AuthProvider::instance().setStatus(status);
        QCOMPARE(s.screen->content(), content);
        QCOMPARE(s.card() != nullptr, content == AuthScreen::Content::signIn);
        QCOMPARE(s.upgrade() != nullptr, content == AuthScreen::Content::upgrade);
    }

    void footerShowsDotsUntilTheVersionIsKnown()
    {
        Screen s;
        LayoutCentered *frame = s.screen->layout()->frame();
        QVERIFY(frame->isFooterVisible());
        QCOMPARE(frame->footerText(), QStringLiteral("Version ..."));
    }

    void upgradeCardOffersSkipOnlyWhenAllowed_data()
    {
        QTest::addColumn<AuthStatus>("status");
        QTest::addColumn<bool>("skip");
        QTest::newRow("must upgrade") << AuthStatus::mustUpgrade << false;
        QTest::newRow("may upgrade") << AuthStatus::ignoreUpgrade << true;
    }
    void upgradeCardOffersSkipOnlyWhenAllowed()
    {
        QFETCH(AuthStatus, status);
        QFETCH(bool, skip);
        Screen s;
        AuthProvider::instance().setStatus(status);
        NeedToUpgradeCard *card = s.upgrade();
        QCOMPARE(card->skipButton()->isVisible(), skip);
        QVERIFY(card->downloadButton()->isVisible());
        QCOMPARE(card->downloadButton()->label(), QStringLiteral("Go to download"));
        QCOMPARE(card->message()->text(),
                 QStringLiteral("You are using Quelvane Ornet version unknown, but the latest "
                                "version is unknown. Please upgrade the application."));
    }

    void skippingWithoutATokenShowsTheSignInCard()
    {
        Screen s;
        AuthProvider::instance().setStatus(AuthStatus::ignoreUpgrade);
        QTest::mouseClick(s.upgrade()->skipButton(), Qt::LeftButton);
        QCOMPARE(AuthProvider::instance().status(), AuthStatus::loggedOut);
        QTRY_VERIFY(s.card());
        QCOMPARE(AppRouterProvider::instance().current(), AppRoute::loading);
    }

    void formsSwitchByTheirLinksAndClearTheError()
    {
        Screen s;
        AuthProvider::instance().setStatus(AuthStatus::loggedOut);
        AuthCard *card = s.card();
        QCOMPARE(card->currentForm(), card->passwordForm());

        QTest::mouseClick(card->passwordForm()->useToken, Qt::LeftButton);
        QCOMPARE(card->currentForm(), card->tokenForm());
        // A blank token is refused before anything is asked of the service.
        type(card->tokenForm()->token, QStringLiteral("   "));
        QTest::mouseClick(card->tokenForm()->submitButton(), Qt::LeftButton);
        QCOMPARE(card->errorText()->text(), QStringLiteral("Please enter a valid token."));
        QVERIFY(card->errorText()->isVisible());

        QTest::mouseClick(card->tokenForm()->back, Qt::LeftButton);
        QCOMPARE(card->currentForm(), card->passwordForm());
        QCOMPARE(card->errorText()->text(), QString());

        QTest::mouseClick(card->passwordForm()->useSso, Qt::LeftButton);
        QCOMPARE(card->currentForm(), card->ssoForm());
        QCOMPARE(card->ssoForm()->back->label(), QStringLiteral("Login with a password"));
    }

    void typingClearsTheErrorExceptInTheSsoEmail_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("clears");
        QTest::newRow("token") << "token" << true;
        QTest::newRow("sso e-mail") << "sso" << false;
    }
    void typingClearsTheErrorExceptInTheSsoEmail()
    {
        QFETCH(QString, form);
        QFETCH(bool, clears);
        Link link;
        Screen s;
        AuthProvider::instance().setStatus(AuthStatus::loggedOut);
        AuthCard *card = s.card();
        QVInput *input = nullptr;
        QVButton *submit = nullptr;
        if (form == "token") {
            QTest::mouseClick(card->passwordForm()->useToken, Qt::LeftButton);
            input = card->tokenForm()->token;
            submit = card->tokenForm()->submitButton();
        } else {
            link.service.onError("do_platform_user_sso_login", "platform",
                                 Json{{"code", "ERR_SSO_NOT_CONFIGURED"}});
            QTest::mouseClick(card->passwordForm()->useSso, Qt::LeftButton);
            input = card->ssoForm()->email;
            type(input, QStringLiteral("erin@example.org"));
            submit = card->ssoForm()->submitButton();
        }
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_VERIFY(!card->errorText()->text().isEmpty());
        type(input, QStringLiteral("x"));
        QCOMPARE(card->errorText()->text().isEmpty(), clears);
    }

    void wrongPasswordKeepsTheFormWithItsMessage()
    {
        Link link;
        link.service.onError("do_platform_user_login", "platform",
                             Json{{"code", "ERR_USER_EMAIL_PASSWORD_INCORRECT"}});
        Screen s;
        AuthProvider::instance().setStatus(AuthStatus::loggedOut);
        AuthCard *card = s.card();
        type(card->passwordForm()->email, QStringLiteral("  alice@example.org "));
        type(card->passwordForm()->password, QStringLiteral(" secret "));
        QTest::keyClick(card->passwordForm()->password->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(card->errorText()->text(), QStringLiteral("Incorrect email or password."));
        QCOMPARE(card->currentForm(), card->passwordForm());
        QVERIFY(card->passwordForm()->submitButton()->isActive());
        const auto requests = link.service.requestsFor("do_platform_user_login");
        QCOMPARE(requests.size(), std::size_t(1));
        QVERIFY(requests.front()["data"]["email"] == Json("alice@example.org"));
        QVERIFY(requests.front()["data"]["password"] == Json(" secret "));
    }

    void busyFormStartsOneFlowOnly()
    {
        Link link;
        link.service.onSuccess("do_platform_user_sso_login",
                               Json{{"ssoSessionId", "s-1"},
                                    {"type", "oidc"},
                                    {"redirectUri", "https://sso.example.org/start"}});
        link.service.onSuccess("do_platform_user_sso_get_token", Json::object());
        BrowserSpy browser;
        Screen s;
        AuthProvider::instance().setStatus(AuthStatus::loggedOut);
        AuthCard *card = s.card();
        QTest::mouseClick(card->passwordForm()->useSso, Qt::LeftButton);
        type(card->ssoForm()->email, QStringLiteral("erin@example.org"));
        QTest::mouseClick(card->ssoForm()->submitButton(), Qt::LeftButton);
        QTest::mouseClick(card->ssoForm()->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.first(), QUrl(QStringLiteral("https://sso.example.org/start")));
        QVERIFY(!card->ssoForm()->submitButton()->isActive());
        QCOMPARE(card->ssoForm()->back->label(), QStringLiteral("Cancel"));
        QVERIFY(link.service.waitForRequests(link.service.requests().size() + 2));
        QCOMPARE(link.service.requestsFor("do_platform_user_sso_login").size(), std::size_t(1));

        // Cancel ends the polling and goes back to the password form without an error.
        QTest::mouseClick(card->ssoForm()->back, Qt::LeftButton);
        QCOMPARE(card->currentForm(), card->passwordForm());
        QCOMPARE(card->errorText()->text(), QString());
        QTest::qWait(100);
        const std::size_t polls = link.service.requestsFor("do_platform_user_sso_get_token").size();
        QTest::qWait(100);
        QCOMPARE(link.service.requestsFor("do_platform_user_sso_get_token").size(), polls);
    }
};

QTEST_MAIN(TestSignInScreens)
#include "tst_sign_in_screens.moc"
