// The first feature screen of a signed-in boot: a running route's, then the one the user was on
// before the link was lost, then the one of the service's mode where the plan opens it.
#include "quelvane_app/application/first_screen.h"
#include "tests/shell/client_metatypes.h"
#include "tests/support/test_main.h"

#include <QTest>

// Lets the returnTo column and its QFETCH carry an optional route.
Q_DECLARE_METATYPE(std::optional<AppRoute>)

class TestFirstScreen : public QObject {
    Q_OBJECT
private slots:
    // The rows pin down an order of precedence: a running route first, then the screen to return
    // to, then the service's mode if the plan allows it, and invisibleAccess when nothing else
    // applies.
    void firstScreen_data()
    {
        using M = ApplicationMode;
        using P = QuelvanePlanType;
        using R = AppRoute;
        const std::optional<R> none;
        QTest::addColumn<bool>("routeRunning");
        QTest::addColumn<ApplicationMode>("mode");
        QTest::addColumn<std::optional<AppRoute>>("returnTo");
        QTest::addColumn<std::optional<QuelvanePlanType>>("plan");
        QTest::addColumn<AppRoute>("shown");

        QTest::newRow("platform mode, Duskel") << false << M::anonymisationPlatform << none
                                               << std::optional(P::Duskel) << R::anonymizationPlatform;
        // Same facts as the row above except for the plan. Duskel opens the platform screen and
        // Vireth does not, so the result falls back to invisibleAccess.
        QTest::newRow("platform mode, Vireth: the plan gate")
            << false << M::anonymisationPlatform << none << std::optional(P::Vireth) << R::invisibleAccess;
        QTest::newRow("services mode, Duskel") << false << M::anonymisationServices << none
                                               << std::optional(P::Duskel) << R::anonymizationServices;
        QTest::newRow("services mode, Monra: the plan gate")
            << false << M::anonymisationServices << none << std::optional(P::Monra) << R::invisibleAccess;
        QTest::newRow("invisible services mode, Pexa")
            << false << M::invisibleServices << none << std::optional(P::Pexa) << R::invisibleServices;
        QTest::newRow("gateway mode, Pexa")
            << false << M::brimwall << none << std::optional(P::Pexa) << R::brimwall;
        QTest::newRow("access mode, Duskel")
            << false << M::invisibleAccess << none << std::optional(P::Duskel) << R::invisibleAccess;
        // An empty plan counts as one that does not open the platform screen, so a missing record
        // gives the fallback too.
        QTest::newRow("platform mode, no account record")
            << false << M::anonymisationPlatform << none << std::optional<P>() << R::invisibleAccess;
        // A running route's screen, even below its plan: the route must be reachable to stop it.
        QTest::newRow("platform route running, Pexa")
            << true << M::anonymisationPlatform << none << std::optional(P::Pexa) << R::anonymizationPlatform;
        // The route and the remembered screen disagree here, and the running route wins.
        QTest::newRow("gateway route running, back from a lost link elsewhere")
            << true << M::brimwall << std::optional(R::invisibleServices) << std::optional(P::Duskel)
            << R::brimwall;
        // Duskel would open the platform screen that the mode asks for, as the first row shows, so
        // this result can only come from returnTo.
        QTest::newRow("back from a lost link, another mode")
            << false << M::anonymisationPlatform << std::optional(R::invisibleServices)
            << std::optional(P::Duskel) << R::invisibleServices;
    }
    void firstScreen()
    {
        QFETCH(bool, routeRunning);
        QFETCH(ApplicationMode, mode);
        QFETCH(std::optional<AppRoute>, returnTo);
        QFETCH(std::optional<QuelvanePlanType>, plan);
        QFETCH(AppRoute, shown);
        FirstScreenFacts facts;
        facts.anyRouteActive = routeRunning;
        facts.applicationMode = mode;
        facts.returnTo = returnTo;
        facts.plan = plan;
        // The leading colons select the function under test; without them the name would mean this
        // slot. Comparing names instead of enum values makes a failed row print the two routes.
        QCOMPARE(QString::fromLatin1(toString(::firstScreen(facts))), QString::fromLatin1(toString(shown)));
    }
};

// The function works on plain facts, so no application object is needed.
QUELVANE_TEST_APPLESS_MAIN(TestFirstScreen)
#include "tst_first_screen.moc"
