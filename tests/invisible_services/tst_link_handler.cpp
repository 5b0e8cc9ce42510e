// The opener of service links: only web links and the services' own client links reach the
// desktop; paths, shares, "file:" and other schemes are refused before anything is launched, and
// a link nothing opens is reported, fallback included.
#include "quelvane_app/utils/open_url_in_browser.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"

#include <QTest>
#include <QUrl>

namespace {
// Records what reached the desktop and answers `opens`.
struct RecordingDesktop {
    // Every URL handed over is kept, whether the desktop then claims to open it or not.
    QList<QUrl> seen;
    // The opener holds a pointer to this object but its own copy of `opens`. The object must
    // therefore not be copied or moved while its opener is installed.
    explicit RecordingDesktop(bool opens = true)
    {
        setDesktopUrlOpener([this, opens](const QUrl &url) {
            seen << url;
            return opens;
        });
    }
    // Replaces the opener before `seen` is destroyed, since the lambda would otherwise write into
    // a dead list.
    ~RecordingDesktop() { setDesktopUrlOpener({}); }
};

// Derives the schemes from one tenant whose client link starts with "ssh:". That makes ssh
// acceptable in these tests, while rdp, which no tenant here uses, stays refused.
QSet<QString> schemesWithSsh()
{
    QuelvaneTenantAccess build;
    build.clientLaunch = ClientLaunch{std::string("os"), std::string("ssh://build.northwind.internal")};
    return LinkHandler::serviceLinkSchemes({build});
}
} // namespace

class TestLinkHandler : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initShellForTests(); }

    // An empty `opened` cell means that the link must be refused, and `refusal` then names the
    // reason. The column names and types must match the QFETCH lines of the test.
    void onlyAllowedLinksAreOpened_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("refusal");
        // A filler for rows that open something; the test does not compare `refusal` for them.
        const int none = -1;
        const int notAllowed = static_cast<int>(LinkErrorType::notAllowed);
        const int emptyScheme = static_cast<int>(LinkErrorType::emptyScheme);
        QTest::newRow("https") << "https://wiki.northwind.internal/"
                               << ""
                               << "https://wiki.northwind.internal/" << none;
        QTest::newRow("http") << "http://10.20.0.77:8080/live"
                              << ""
                              << "http://10.20.0.77:8080/live" << none;
        QTest::newRow("a services' own client") << "ssh://build.northwind.internal"
                                                << ""
                                                << "ssh://build.northwind.internal" << none;
        // A drive letter before a colon looks like a one-letter scheme, so the expected reason is
        // notAllowed and not emptyScheme.
        QTest::newRow("drive path") << "C:\\x.exe"
                                    << ""
                                    << "" << notAllowed;
        QTest::newRow("drive path, slashes") << "C:/Windows/system32/calc.exe"
                                             << ""
                                             << "" << notAllowed;
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << ""
                                    << "" << notAllowed;
        // The literal stands for \\host\share. It has no scheme either, yet it must be reported as
        // notAllowed, unlike the plain "no scheme" row further down.
        QTest::newRow("network share") << "\\\\host\\share"
                                       << ""
                                       << "" << notAllowed;
        QTest::newRow("share by slashes") << "//fileserver/share/run.exe"
                                          << ""
                                          << "" << notAllowed;
        QTest::newRow("script") << "javascript:alert(1)"
                                << ""
                                << "" << notAllowed;
        QTest::newRow("a client no service uses") << "rdp://10.20.0.45"
                                                  << ""
                                                  << "" << notAllowed;
        QTest::newRow("empty") << ""
                               << ""
                               << "" << emptyScheme;
        // Spaces alone count as an empty link.
        QTest::newRow("blank") << "   "
                               << ""
                               << "" << emptyScheme;
        QTest::newRow("no scheme") << "wiki.northwind.internal/index"
                                   << ""
                                   << "" << emptyScheme;
        // Only the fallback may show up in `seen`, so the refused first link must not have been
        // tried on the desktop.
        QTest::newRow("refused link, web fallback") << "file:///tmp/x"
                                                    << "https://mail.northwind.internal/"
                                                    << "https://mail.northwind.internal/" << none;
        // A fallback passes the same check as the link itself: with both refused, nothing is
        // launched and the result is notAllowed.
        QTest::newRow("refused link, refused fallback") << "file:///tmp/x"
                                                        << "\\\\host\\share"
                                                        << "" << notAllowed;
    }
    void onlyAllowedLinksAreOpened()
    {
        QFETCH(QString, link);
        QFETCH(QString, fallback);
        QFETCH(QString, opened);
        QFETCH(int, refusal);
        // Declared before the window and so destroyed after it, which keeps the recording opener
        // installed for as long as the window lives.
        RecordingDesktop desktop;
        TestWindow window;
        window.window.show();
        LaunchLink launch{link.toStdString(), std::nullopt};
        // An empty cell leaves the fallback unset instead of setting it to an empty string.
        if (!fallback.isEmpty())
            launch.fallback = fallback.toStdString();

        const LinkOpenResult result = LinkHandler::openWithFeedback(window.screen, launch, schemesWithSsh());

        // Success follows from the row: the "http" row names an opened URL and expects true, the
        // "script" row leaves it empty and expects false.
        QCOMPARE(result.success, !opened.isEmpty());
        if (opened.isEmpty()) {
            QVERIFY(desktop.seen.isEmpty());
            QCOMPARE(static_cast<int>(result.errorType), refusal);
            // The alert reads the same for notAllowed and emptyScheme, so only the error type
            // above tells the two apart.
            QCOMPARE(shownAlertText(&window.window), QStringLiteral("Invalid URL scheme"));
        } else {
            // Comparing the whole list also proves that the link was launched just once.
            QCOMPARE(desktop.seen, QList<QUrl>{QUrl(opened)});
            QVERIFY(shownAlertText(&window.window).isEmpty());
        }
    }

    // Both rows try the ssh link in vain and then the https fallback; the result must be that of
    // the fallback, true in the first row and false in the second.
    void theFallbackIsOpenedWhenTheLinkIsNotAndItsResultCounts_data()
    {
        QTest::addColumn<bool>("desktopOpens");
        QTest::addColumn<bool>("success");
        QTest::newRow("fallback opens") << true << true;
        QTest::newRow("nothing opens") << false << false;
    }
    void theFallbackIsOpenedWhenTheLinkIsNotAndItsResultCounts()
    {
        QFETCH(bool, desktopOpens);
        QFETCH(bool, success);
        QList<QUrl> seen;
        // The client's own link never opens; the fallback opens as the row says.
        setDesktopUrlOpener([&seen, desktopOpens](const QUrl &url) {
            // Recorded before answering, so the failed ssh attempt is in the list too. With
            // desktopOpens true, ssh still gives false and https gives true.
            seen << url;
            return url.scheme() != QLatin1String("ssh") && desktopOpens;
        });
        TestWindow window;
        window.window.show();
        const LinkOpenResult result = LinkHandler::openWithFeedback(
            window.screen, LaunchLink{"ssh://build.northwind.internal", "https://build.northwind.internal/"},
            schemesWithSsh());
        // Must come before the checks: a failing QCOMPARE returns from the function at once, and
        // the opener would keep a reference to the local `seen`.
        setDesktopUrlOpener({});
        // The order matters, link first and fallback second. The extra parentheses keep the macro
        // from splitting its arguments at the comma inside the braces.
        QCOMPARE(seen, (QList<QUrl>{QUrl("ssh://build.northwind.internal"),
                                    QUrl("https://build.northwind.internal/")}));
        QCOMPARE(result.success, success);
        if (!success) {
            // With both attempts failed, the reason is a missing app and not a refused scheme,
            // because both links passed the scheme check.
            QVERIFY(result.errorType == LinkErrorType::noAppInstalled);
            QCOMPARE(shownAlertText(&window.window), QStringLiteral("No app installed to handle this link"));
        }
    }

    void userFriendlyMessages_data()
    {
        // The error type travels as an int and is cast back in the test, so the enum needs no
        // metatype registration for the table.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no app") << int(LinkErrorType::noAppInstalled) << ""
                                << "No app installed to handle this link";
        QTest::newRow("platform") << int(LinkErrorType::platformError) << ""
                                  << "Could not open link";
        QTest::newRow("no scheme") << int(LinkErrorType::emptyScheme) << ""
                                   << "Invalid URL scheme";
        QTest::newRow("launch") << int(LinkErrorType::launchFailed) << ""
                                << "Failed to open link";
        // An unknown error shows its own text unchanged; without one, as in the next row, it falls
        // back to the wording of launchFailed.
        QTest::newRow("unknown with text") << int(LinkErrorType::unknown) << "disk on fire"
                                           << "disk on fire";
        QTest::newRow("unknown without") << int(LinkErrorType::unknown) << ""
                                         << "Failed to open link";
    }
    void userFriendlyMessages()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // An empty cell becomes nullopt, so those rows test an absent message, not an empty one.
        // The explicit optional gives both branches of the conditional a common type.
        const LinkOpenResult result =
            LinkOpenResult::failed(static_cast<LinkErrorType>(type),
                                   message.isEmpty() ? std::nullopt : std::optional<QString>(message));
        QCOMPARE(result.userFriendlyMessage(), shown);
    }
};

QUELVANE_TEST_MAIN(TestLinkHandler)
#include "tst_link_handler.moc"
