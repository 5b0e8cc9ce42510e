/*
 * Gives widget tests a private, quiet shell and ways to find and click what a window shows. One of
 * the two init functions has to run before screens are built, because they use the preferences;
 * the lookups consider visible widgets only, so hidden alerts and dialogs count as absent.
 */
#include "shell_test_support.h"

#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_app/utils/select_list_view.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"

#include <QDesktopServices>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

void initShellForTests()
{
    // A static initialiser runs once, so repeated calls don't register the font again.
    static const bool registered = registerManropeFont();
    Q_UNUSED(registered);
    // Screens read and write the local preferences; tests keep theirs in a private file.
    static QTemporaryDir preferencesDir;
    // The directory is static as well: it must outlast every screen that reads or writes the
    // preferences.
    QuelvanePreferences::initAt(preferencesDir.filePath(QStringLiteral("prefs.ini")));
}

void initQuietShellForTests()
{
    using namespace std::chrono_literals;
    initShellForTests();
    logger().setStandardOutputEnabled(false);
    Config::Timings timings;
    timings.alertDuration = 10s;
    Config::overrideTimingsForTests(timings);
}

TestWindow::TestWindow() : screen(new QWidget(&window))
{
    (new QVBoxLayout(&window))->addWidget(screen);
    window.resize(600, 720);
    window.show();
}

QString shownAlertText(QWidget *window)
{
    for (AlertBar *bar : window->findChildren<AlertBar *>()) {
        if (bar->isVisible()) {
            return bar->text();
        }
    }
    return {};
}

SelectDialog *openSelectDialog(QWidget *window)
{
    for (SelectDialog *dialog : window->findChildren<SelectDialog *>(QStringLiteral("selectDialog"))) {
        if (dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

bool clickSelectEntry(SelectDialog *dialog, int index)
{
    // A null dialog and an entry with an empty rectangle both end in false, with no click sent.
    const QRect entry = dialog ? dialog->entryRect(index) : QRect();
    if (entry.isEmpty()) {
        return false;
    }
    QTest::mouseClick(dialog->view()->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    return true;
}

BrowserSpy::BrowserSpy()
{
    setDesktopUrlOpener([this](const QUrl &url) {
        const QString scheme = url.scheme().toLower();
        // Only web addresses are caught, whatever the case of their scheme; they are reported as
        // opened without starting a browser. Other schemes still go to the desktop.
        if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
            return QDesktopServices::openUrl(url);
        open(url);
        return true;
    });
}

BrowserSpy::~BrowserSpy()
{
    // The opener captures `this`, so it must be dropped before the object is gone.
    setDesktopUrlOpener({});
}
