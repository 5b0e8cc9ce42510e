// Renders each screen of the shell offscreen against quelvaned-sim and saves it as a PNG, for
// the documentation and for a look by eye after a change.
#include "audit_logs_shots.h"
#include "brimwall_shots.h"
#include "invisible_access_shots.h"
#include "invisible_services_shots.h"
#include "node_filter_shots.h"
#include "platform_shots.h"
#include "quelvane_app/application/quelvane_application.h"
#include "quelvane_app/components/frame/qv_topbar.h"
#include "quelvane_app/components/frame/qv_user_menu.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/main_app/client_start.h"
#include "quelvane_app/main_app/main_app.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/screens/auth/auth_card.h"
#include "quelvane_app/screens/auth/auth_screen.h"
#include "quelvane_app/screens/auth/sign_in_flow.h"
#include "quelvane_app/screens/auth/sign_in_forms.h"
#include "quelvane_app/utils/system_tray.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "services_shots.h"
#include "settings_shots.h"
#include "shot_support.h"
#include "sign_in_shots.h"
#include "sim_process.h"
#include "tray_shots.h"
#include "web_mode_shots.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

using namespace std::chrono_literals;

namespace {
// Used for each account that this run signs in with a correct password.
constexpr auto kPassword = "quelvane-demo";

// Answers null until the sign-in screen exists and holds an AuthCard, and also while it shows
// other content, so callers can poll it.
AuthCard *signInCard(QWidget *window)
{
    auto *screen = window->findChild<AuthScreen *>();
    return screen ? qobject_cast<AuthCard *>(screen->contentWidget()) : nullptr;
}

// A boot held at one step, in English and German; the reboot that follows starts afresh.
void takeBootStepShots(Shots &shots)
{
    auto &global = GlobalProvider::instance();
    // A message from the failed connection may still be set; it is cleared so that the picture
    // shows the step alone.
    global.setStatusMessage(std::nullopt);
    global.setBootStep(BootStep::checkingSession);
    shots.take(QStringLiteral("loading_step"));
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("de"));
    shots.take(QStringLiteral("loading_step_de"));
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en"));
    global.setBootStep(BootStep::none);
}

// Only fills in the form and submits it. What comes next depends on the account, so the caller
// waits for the code form or for the main frame.
void signInWithPassword(AuthCard *card, const QString &email)
{
    card->passwordForm()->email->setText(email);
    card->passwordForm()->password->setText(QString::fromLatin1(kPassword));
    card->passwordForm()->submitButton()->click();
}
} // namespace

// The order of the pictures follows the life of the client: first without a service, then the
// sign-in forms, the upgrade cards, the signed-in screens, and last the loss of the service. A
// picture that fails is counted and the run goes on; it ends at once only where nothing further
// could be reached, when the service or the sign-in card does not appear. The exit code is 0 only
// if no failure was counted.
int main(int argc, char *argv[])
{
    // Qt chooses its platform when QApplication is constructed, so this has to come first. A value
    // set by the caller is kept, which allows a run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Renders the shell's screens against quelvaned-sim."));
    options.addHelpOption();
    options.addOption({QStringLiteral("out"), QStringLiteral("Directory for the PNG files."),
                       QStringLiteral("dir"), QStringLiteral(QUELVANE_SCREENSHOT_DIR)});
    options.addOption({QStringLiteral("sim"), QStringLiteral("The quelvaned-sim program."),
                       QStringLiteral("path"), QStringLiteral(QUELVANED_SIM_BINARY)});
    options.process(app);

    // Everything private to this run: no developer's service, settings or session is touched.
    QTemporaryDir pipes(QStringLiteral("/tmp/qvshots-XXXXXX"));
    QTemporaryDir state;
    QTemporaryDir settings;
    // Set before the client is prepared and before the simulator starts. The child process
    // inherits the environment, so both sides meet in the same directory.
    qputenv("QUELVANE_PIPE_DIR", pipes.path().toLocal8Bit());
    prepareClient();
    QuelvanePreferences::initAt(settings.filePath(QStringLiteral("prefs.ini")));
    QuelvanePreferences::setIpv6ManualMode(false);
    logger().setStandardOutputEnabled(false);
    Config::Timings timings;
    timings.rebootDelay = 1h; // keep each message on screen until the next step asks for a boot
    // Polls quickly, so that sign-in steps which wait for SSO do not slow the run.
    timings.ssoPollInterval = 100ms;
    // Far longer than the waits in this run, so an alert does not vanish before its picture is
    // taken.
    timings.alertDuration = 1h;
    // In place before the state holders and the window are created, so that they do not start out
    // with the usual timings.
    Config::overrideTimingsForTests(timings);
    createStateHolders();
    // The window's tray icon is drawn too, although nothing shows it offscreen.
    SystemTray::overrideAvailability(true);

    QDir().mkpath(options.value(QStringLiteral("out")));
    // Only constructed here. It is started further down, because the first pictures need a client
    // that finds no service.
    SimProcess sim(options.value(QStringLiteral("sim")));
    auto *window = new MainAppOnDesktop(true);
    // An exit requested through the window does nothing, so the run continues to its own end and
    // exit code.
    window->setExitHandler([](int) {});
    window->show();
    // The first picture below does not go through this object: take() turns the event loop before
    // it grabs, which would let the boot move past the spinner.
    Shots shots(window, options.value(QStringLiteral("out")));
    auto route = [] { return AppRouterProvider::instance().current(); };

    // Before the first boot step has run the window shows the spinner.
    window->grab().save(QDir(options.value(QStringLiteral("out"))).filePath(QStringLiteral("loading.png")));
    // With no service running the first connection attempt fails, and its message is what this
    // waits for.
    if (waitUntil([] { return GlobalProvider::instance().statusMessage().has_value(); })) {
        shots.take(QStringLiteral("loading_cannot_connect"));
    } else {
        shots.fail("cannot connect");
    }
    takeBootStepShots(shots);

    // Everything from here on needs the service, so a failed start ends the run instead of
    // counting as one missing picture.
    if (!sim.start(state.path())) {
        std::fprintf(stderr, "quelvaned-sim did not start\n");
        return 1;
    }
    // Needed because the client's own retry is an hour away under the timings set above.
    QuelvaneApplication::instance().reboot();
    if (!waitUntil([&] { return signInCard(window) != nullptr; })) {
        shots.fail("sign-in");
        return 1;
    }
    AuthCard *card = signInCard(window);
    shots.take(QStringLiteral("sign_in_password"));

    // A wrong password for an account that exists; the same account signs in properly further
    // down.
    card->passwordForm()->email->setText(QStringLiteral("alice@quelvane.example"));
    card->passwordForm()->password->setText(QStringLiteral("not-the-password"));
    card->passwordForm()->submitButton()->click();
    waitUntil([&] { return card->flow()->error().has_value(); }) ? shots.take(QStringLiteral("sign_in_error"))
                                                                 : shots.fail("sign-in error");

    // The SSO and token forms are only shown, not submitted. Each is left by its Back button, so
    // that the password form is there for the next step.
    card->passwordForm()->useSso->click();
    card->ssoForm()->email->setText(QStringLiteral("erin@sso.quelvane.example"));
    shots.take(QStringLiteral("sign_in_sso"));
    card->ssoForm()->back->click();
    card->passwordForm()->useToken->click();
    shots.take(QStringLiteral("sign_in_token"));
    card->tokenForm()->back->click();

    signInWithPassword(card, QStringLiteral("bob@quelvane.example"));
    // Bob's account is used because it asks for a one-time code, while Alice's below goes straight
    // to the main frame.
    if (waitUntil([&] { return card->currentForm() == card->mfaForm(); })) {
        shots.take(QStringLiteral("sign_in_code"));
        takeCodeAndLinkShots(card, shots);
    } else {
        shots.fail("one-time code");
    }

    auto &auth = AuthProvider::instance();
    // The upgrade cards are reached by setting the status by hand, without the service asking for
    // an upgrade. Setting loggedOut afterwards brings back the sign-in card.
    auth.setStatus(AuthStatus::ignoreUpgrade);
    shots.take(QStringLiteral("upgrade_card"));
    auth.setStatus(AuthStatus::mustUpgrade);
    shots.take(QStringLiteral("upgrade_card_required"));
    auth.setStatus(AuthStatus::loggedOut);

    if (!waitUntil([&] { return signInCard(window) != nullptr; })) {
        shots.fail("sign-in again");
        return 1;
    }
    // The card is looked up again rather than reusing `card`, since the status changes above may
    // have replaced it.
    signInWithPassword(signInCard(window), QStringLiteral("alice@quelvane.example"));
    // Arriving at this route is the sign that the sign-in succeeded; without it none of the
    // signed-in screens is tried.
    if (waitUntil([&] { return route() == AppRoute::invisibleAccess; })) {
        shots.take(QStringLiteral("main_frame"));
        QVUserMenu *menu = window->mainApp()->topbar()->openUserMenu();
        shots.take(QStringLiteral("main_frame_user_menu"));
        menu->close();
        // The same menu worked from the keyboard: Tab to the user button, Enter, Down.
        window->activateWindow();
        // Keyboard focus belongs to the active window, so the Tab presses wait for it. The result
        // is not checked.
        waitUntil([&] { return window->isActiveWindow(); });
        auto *userButton = window->findChild<QWidget *>(QStringLiteral("topbar.userButton"));
        // Stops as soon as the user button has the focus. The bound of 20 keeps the loop from
        // running on if Tab never gets there.
        for (int i = 0; i < 20 && QApplication::focusWidget() != userButton; ++i) {
            pressKey(window, Qt::Key_Tab);
        }
        pressKey(window, Qt::Key_Return);
        pressKey(window, Qt::Key_Down);
        shots.take(QStringLiteral("main_frame_user_menu_keyboard"));
        // Closes the menu, which would otherwise stay open for the pictures after it.
        pressKey(window, Qt::Key_Escape);
        // The pictures that follow show no focus.
        window->setFocus(Qt::OtherFocusReason);
        // The order matters at least for the first two: the node filter shots do not navigate and
        // need the Invisible Access screen still showing. Each call also relies on the one before
        // to leave the window in English.
        takeInvisibleAccessShots(window, shots, sim);
        takeNodeFilterShots(window, shots);
        takeTrayShots(window, shots);
        takeAuditLogShots(window, shots);
        takePlatformShots(window, shots);
        takeServicesShots(window, shots);
        takeInvisibleServicesShots(window, shots);
        takeBrimwallShots(window, shots);
        takeSettingsShots(window, shots);
        takeWebModeShots(window, shots, sim);
    } else {
        shots.fail("main frame");
    }

    sim.stop();
    // Both conditions are needed: the route shows that the client has fallen back to the loading
    // screen, and the message that it has noticed the loss. The hour-long reboot delay keeps the
    // message in place for the picture.
    waitUntil([] {
        return AppRouterProvider::instance().current() == AppRoute::loading &&
               GlobalProvider::instance().statusMessage().has_value();
    })
        ? shots.take(QStringLiteral("loading_lost_connection"))
        : shots.fail("lost connection");

    // The window goes while the QApplication still exists, which Qt requires of widgets.
    delete window;
    return shots.failures == 0 ? 0 : 1;
}
