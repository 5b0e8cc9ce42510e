#include "quelvane_app/application/quelvane_application.h"

#include "quelvane_app/application/boot_failure_message.h"
#include "quelvane_app/application/first_screen.h"
#include "quelvane_app/application/startup_trace.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/providers/page_refresh_provider.h"
#include "quelvane_app/providers/token_validity_provider.h"
#include "quelvane_app/providers/web_authentication_provider.h"
#include "quelvane_app/providers/web_mode.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_models/quelvane_device_info.h"
#include "quelvane_models/quelvane_user.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "quelvane_shared/exceptions.h"
#include "quelvane_shared/utils.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

namespace {

bool isUserPermissionError(QuelvaneAPIError error)
{
    switch (error) {
    case QuelvaneAPIError::ERR_USER_NOT_PERMITTED:
    case QuelvaneAPIError::ERR_AUTH_REQUIRED:
    case QuelvaneAPIError::ERR_MFA_INVALID:
    case QuelvaneAPIError::ERR_MFA_EXPIRED:
    case QuelvaneAPIError::ERR_USER_NOT_FOUND:
    case QuelvaneAPIError::ERR_USER_NOT_VERIFIED:
    case QuelvaneAPIError::ERR_USER_EMAIL_PASSWORD_INCORRECT:
    case QuelvaneAPIError::ERR_USER_NOT_ACCEPTED_TERMS:
    case QuelvaneAPIError::ERR_SSO_NOT_CONFIGURED:
    case QuelvaneAPIError::ERR_SSO_SESSION_INVALID:
    case QuelvaneAPIError::ERR_UNKNOWN:
        return true;
    default:
        return false;
    }
}

// Boot steps navigate unforced; a refusal there only means the screen stays.
void navigate(AppRoute route)
{
    try {
        AppRouterProvider::instance().navigateTo(route);
    } catch (const NavigateError &e) {
        logger().warning(std::string("Boot navigation refused: ") + e.what());
    }
}

// The refresh period is the service's setting: the feature screens follow it from the start.
QCoro::Task<void> readRefreshPeriod()
{
    try {
        const std::string period = co_await RPCClient::instance().getRefreshPeriod();
        PageRefreshProvider::instance().updateSelectedRefreshPeriod(QString::fromStdString(period));
    } catch (const QuelvaneAPIException &e) {
        logger().warning("Could not read the refresh period: " + e.toString());
    } catch (const std::exception &e) {
        // The screens keep the period they have; a lost link is the boot's business.
        logger().warning(std::string("Could not read the refresh period: ") + e.what());
    }
}

// A screen the user may come back to after the link to the service was rebuilt.
bool isFeatureScreen(AppRoute route)
{
    switch (route) {
    case AppRoute::invisibleAccess:
    case AppRoute::invisibleServices:
    case AppRoute::anonymizationPlatform:
    case AppRoute::anonymizationServices:
    case AppRoute::brimwall:
        return true;
    default:
        return false;
    }
}

QCoro::Task<void> showSignIn()
{
    co_await AuthProvider::instance().init(nullptr);
    navigate(AppRoute::signin);
}

} // namespace

QuelvaneApplication &QuelvaneApplication::instance()
{
    static QuelvaneApplication application;
    return application;
}

QuelvaneApplication::QuelvaneApplication()
{
    RPCClient::instance().setLinkLostHandler([this] { setAppCrash(); });
    RPCClient::instance().setLinkOpener(
        [](const std::string &url) { return QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); });
    m_bootDeadline.setSingleShot(true);
    QObject::connect(&m_bootDeadline, &QTimer::timeout, [this] { onBootDeadline(); });
    m_rebootTimer.setSingleShot(true);
    QObject::connect(&m_rebootTimer, &QTimer::timeout, [this] {
        if (!superseded(m_rebootGeneration)) // a boot started meanwhile has taken over
            reboot();
    });
    auto &global = GlobalProvider::instance();
    global.setTokenStatusHandler([this] { return handleTokenAndPlanValidity(); });
    global.setDataConsumptionHandler([this](ConsumptionThreshold threshold, double percent) {
        return handleDataConsumptionNotify(threshold, percent);
    });
}

QCoro::Task<void> QuelvaneApplication::boot(QWidget *context)
{
    m_context = context;
    const int generation = ++m_generation;
    m_booting = true;
    m_bootDeadline.start(Config::timings().bootDeadline);
    try {
        co_await runBoot(generation);
    } catch (...) {
        if (!superseded(generation)) {
            m_bootDeadline.stop();
            handleBootFailure(std::current_exception());
        }
    }
    if (!superseded(generation)) {
        m_booting = false;
        m_bootDeadline.stop();
        GlobalProvider::instance().setBootStep(BootStep::none);
    }
}

void QuelvaneApplication::onBootDeadline()
{
    if (!m_booting)
        return;
    // The running boot is superseded, so whatever it still awaits changes nothing; the reset
    // ends the link and with it every request the boot was stuck in.
    ++m_generation;
    m_booting = false;
    RPCClient::instance().reset();
    handleBootFailure(
        std::make_exception_ptr(QuelvaneRequestTimeout("boot", Config::timings().bootDeadline)));
}

QCoro::Task<void> QuelvaneApplication::runBoot(int generation)
{
    auto &client = RPCClient::instance();
    auto &global = GlobalProvider::instance();
    auto &auth = AuthProvider::instance();
    const std::optional<AppRoute> returnTo = std::exchange(m_returnTo, std::nullopt);
    // A boot that another has replaced no longer speaks for the loading screen.
    const auto step = [&global, generation, this](BootStep next) {
        if (!superseded(generation))
            global.setBootStep(next);
    };

    // In web mode nothing of the service is reached before a local user has signed in; the
    // sign-in page reboots the client when one has.
    if (WebMode::enabled() && !WebAuthenticationProvider::instance().authenticated()) {
        navigate(AppRoute::webAuthLogin);
        co_return;
    }

    step(BootStep::connecting);
    co_await openLink();
    StartupTrace::mark(StartupTrace::milestone::pipesConnected);
    if (superseded(generation))
        co_return;

    step(BootStep::readingConfiguration);
    const auto config = co_await client.getSDKConfig();
    StartupTrace::mark(StartupTrace::milestone::firstAnswer);
    setTimestampEnabled(config.isEnableDatetimeLog);

    if (QuelvanePreferences::getIpv6ManualMode())
        co_await client.setIpv6(false);
    // Not awaited: the screens can start with the period they have.
    startDetached(readRefreshPeriod(), "Reading the refresh period");

    step(BootStep::checkingIdentity);
    const auto info = co_await client.getServiceInfo();
    if (superseded(generation))
        co_return;
    co_await global.init(info);
    if (superseded(generation) || global.statusMessage())
        co_return; // identity mismatch or a service that failed to start: no retry

    step(BootStep::checkingSession);
    const auto token = co_await client.getToken();
    const bool tokenValid = co_await auth.verifyToken(token);
    if (tokenValid)
        co_await auth.reloadUser();
    step(BootStep::checkingVersion);
    co_await auth.checkVersion();
    if (superseded(generation))
        co_return;
    if (auth.status() == AuthStatus::mustUpgrade || auth.status() == AuthStatus::ignoreUpgrade) {
        navigate(AppRoute::signin);
        co_return;
    }
    if (!token) {
        co_await showSignIn();
        co_return;
    }
    step(BootStep::loadingAccount);
    std::shared_ptr<QuelvaneEntity> account;
    switch (checkTokenType(*token)) {
    case TokenType::userToken:
        account = std::make_shared<QuelvaneUser>(co_await client.getCurrentUser());
        break;
    case TokenType::deviceToken:
        account = std::make_shared<QuelvaneDeviceInfo>(co_await client.getCurrentDevice());
        break;
    case TokenType::unknown:
        co_await showSignIn();
        co_return;
    }
    co_await auth.init(account);
    if (superseded(generation))
        co_return;
    // A running route's screen comes first; after the service came back (a restart asked for in
    // the settings, say) the user is where they were; otherwise the service's mode tells (read
    // by the global state at this boot, and kept current by route events since).
    FirstScreenFacts facts;
    facts.anyRouteActive = global.isAnyRouteActive();
    facts.applicationMode = global.applicationMode();
    facts.returnTo = returnTo;
    facts.plan = account->planType;
    navigate(firstScreen(facts));
}

void QuelvaneApplication::openLinkAhead()
{
    if (WebMode::enabled() || m_linkAhead)
        return;
    m_linkAhead.emplace(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
}

QCoro::Task<void> QuelvaneApplication::openLink()
{
    if (m_linkAhead) {
        QCoro::Task<void> opening = std::move(*m_linkAhead);
        m_linkAhead.reset();
        co_await std::move(opening);
    } else {
        co_await RPCClient::instance().start(getRPCTransportCurrentPlatform());
    }
}

void QuelvaneApplication::handleBootFailure(std::exception_ptr error)
{
    auto &global = GlobalProvider::instance();
    const auto tryAgainLater = [&](const std::string &code) {
        global.setStatusMessage(i18n::tr.error.error_please_try_again_later(QString::fromStdString(code)));
        delayedReboot();
    };
    try {
        std::rethrow_exception(error);
    } catch (const QuelvaneSDKException &e) {
        if (e.error == QuelvaneSDKError::connectivity_error) {
            global.setStatusMessage(i18n::tr.error.network_error_please_check_your_internet_connection());
            delayedReboot();
        } else if (e.error == QuelvaneSDKError::permission_error ||
                   e.error == QuelvaneSDKError::platform_responded_error) {
            startDetached(showSignIn(), "Showing the sign-in screen failed");
        } else {
            tryAgainLater(toString(e.error));
        }
    } catch (const QuelvaneAPIException &e) {
        if (isUserPermissionError(e.error)) {
            logger().error("User permission error: " + e.toString());
            startDetached(showSignIn(), "Showing the sign-in screen failed");
        } else {
            tryAgainLater(toString(e.error));
        }
    } catch (...) {
        // The link itself failed: no service, someone else's pipes, no answer in time, an
        // answer that cannot be read, or anything else.
        logger().error(linkFailureLogLine(error));
        global.setStatusMessage(linkFailureMessage(error));
        delayedReboot();
    }
}

void QuelvaneApplication::delayedReboot()
{
    // A timer of ours rather than a sleeping coroutine: nothing is left waiting when the client
    // closes during the delay.
    m_rebootGeneration = m_generation;
    m_rebootTimer.start(Config::timings().rebootDelay);
}

void QuelvaneApplication::reboot()
{
    RPCClient::instance().reset();
    GlobalProvider::instance().reset();
    AppRouterProvider::instance().reset();
    AuthProvider::instance().reset();
    InvisibleAccessProvider::instance().reset();
    InvisibleServiceProvider::instance().reset();
    AnonymizationPlatformProvider::instance().reset();
    AnonymizationServiceProvider::instance().reset();
    BrimwallProvider::instance().reset();
    TokenValidityProvider::instance().reset();
    startDetached(boot(m_context), "Boot failed");
}

void QuelvaneApplication::setAppCrash()
{
    const AppRoute shown = AppRouterProvider::instance().current();
    if (isFeatureScreen(shown))
        m_returnTo = shown;
    GlobalProvider::instance().setAppCrash(linkLostMessage());
    if (m_context) {
        // Close every dialog above the main window, topmost first.
        const auto widgets = QApplication::topLevelWidgets();
        for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
            if (auto *dialog = qobject_cast<QDialog *>(*it); dialog && dialog->isVisible())
                dialog->reject();
        }
    }
    delayedReboot();
}

QString QuelvaneApplication::dataConsumptionText(ConsumptionThreshold threshold, double monthlyPercentUsed)
{
    const QString percent = QString::number(monthlyPercentUsed, 'f', 1);
    switch (threshold) {
    case ConsumptionThreshold::exceeded:
        return i18n::tr.data_consumption.youve_exceeded_your_monthly_data_limit_monthlypercent(percent);
    case ConsumptionThreshold::severly_exceeded:
        return i18n::tr.data_consumption.youve_significantly_exceeded_your_monthly_data_limit_mo(percent);
    default:
        return i18n::tr.data_consumption.youve_used_monthlypercent_of_your_monthly_data_limit(percent);
    }
}

QCoro::Task<void> QuelvaneApplication::handleDataConsumptionNotify(ConsumptionThreshold threshold,
                                                                   double monthlyPercentUsed)
{
    if (m_context)
        showAlert(m_context, dataConsumptionText(threshold, monthlyPercentUsed));
    co_return;
}

QCoro::Task<void> QuelvaneApplication::handleTokenAndPlanValidity()
{
    co_await TokenValidityProvider::instance().checkTokenAndPlanValidity(m_context);
}
