#include "holder_states.h"
#include "linked_service.h"
#include "quelvane_app/components/frame/layout_centered.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_copyable_address.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/auth/auth_card.h"
#include "quelvane_app/screens/auth/auth_screen.h"
#include "quelvane_app/screens/auth/landing_page_layout.h"
#include "quelvane_app/screens/auth/need_to_upgrade_card.h"
#include "quelvane_app/screens/auth/sign_in_flow.h"
#include "quelvane_app/screens/auth/sign_in_forms.h"
#include "quelvane_app/screens/link_opener.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "shell_test_support.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace std::chrono_literals;

// QTest stores column values in QVariant, so both enums must be declared as metatypes before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(AuthStatus)
Q_DECLARE_METATYPE(AuthScreen::Content)

namespace {
// A sign-in screen in a window of the client's size.
struct Screen {
    // Declared before the screen pointer because members are built in this order and AuthScreen's
    // constructor takes w.screen as its parent. The window's widget tree owns the AuthScreen, so
    // the raw pointer is not deleted here and is valid only as long as w.
    TestWindow w;
    AuthScreen *screen;
    Screen() : screen(new AuthScreen(w.screen))
    {
        w.screen->setLayout(new QVBoxLayout);
        w.screen->layout()->addWidget(screen);
        // Visibility checks in the tests depend on a window that is really shown. On failure
        // QVERIFY only returns from this constructor: the failure is recorded, but the calling
        // test carries on.
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    }
    // Looks at the present content on each call, since a status change replaces it. The result is
    // null while the screen shows something else, such as the loading icon.
    AuthCard *card() const { return qobject_cast<AuthCard *>(screen->contentWidget()); }
    NeedToUpgradeCard *upgrade() const { return qobject_cast<NeedToUpgradeCard *>(screen->contentWidget()); }
};

using Link = LinkedService;

void type(QVInput *input, const QString &text)
{
    // Characters go in one key press at a time, so the field judges each alone. This is what lets
    // a typed "12ab34" end as "1234", where a paste is judged as a whole.
    input->lineEdit()->setFocus();
    QTest::keyClicks(input->lineEdit(), text);
}

void paste(QVInput *input, const QString &text)
{
    // The text travels through the application's clipboard and reaches the field as one edit,
    // replacing whatever the clipboard held.
    QApplication::clipboard()->setText(text);
    input->lineEdit()->setFocus();
    input->lineEdit()->paste();
}

// Signs in with a password over `link` to an account that asks for a one-time code; answers
// the card showing the code form.
AuthCard *reachCodeForm(LinkedService &link, Screen &s)
{
    // The reply must be in place before the password is submitted. It carries an mfaId and the
    // accepted kinds instead of a finished sign-in, which is what brings up the code form.
    Json asksForCode = Json::object();
    asksForCode["mfaId"] = "mfa-1";
    asksForCode["mfaTypes"] = Json::array({"totp"});
    link.service.onSuccess("do_platform_user_login", asksForCode);
    // Only the signed-out or signed-in status puts an AuthCard on the screen, so asking for the
    // card before this line would give null.
    AuthProvider::instance().setStatus(AuthStatus::loggedOut);
    AuthCard *card = s.card();
    type(card->passwordForm()->email, QStringLiteral("bob@example.org"));
    type(card->passwordForm()->password, QStringLiteral("secret"));
    QTest::keyClick(card->passwordForm()->password->lineEdit(), Qt::Key_Return);
    // The form changes only after the reply has come through the event loop. A timeout is reported
    // as nullptr because QVERIFY cannot be used in a function that returns a value; callers check
    // the pointer themselves.
    if (!QTest::qWaitFor([card] { return card->currentForm() == card->mfaForm(); })) {
        return nullptr;
    }
    return card;
}
} // namespace

// QTest runs each private slot as a test, apart from initTestCase and init. A slot with the suffix
// _data supplies the rows for the test of the same name, which then runs once per row.
class TestSignInScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initShellForTests();
        logger().setStandardOutputEnabled(false);
        Config::Timings timings;
        // Timings are replaced once for the whole run. Polling every 20 ms lets the single sign-on
        // tests see several polls within a wait of 100 ms.
        timings.alertDuration = 10s;
        timings.ssoPollInterval = 20ms;
        Config::overrideTimingsForTests(timings);
    }
    // QTest calls this before every test and every data row. Without it the status set by one row
    // would still hold in the next, and a new screen would not start out busy.
    void init() { resetHolders(); }

    void contentFollowsTheSessionStatus_data()
    {
        QTest::addColumn<AuthStatus>("status");
        QTest::addColumn<AuthScreen::Content>("content");
        // Several statuses share one content: both upgrade statuses lead to the upgrade card, and
        // a signed-in session still shows the sign-in card, because this screen does not leave by
        // itself.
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
        // Checked before any status is set, so the later comparison proves that the screen reacts
        // to a change and not merely to the status it was built with.
        QCOMPARE(s.screen->content(), AuthScreen::Content::busy);
        QCOMPARE(qobject_cast<QVLoadingIcon *>(s.screen->contentWidget())->iconSize(), 36);
        AuthProvider::instance().setStatus(status);
        QCOMPARE(s.screen->content(), content);
        // The content value and the widget's real class are compared separately. For the busy row
        // both accessors must give null; for the others exactly one may be non-null.
        QCOMPARE(s.card() != nullptr, content == AuthScreen::Content::signIn);
        QCOMPARE(s.upgrade() != nullptr, content == AuthScreen::Content::upgrade);
    }

    void footerShowsDotsUntilTheVersionIsKnown()
    {
        Screen s;
        LayoutCentered *frame = s.screen->layout()->frame();
        // No Link exists in this test, so the footer has to stay on its placeholder and still be
        // visible.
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
        // isVisible() is true only when the button and all its parents are shown, so this relies
        // on the window opened by Screen.
        QCOMPARE(card->skipButton()->isVisible(), skip);
        QVERIFY(card->downloadButton()->isVisible());
        QCOMPARE(card->downloadButton()->label(), QStringLiteral("Go to download"));
        // Neither the running nor the latest version has been supplied here, so both places in the
        // sentence must fall back to "unknown". The text is the same whether or not skipping is
        // allowed.
        QCOMPARE(card->message()->text(),
                 QStringLiteral("You are using Quelvane Ornet version unknown, but the latest "
                                "version is unknown. Please upgrade the application."));
    }

    void skippingWithoutATokenShowsTheSignInCard()
    {
        Screen s;
        AuthProvider::instance().setStatus(AuthStatus::ignoreUpgrade);
        QTest::mouseClick(s.upgrade()->skipButton(), Qt::LeftButton);
        // The status changes within the click itself, so it is compared at once, while the card
        // that follows from it is awaited.
        QCOMPARE(AuthProvider::instance().status(), AuthStatus::loggedOut);
        QTRY_VERIFY(s.card());
        // Skipping changes only the session status; the router must stay on the loading route.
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
        // The token field holds three blanks, so the refusal comes from the form alone. The
        // message is therefore compared directly after the click, with no wait.
        QTest::mouseClick(card->tokenForm()->submitButton(), Qt::LeftButton);
        QCOMPARE(card->errorText()->text(), QStringLiteral("Please enter a valid token."));
        QVERIFY(card->errorText()->isVisible());

        // The error line belongs to the card and is shared by its forms, so a switch has to empty
        // it or the password form would show a complaint about a token.
        QTest::mouseClick(card->tokenForm()->back, Qt::LeftButton);
        QCOMPARE(card->currentForm(), card->passwordForm());
        QCOMPARE(card->errorText()->text(), QString());

        QTest::mouseClick(card->passwordForm()->useSso, Qt::LeftButton);
        QCOMPARE(card->currentForm(), card->ssoForm());
        QCOMPARE(card->ssoForm()->back->label(), QStringLiteral("Login with a password"));
    }

    void theEmailFieldHasTheFocusWhenTheFormAppears()
    {
        Screen s;
        s.w.window.activateWindow();
        AuthProvider::instance().setStatus(AuthStatus::loggedOut);
        AuthCard *card = s.card();
        // The window's focusWidget() names the child that has the focus or would get it once the
        // window is active, so the check also works where the desktop does not activate the
        // window. It is retried because the focus may be set in a later turn of the event loop.
        QTRY_COMPARE(s.w.window.focusWidget(), card->passwordForm()->email->lineEdit());
    }

    // What reaches the code field by typing or pasting, and whether it makes a code.
    void theCodeFieldTakesExactlySixDigits_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("complete");
        // Typed input is filtered key by key: characters that are not digits are dropped and a
        // seventh digit is refused, so "1234567" keeps "123456" and counts as complete.
        QTest::newRow("typed code") << false << "123456"
                                    << "123456" << true;
        QTest::newRow("typed short") << false << "12345"
                                     << "12345" << false;
        QTest::newRow("typed seventh digit refused") << false << "1234567"
                                                     << "123456" << true;
        QTest::newRow("typed letters refused") << false << "12ab34"
                                               << "1234" << false;
        QTest::newRow("typed blank dropped") << false << "123 456"
                                             << "123456" << true;
        // Pasted input is taken whole or not at all. Blanks, dashes and line ends are removed
        // before the digits are counted, so "123-456" gives "123456".
        QTest::newRow("pasted with blank") << true << "123 456"
                                           << "123456" << true;
        QTest::newRow("pasted with dash") << true << "123-456"
                                          << "123456" << true;
        QTest::newRow("pasted with line end") << true << " 123456\n"
                                              << "123456" << true;
        // Seven pasted digits leave the field empty and are not cut to the first six, which would
        // turn a wrong text into a code that looks right. One letter among the characters has the
        // same effect.
        QTest::newRow("pasted too long") << true << "1234567"
                                         << "" << false;
        QTest::newRow("pasted with letters") << true << "12345a"
                                             << "" << false;
    }
    void theCodeFieldTakesExactlySixDigits()
    {
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        QFETCH(bool, complete);
        Link link;
        Screen s;
        AuthCard *card = reachCodeForm(link, s);
        QVERIFY(card);
        QVInput *code = card->mfaForm()->code;
        // An empty field must not be submittable, so the later check on the button shows a change
        // for the complete rows.
        QVERIFY(!card->mfaForm()->submitButton()->isActive());
        pasted ? paste(code, input) : type(code, input);
        QCOMPARE(code->text(), kept);
        QCOMPARE(card->mfaForm()->isCodeComplete(), complete);
        // The OK button waits for a whole code.
        QCOMPARE(card->mfaForm()->submitButton()->isActive(), complete);
        // The flow holds the code that would be sent, so it must match the filtered field and
        // never the raw input.
        QCOMPARE(card->flow()->code, kept);
    }

    void backLeavesTheCodeFormKeepingTheEmail()
    {
        Link link;
        Screen s;
        AuthCard *card = reachCodeForm(link, s);
        QVERIFY(card);
        QCOMPARE(card->mfaForm()->back->label(), QStringLiteral("Back"));
        // Three digits leave the code incomplete but not empty, so the check below can tell that
        // going back clears it.
        type(card->mfaForm()->code, QStringLiteral("123"));
        QTest::mouseClick(card->mfaForm()->back, Qt::LeftButton);
        QCOMPARE(card->currentForm(), card->passwordForm());
        QCOMPARE(card->passwordForm()->email->text(), QStringLiteral("bob@example.org"));
        QCOMPARE(card->errorText()->text(), QString());
        // The given-up sign-in needs the password again; no code is left for the next one.
        QCOMPARE(card->passwordForm()->password->text(), QString());
        QCOMPARE(card->mfaForm()->code->text(), QString());
        // The pending response is the sign-in waiting for its code. It has to go too, or a later
        // code could answer a sign-in the user has given up.
        QVERIFY(!card->flow()->pendingResponse());
        QTRY_COMPARE(s.w.window.focusWidget(), card->passwordForm()->email->lineEdit());
        // Going back is purely local: no answer to the code request may have reached the service.
        QCOMPARE(link.service.requestsFor("do_platform_user_response_mfa").size(), std::size_t(0));
    }

    void aWrongCodeIsClearedAndTheFieldKeepsTheFocus_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Enter") << false;
        QTest::newRow("OK button") << true;
    }
    void aWrongCodeIsClearedAndTheFieldKeepsTheFocus()
    {
        QFETCH(bool, byButton);
        Link link;
        Screen s;
        AuthCard *card = reachCodeForm(link, s);
        QVERIFY(card);
        // Registered after reachCodeForm, which needs only the login reply, and before the code is
        // submitted.
        link.service.onError("do_platform_user_response_mfa", "platform", Json{{"code", "ERR_MFA_INVALID"}});
        QVInput *code = card->mfaForm()->code;
        // All six digits are needed, since the OK button is inactive for an incomplete code. Being
        // wrong is decided by the scripted reply, not by the digits.
        type(code, QStringLiteral("000000"));
        if (byButton) {
            QTest::mouseClick(card->mfaForm()->submitButton(), Qt::LeftButton);
        } else {
            QTest::keyClick(code->lineEdit(), Qt::Key_Return);
        }
        QTRY_COMPARE(card->errorText()->text(), QStringLiteral("Invalid code. Please try again"));
        QCOMPARE(card->currentForm(), card->mfaForm());
        QCOMPARE(code->text(), QString());
        // A click on the button could have moved the focus away from the field. It is checked here
        // before the next key, and that key is sent without type(), which would set the focus
        // itself.
        QCOMPARE(s.w.window.focusWidget(), code->lineEdit());
        // The next code is typed straight away; typing clears the message.
        QTest::keyClicks(code->lineEdit(), QStringLiteral("1"));
        QCOMPARE(code->text(), QStringLiteral("1"));
        QCOMPARE(card->errorText()->text(), QString());
    }

    // A message coming or going must not move the form under the pointer.
    void theErrorLineKeepsTheLayoutHeight_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("password") << "password";
        QTest::newRow("code") << "code";
    }
    void theErrorLineKeepsTheLayoutHeight()
    {
        QFETCH(QString, form);
        Link link;
        Screen s;
        AuthCard *card = nullptr;
        QVInput *input = nullptr;
        if (form == QLatin1String("code")) {
            // Both branches stop just before submitting, with the error reply registered and the
            // field filled, so the shared steps below can measure the card without a message
            // first.
            card = reachCodeForm(link, s);
            QVERIFY(card);
            link.service.onError("do_platform_user_response_mfa", "platform",
                                 Json{{"code", "ERR_MFA_INVALID"}});
            input = card->mfaForm()->code;
            type(input, QStringLiteral("000000"));
        } else {
            link.service.onError("do_platform_user_login", "platform",
                                 Json{{"code", "ERR_USER_EMAIL_PASSWORD_INCORRECT"}});
            AuthProvider::instance().setStatus(AuthStatus::loggedOut);
            card = s.card();
            input = card->passwordForm()->password;
            type(card->passwordForm()->email, QStringLiteral("alice@example.org"));
            type(input, QStringLiteral("wrong"));
        }
        QTRY_COMPARE(card->errorText()->text(), QString());
        // A form swap lays the card out over several turns of the event loop: measure once
        // its height has held still for one poll.
        const auto settledHeight = [card] {
            // No widget has a height of -1, so the first poll can never count as settled. With
            // heights of 300, 320 and 320 the third poll is the first to match the one before it,
            // and 320 is returned.
            int height = -1;
            const bool settled = QTest::qWaitFor(
                [&] {
                    // Pending layout requests are delivered first, so the height read below
                    // already includes them.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                    QCoreApplication::processEvents();
                    const bool still = card->height() == height;
                    height = card->height();
                    return still;
                },
                5000);
            // A result of -1 means the height kept changing for the whole five seconds.
            return settled ? height : -1;
        };
        const int cardHeight = settledHeight();
        // The field's top left corner in the card's coordinates. The height alone would miss a
        // form that moved inside a card of unchanged size.
        const QPoint inputAt = input->mapTo(card, QPoint());
        QTest::keyClick(input->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!card->errorText()->text().isEmpty());
        QVERIFY(card->errorText()->isVisible());
        // The message is showing now, so an equal height means its line had its space reserved
        // while it was empty.
        QCOMPARE(settledHeight(), cardHeight);
        QCOMPARE(input->mapTo(card, QPoint()), inputAt);
        // Typing removes the message again, which gives the third state to measure: the layout
        // must not shrink back when the line empties.
        type(input, QStringLiteral("1"));
        QCOMPARE(card->errorText()->text(), QString());
        QCOMPARE(settledHeight(), cardHeight);
        QCOMPARE(input->mapTo(card, QPoint()), inputAt);
    }

    void theSsoFormNamesTheProtocolTheServiceReported_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("heading");
        QTest::newRow("oidc") << "oidc"
                              << "Login with OIDC SSO";
        QTest::newRow("saml") << "saml"
                              << "Login with SAML SSO";
    }
    void theSsoFormNamesTheProtocolTheServiceReported()
    {
        QFETCH(QString, protocol);
        QFETCH(QString, heading);
        Link link;
        // The reported type decides the heading: "saml" must turn the neutral prompt into "Login
        // with SAML SSO".
        link.service.onSuccess("do_platform_user_sso_login",
                               Json{{"ssoSessionId", "s-1"},
                                    {"type", protocol.toStdString()},
                                    {"redirectUri", "https://sso.example.org/start"}});
        // An empty object holds no token, so the sign-in stays unfinished and the form can be
        // examined meanwhile.
        link.service.onSuccess("do_platform_user_sso_get_token", Json::object());
        // Records the addresses the flow opens. It has to exist before the form is submitted, as
        // the reply's redirectUri is opened as soon as it arrives.
        BrowserSpy browser;
        Screen s;
        AuthProvider::instance().setStatus(AuthStatus::loggedOut);
        AuthCard *card = s.card();
        QTest::mouseClick(card->passwordForm()->useSso, Qt::LeftButton);
        // Before the service answers, no protocol is claimed.
        QCOMPARE(card->ssoForm()->prompt->text(), QStringLiteral("Use single sign-on"));
        type(card->ssoForm()->email, QStringLiteral("erin@example.org"));
        QTest::keyClick(card->ssoForm()->email->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(card->ssoForm()->prompt->text(), heading);
        // The protocol belongs to the address that was asked about. Leaving the form and returning
        // keeps that address, so the heading has to stay as well.
        QTest::mouseClick(card->ssoForm()->back, Qt::LeftButton);
        QTest::mouseClick(card->passwordForm()->useSso, Qt::LeftButton);
        QCOMPARE(card->ssoForm()->prompt->text(), heading);
        // Another address may sign in elsewhere.
        type(card->ssoForm()->email, QStringLiteral("x"));
        QCOMPARE(card->ssoForm()->prompt->text(), QStringLiteral("Use single sign-on"));
    }

    // Every console link of the card, on a desktop without a browser, offers its address.
    void consoleLinksThatCannotOpenOfferTheirAddress_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("path");
        QTest::newRow("sign up") << "signUp"
                                 << "/auth/signup";
        QTest::newRow("forgot password") << "forgotPassword"
                                         << "/auth/forgot-password";
        QTest::newRow("generate token") << "generateToken"
                                        << "/dashboard/profile/devices";
    }
    void consoleLinksThatCannotOpenOfferTheirAddress()
    {
        QFETCH(QString, link);
        QFETCH(QString, path);
        Screen s;
        AuthProvider::instance().setStatus(AuthStatus::loggedOut);
        AuthCard *card = s.card();
        if (link == QLatin1String("generateToken")) {
            // This link sits on the token form, while the other two are on the password form that
            // a new card starts with.
            QTest::mouseClick(card->passwordForm()->useToken, Qt::LeftButton);
        }
        // Returning false plays a desktop that could not open the address, which is the case that
        // brings up the dialog.
        setDesktopUrlOpener([](const QUrl &) { return false; });
        // Buttons are found by object name, made of the form's own name, a dot and the link's
        // name, so the search depends on the form that is current at this moment.
        auto *button =
            card->findChild<QVButton *>(card->currentForm()->objectName() + QLatin1Char('.') + link);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // Replaced before the dialog is checked, since a failing check returns at once and would
        // leave the refusing opener in place for later tests.
        setDesktopUrlOpener({});
        // Searched from the window because the dialog need not be a child of the card.
        auto *dialog = s.w.window.findChild<QVModal *>(QStringLiteral("unopenedLinkDialog"));
        QVERIFY(dialog);
        auto *address = dialog->findChild<QVCopyableAddress *>();
        QCOMPARE(address->address(), consolePage(path));
        dialog->close();
    }

    void typingClearsTheErrorExceptInTheSsoEmail_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("clears");
        // The two forms differ on purpose: an edit removes the message about a token, but a
        // message about single sign-on stays while the address is being changed.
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
        // The token form needs no scripted reply, as submitting its empty field is already refused
        // locally. The single sign-on error comes from the service, so that form needs a reply and
        // an address to send.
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
        // The same one-letter edit is made in both forms, so any difference in the result comes
        // from the form and not from the input.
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
        // The blanks around both values matter: they are removed from the address but must reach
        // the service unchanged in the password, where they may be part of the secret.
        type(card->passwordForm()->email, QStringLiteral("  alice@example.org "));
        type(card->passwordForm()->password, QStringLiteral(" secret "));
        QTest::keyClick(card->passwordForm()->password->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(card->errorText()->text(), QStringLiteral("Incorrect email or password."));
        QCOMPARE(card->currentForm(), card->passwordForm());
        // A refused sign-in must leave the form ready for another try, with its button active
        // again.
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
        // Each poll gets a reply without a token, so the flow keeps polling until it is cancelled.
        link.service.onSuccess("do_platform_user_sso_get_token", Json::object());
        BrowserSpy browser;
        Screen s;
        AuthProvider::instance().setStatus(AuthStatus::loggedOut);
        AuthCard *card = s.card();
        QTest::mouseClick(card->passwordForm()->useSso, Qt::LeftButton);
        type(card->ssoForm()->email, QStringLiteral("erin@example.org"));
        QTest::mouseClick(card->ssoForm()->submitButton(), Qt::LeftButton);
        // The second click comes before the test has waited for any reply, so the form must
        // already count as busy from the first click on.
        QTest::mouseClick(card->ssoForm()->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.first(), QUrl(QStringLiteral("https://sso.example.org/start")));
        QVERIFY(!card->ssoForm()->submitButton()->isActive());
        // When idle this button reads "Login with a password"; while a flow is running it offers
        // to end it.
        QCOMPARE(card->ssoForm()->back->label(), QStringLiteral("Cancel"));
        // Waits for two requests beyond those seen so far, which the repeated polls supply. This
        // gives a login request from the second click time to arrive before the logins are
        // counted.
        QVERIFY(link.service.waitForRequests(link.service.requests().size() + 2));
        QCOMPARE(link.service.requestsFor("do_platform_user_sso_login").size(), std::size_t(1));

        // Cancel ends the polling and goes back to the password form without an error.
        QTest::mouseClick(card->ssoForm()->back, Qt::LeftButton);
        QCOMPARE(card->currentForm(), card->passwordForm());
        QCOMPARE(card->errorText()->text(), QString());
        // A poll may still be on its way when Cancel is clicked, so it gets time to arrive before
        // the count is taken. The second wait spans about five intervals of 20 ms, enough for
        // continued polling to raise the count.
        QTest::qWait(100);
        const std::size_t polls = link.service.requestsFor("do_platform_user_sso_get_token").size();
        QTest::qWait(100);
        QCOMPARE(link.service.requestsFor("do_platform_user_sso_get_token").size(), polls);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its generated moc code has to be included here,
// after the class is fully defined, or the program would not link.
QUELVANE_TEST_MAIN(TestSignInScreens)
#include "tst_sign_in_screens.moc"
