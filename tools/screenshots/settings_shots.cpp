/*
 * Opens the settings dialog and then the private DNS warning over the window, photographs each and
 * closes it before going on. The settings must have loaded their content first; if they do not,
 * the warning is not attempted either.
 */
#include "settings_shots.h"

#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/screens/settings/dns_server_row.h"
#include "quelvane_app/screens/settings/settings_page.h"
#include "shot_support.h"

#include <QApplication>
#include <QPointer>

void takeSettingsShots(MainAppOnDesktop *window, Shots &shots)
{
    window->resize(1200, 800);
    settle();
    // A QPointer turns null when its dialog is destroyed. That can happen while the event loop
    // turns for the pictures, hence the test before reject.
    QPointer<QVModal> dialog = showSettingsDialog(window);
    auto *content = dialog->findChild<SettingsContent *>();
    if (!waitUntil([content] { return content->isLoaded(); })) {
        shots.fail("settings dialog");
        return;
    }
    settle();
    bothLanguages(shots, QStringLiteral("settings"), dialog);
    if (dialog)
        dialog->reject();
    settle();
    QPointer<QWidget> warning = nullptr;
    showPrivateDnsWarning(window);
    // The warning is a top-level widget found by its object name; the visibility test passes over
    // a hidden one of the same name.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("settings.privateDnsWarning") && top->isVisible())
            warning = top;
    }
    settle();
    if (warning) {
        shots.takeWith(QStringLiteral("settings_private_dns_warning"), warning);
        // The cast relies on that object name belonging to a QVModal. Accepting closes the warning
        // so it does not stay over later pictures.
        static_cast<QVModal *>(warning.data())->accept();
    } else {
        shots.fail("private DNS warning");
    }
    settle();
}
