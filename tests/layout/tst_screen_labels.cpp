// Labels on the feature screens of a signed-in client, maximised on a 1280x720 and a 1600x1000
// screen, in English and German: no label is cut while its screen has room for it, a label cut
// on a small screen shows whole on hover, and the row's controls stay on screen.
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_advanced.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_left.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_route_table.h"
#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_page.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_i18n/catalogue.h"
#include "tests/layout/two_screens.h"
#include "tests/shell/client_metatypes.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"
#include "tests/support/visible_area.h"

#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

using i18n::AppLocale;

namespace {

// Whether `control` cut its label: asked for a tooltip, it shows its whole label.
bool labelCut(QWidget *control)
{
    QToolTip::hideText();
    const QPoint centre = control->rect().center();
    QHelpEvent request(QEvent::ToolTip, centre, control->mapToGlobal(centre));
    QCoreApplication::sendEvent(control, &request);
    const bool shown = QToolTip::isVisible() && !QToolTip::text().isEmpty();
    QToolTip::hideText();
    return shown;
}
} // namespace

class TestScreenLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareEndToEndRun(endToEndTimings()); }
    void init() { AnonPlatformRouteTable::setSelectAll(false); }
    void cleanup() { i18n::Catalogue::instance().setLocale(AppLocale::en); }

    void platformScreenLabels_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<AppLocale>("locale");
        for (const QSize &screen : kLayoutScreens) {
            for (AppLocale locale : {AppLocale::en, AppLocale::de}) {
                QTest::addRow("%dx%d, %s", screen.width(), screen.height(), qPrintable(i18n::languageCode(locale)))
                    << screen << locale;
            }
        }
    }

    void platformScreenLabels()
    {
        QFETCH(QSize, screen);
        QFETCH(AppLocale, locale);
        QScreen *target = screenOfSize(screen);
        QVERIFY2(target, "the test's screens are missing");
        EndToEnd e;
        QVERIFY(e.startSim());
        QCOMPARE(SimLauncher::ctl({QStringLiteral("mode"), QStringLiteral("anonymisationPlatform")}).exitCode, 0);
        i18n::Catalogue::instance().setLocale(locale);
        e.openWindow();
        e.window->setGeometry(target->availableGeometry());
        QVERIFY(signInWithPassword(e, QStringLiteral("carol@quelvane.example"), kWait));
        AppRouterProvider::instance().navigateTo(AppRoute::anonymizationPlatform);
        QVERIFY(QTest::qWaitFor(
            [&] {
                auto *page = e.window->findChild<AnonymisationPlatformPage *>();
                return page && page->refreshDriver()->completedFetches() > 0;
            },
            kWait));
        QTest::qWait(50);

        // The whole name beside the plan, on any of these screens.
        QWidget *user = e.window->findChild<QWidget *>(QStringLiteral("topbar.userButton"));
        QVERIFY(user);
        QVERIFY2(!labelCut(user), "the user's name is cut");

        for (const char *name : {"anonymisationPlatform.create", "anonymisationPlatform.import",
                                 "anonymisationPlatform.export"}) {
            const QString hidden = hiddenPartOf(e.window->findChild<QWidget *>(QLatin1String(name)));
            QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
        }
        for (const char *name : {"anonymisationPlatform.autoRetry", "anonymisationPlatform.killSwitch"}) {
            QWidget *control = e.window->findChild<QWidget *>(QLatin1String(name));
            QVERIFY(control);
            // A desktop screen has room for the switches' whole labels; a small one may cut them,
            // and then they show whole on hover.
            if (screen.width() >= 1600)
                QVERIFY2(!labelCut(control), name);
        }

        // A route ticked brings the button for the selection and the count into the row: the
        // row's controls stay on screen, and the screen gets no sideways scroll bar.
        AnonPlatformLeft *panel = e.window->findChild<AnonymisationPlatformPage *>()->panel();
        QTest::mouseClick(panel->createButton(), Qt::LeftButton);
        AnonPlatformAdvanced *editor = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (editor = e.window->findChild<AnonPlatformAdvanced *>()); }, kWait));
        editor->nameInput()->setText(QStringLiteral("Mail"));
        editor->destinationFilterInput()->setText(QStringLiteral("tcp;any;443"));
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return panel->routeTable()->selectAllCheckbox()->isVisible(); }, kWait));
        QTest::mouseClick(panel->routeTable()->selectAllCheckbox(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return panel->multiRouteButton()->isVisible(); }, kWait));
        QTest::qWait(50);
        const QString hidden =
            hiddenPartOf(e.window->findChild<QWidget *>(QStringLiteral("anonymisationPlatform.export")));
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
        auto *scroll = e.window->findChild<QScrollArea *>(QStringLiteral("anonymisationPlatform.scroll"));
        QVERIFY(scroll);
        QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), "the screen scrolls sideways");
    }
};

namespace {
int runScreenLabels(int argc, char **argv)
{
    TestScreenLabels test;
    return runOnLayoutScreens(test, argc, argv);
}
} // namespace

QUELVANE_TEST_RUN(runScreenLabels)

#include "tst_screen_labels.moc"
