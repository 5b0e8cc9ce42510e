// Links handed to the desktop's launcher, against the real stand-in service, with a recording
// `xdg-open` of the test's own first on the PATH. A launcher that starts and then ends without a
// program to take the link ("no method available") is a failure the user is told of: single
// sign-on shows the address to copy, a service's Open says no application handles the link, the
// log viewer's Send Email says no mail program was found. A launcher that succeeds shows nothing.
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_copyable_address.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/screens/auth/auth_card.h"
#include "quelvane_app/screens/auth/sign_in_forms.h"
#include "quelvane_app/screens/invisible_service/inv_serv_left.h"
#include "quelvane_app/screens/invisible_service/invisible_service_page.h"
#include "quelvane_app/screens/invisible_service/service_card.h"
#include "quelvane_app/screens/logs_viewer/logs_dialog.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_i18n/translations.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What xdg-open answers when no browser or mail program is there.
constexpr int kNoMethodAvailable = 3;

// A stand-in for the desktop's `xdg-open`: it writes each link it is given to a file and ends
// with the status the test chose.
class RecordingLauncher {
public:
    // Writes the script and puts its directory first on the PATH of this process, which the
    // programs it starts inherit. It has to run before a link is handed over, and returns false if
    // the script cannot be written.
    bool install()
    {
        const QString script = m_dir.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The link is recorded before the status is looked at, so a failing launch is logged too.
        // Log path and status come from the environment at each run, so setStatus works without
        // writing the script again.
        file.write("#!/bin/sh\n"
                   "printf '%s\\n' \"$1\" >> \"$QV_LAUNCHER_LOG\"\n"
                   "[ \"$QV_LAUNCHER_STATUS\" = 0 ] || echo 'xdg-open: no method available for opening' >&2\n"
                   "exit \"$QV_LAUNCHER_STATUS\"\n");
        // Closing writes out the buffered text, and Linux refuses to execute a file that is still
        // open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The old PATH stays behind the new directory, so other programs are still found.
        qputenv("PATH", (m_dir.path() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());
        qputenv("QV_LAUNCHER_LOG", logPath().toLocal8Bit());
        setStatus(0);
        return true;
    }
    void setStatus(int status) { qputenv("QV_LAUNCHER_STATUS", QByteArray::number(status)); }
    // Gives the links in the order they were handed over, or an empty list while no launch has
    // created the file. Each line ends in a line break, so the empty piece after the last one is
    // skipped. The log is not cleared between tests; callers compare it with an earlier count.
    QStringList opened() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString logPath() const { return m_dir.filePath(QStringLiteral("opened.txt")); }
    // Holds the script and the log, and deletes both when the launcher is destroyed.
    QTemporaryDir m_dir;
};

// Finds a visible modal by object name, whether it is a window of its own or a child of one. It
// returns the first match and does not compare stacking order; null means that none is shown.
QVModal *topModal(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *modal = qobject_cast<QVModal *>(widget); modal && modal->isVisible() && modal->objectName() == name)
            return modal;
        if (auto *modal = widget->findChild<QVModal *>(name); modal && modal->isVisible())
            return modal;
    }
    return nullptr;
}
} // namespace

class TestDesktopLauncherEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        prepareEndToEndRun(endToEndTimings());
        // A failure here ends the run before the first test, so no link goes to the real desktop
        // launcher.
        QVERIFY(m_launcher.install());
    }

    // Shared rows for the three tests below, which call it from their own data slots. QtTest does
    // not run a slot whose name ends in _data as a test.
    void launcherOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("a program took it") << 0;
        QTest::newRow("no method available") << kNoMethodAvailable;
    }

    void singleSignOnShowsTheAddressWhenNoBrowserOpensIt_data() { launcherOutcome_data(); }
    void singleSignOnShowsTheAddressWhenNoBrowserOpensIt()
    {
        QFETCH(int, status);
        m_launcher.setStatus(status);
        // Links from earlier tests and rows are still in the log, so the count is taken before the
        // click.
        const int before = static_cast<int>(m_launcher.opened().size());
        EndToEnd e;
        QVERIFY(e.startSim());
        e.openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(e.card(), kWait);
        QTest::mouseClick(e.card()->passwordForm()->useSso, Qt::LeftButton);
        e.card()->ssoForm()->email->setText(QStringLiteral("erin@sso.quelvane.example"));
        QTest::mouseClick(e.card()->ssoForm()->submitButton(), Qt::LeftButton);
        // The launcher is a separate process, so its entry appears some time after the click.
        QTRY_COMPARE_WITH_TIMEOUT(m_launcher.opened().size(), before + 1, kWait);
        const QString address = m_launcher.opened().last();
        QVERIFY(address.startsWith(QStringLiteral("http")));
        if (status == 0) {
            // Success has no visible sign to wait for, so a wrongly shown dialog gets 300 ms to
            // appear.
            QTest::qWait(300);
            QVERIFY(!topModal(QStringLiteral("unopenedLinkDialog")));
            return;
        }
        QVModal *dialog = nullptr;
        // The assignment inside the polled condition keeps the dialog that the last try found.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = topModal(QStringLiteral("unopenedLinkDialog"))) != nullptr, kWait);
        auto *shown = dialog->findChild<QVCopyableAddress *>();
        QVERIFY(shown);
        // The address offered for copying must be the very one the launcher was given, or the user
        // would sign in with another link.
        QCOMPARE(shown->address(), address);
    }

    void aServiceLinkNoProgramOpensIsTold_data() { launcherOutcome_data(); }
    void aServiceLinkNoProgramOpensIsTold()
    {
        QFETCH(int, status);
        EndToEnd e;
        QVERIFY(e.startSim());
        e.openWindow();
        e.window->resize(900, 900);
        QVERIFY(signInWithPassword(e, QStringLiteral("carol@quelvane.example"), kWait));
        AppRouterProvider::instance().navigateTo(AppRoute::invisibleServices);
        auto &holder = InvisibleServiceProvider::instance();
        InvisibleServicePage *page = nullptr;
        // Looks up the page on each try and reads its driver once it exists, as the conditions are
        // evaluated from left to right. A completed fetch is required because the card is looked
        // up right after this.
        QTRY_VERIFY_WITH_TIMEOUT((page = e.window->findChild<InvisibleServicePage *>()) && holder.ready() &&
                                     page->refreshDriver()->completedFetches() > 0,
                                 kWait);
        ServiceCard *card = page->panel()->card("svc-wiki");
        QVERIFY(card);
        QTest::mouseClick(card->connectButton(), Qt::LeftButton);
        // The connection takes a while, and a click on a disabled button would do nothing.
        QTRY_VERIFY_WITH_TIMEOUT(card->openButton()->isEnabled(), kWait);

        // The script reads the status when it starts, so setting it just before the click is early
        // enough.
        m_launcher.setStatus(status);
        const int before = static_cast<int>(m_launcher.opened().size());
        QTest::mouseClick(card->openButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_launcher.opened().size() > before, kWait);
        // Taken from the translations, so the check follows the wording the app itself uses.
        const QString noApp = i18n::tr.invisible_services.no_app_installed_to_handle_this_link();
        if (status == 0) {
            QTest::qWait(300);
            // Compares with this one message, as some other alert may rightly be on show.
            QVERIFY(shownAlertText(e.window) != noApp);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(shownAlertText(e.window), noApp, kWait);
    }

    void sendEmailWithoutAMailProgramIsTold_data() { launcherOutcome_data(); }
    void sendEmailWithoutAMailProgramIsTold()
    {
        QFETCH(int, status);
        m_launcher.setStatus(status);
        EndToEnd e;
        QVERIFY(e.startSim());
        e.openWindow();
        QVERIFY(signInWithPassword(e, QStringLiteral("alice@quelvane.example"), kWait));
        QVModal *viewer = showLogsDialog(e.window);
        QVERIFY(viewer);
        auto *content = viewer->findChild<LogsDialogContent *>();
        QVERIFY(content);
        // The button may not be visible as soon as the dialog opens, and the click needs it to be.
        QTRY_VERIFY_WITH_TIMEOUT(content->sendEmailButton()->isVisible(), kWait);
        const int before = static_cast<int>(m_launcher.opened().size());
        QTest::mouseClick(content->sendEmailButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_launcher.opened().size() > before, kWait);
        // The link must be a mail address link; a web address would open a browser instead of a
        // mail program.
        QVERIFY(m_launcher.opened().last().startsWith(QStringLiteral("mailto:")));
        if (status == 0) {
            QTest::qWait(300);
            QVERIFY(!topModal(QStringLiteral("noEmailAppDialog")));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(topModal(QStringLiteral("noEmailAppDialog")), kWait);
        }
        // Closes the viewer while the session and the window it was opened over are still there.
        viewer->reject();
    }

private:
    // One launcher serves the whole run, so its directory, its PATH entry and its log last across
    // the tests.
    RecordingLauncher m_launcher;
};

QUELVANE_TEST_MAIN(TestDesktopLauncherEndToEnd)
#include "tst_desktop_launcher_end_to_end.moc"
