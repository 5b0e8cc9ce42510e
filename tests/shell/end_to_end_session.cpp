#include "end_to_end_session.h"

#include "holder_states.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/auth/auth_card.h"
#include "quelvane_app/screens/auth/auth_screen.h"
#include "quelvane_app/screens/auth/sign_in_forms.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "shell_test_support.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <algorithm>

namespace {
// The demo accounts' password (the service keeps only its digest).
constexpr auto kDemoPassword = "quelvane-demo";
} // namespace

void EndToEnd::openWindow()
{
    window = new MainAppOnDesktop(true);
    window->setExitHandler([](int) {});
    window->show();
}

EndToEnd::~EndToEnd()
{
    // The order matters: the window goes while the link and holders it uses still exist, then the
    // link, then the service. The holders are reset last, and the pipe and state directories go
    // only after this body, as members.
    delete window;
    RPCClient::instance().reset();
    sim.stop();
    resetHolders();
    const Config::Timings &timings = Config::timings();
    // Waits for the longer of the two sleeps: with endToEndTimings() both are 200 ms, so the wait
    // is 250 ms with the margin settleAfterReset adds.
    settleAfterReset(std::max(timings.fetchRetryDelay, timings.ssoPollInterval));
}

AuthCard *EndToEnd::card() const
{
    auto *screen = window->findChild<AuthScreen *>();
    // Null when there is no sign-in screen, or when it shows something other than a card.
    return screen ? qobject_cast<AuthCard *>(screen->contentWidget()) : nullptr;
}

QString EndToEnd::signedInName() const
{
    const QuelvaneEntity *account = AuthProvider::instance().currentAccount();
    return account ? QString::fromStdString(account->name) : QString();
}

bool signInWithPassword(EndToEnd &e, const QString &email, int timeoutMs)
{
    // Each of the two waits has the full timeout, so a failing sign-in can take up to twice
    // timeoutMs.
    if (!QTest::qWaitFor([&] { return e.card() != nullptr; }, timeoutMs)) {
        return false;
    }
    PasswordForm *form = e.card()->passwordForm();
    form->email->setText(email);
    form->password->setText(QString::fromLatin1(kDemoPassword));
    QTest::mouseClick(form->submitButton(), Qt::LeftButton);
    return QTest::qWaitFor(
        [] { return AppRouterProvider::instance().current() == AppRoute::invisibleAccess; }, timeoutMs);
}

Config::Timings endToEndTimings()
{
    using namespace std::chrono_literals;
    Config::Timings timings;
    timings.rebootDelay = 200ms;
    timings.fetchRetryDelay = 200ms;
    timings.ssoPollInterval = 200ms;
    timings.closeSettleDelay = 10ms;
    timings.closeServiceBound = 500ms;
    timings.alertDuration = 10s;
    return timings;
}

void prepareEndToEndRun(const Config::Timings &timings)
{
    initShellForTests();
    logger().setStandardOutputEnabled(false);
    QuelvanePreferences::setIpv6ManualMode(false);
    Config::overrideTimingsForTests(timings);
    // A script presses a stop as soon as the route is there, which a person cannot do; the
    // runs that test the double-click rule set a person's interval themselves.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
}
