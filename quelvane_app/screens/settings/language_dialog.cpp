/*
 * Offers the supported languages by their own names and switches the client to the chosen one. The
 * choice is set in the catalogue and stored in the preferences at once; the open window is told a
 * moment later, by a LanguageChange event that makes its widgets read their texts again.
 */
#include "quelvane_app/screens/settings/language_dialog.h"

#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_i18n/app_locale.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/quelvane_preferences.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int kRebuildDelayMs = 50;
} // namespace

void rebuildAllChildren(QWidget *screen)
{
    if (!screen) {
        return;
    }
    // A LanguageChange event travels down to every child, whose changeEvent re-reads its texts.
    QEvent change(QEvent::LanguageChange);
    // Sent to the top-level window, so widgets beside and above `screen` are reached too.
    QCoreApplication::sendEvent(screen->window(), &change);
}

QVModal *showChangeLanguageDialog(QWidget *screen)
{
    QStringList names;
    // Stays -1 when the current locale is not among the supported ones.
    int current = -1;
    const i18n::AppLocale locale = i18n::Catalogue::instance().locale();
    for (std::size_t i = 0; i < i18n::supportedLocales.size(); ++i) {
        // The names keep the order of supportedLocales, which is why the chosen index can be used
        // on that list directly.
        names << i18n::nativeLanguageName(i18n::supportedLocales[i]);
        if (i18n::supportedLocales[i] == locale) {
            current = static_cast<int>(i);
        }
    }
    QPointer<QWidget> guard(screen);
    auto chosen = [guard](int index) {
        const i18n::AppLocale choice = i18n::supportedLocales.at(static_cast<std::size_t>(index));
        i18n::Catalogue::instance().setLocale(choice);
        QuelvanePreferences::setLanguage(i18n::languageCode(choice));
        // The screen may be closed before the delay is over. The guard is null by then, and
        // rebuildAllChildren() returns without doing anything.
        QTimer::singleShot(kRebuildDelayMs, [guard] { rebuildAllChildren(guard); });
    };
    return showSelectDialog(screen, chosen, names, i18n::tr.common.change_language(), current);
}
