#pragma once

#include "quelvane_i18n/app_locale.h"
#include "quelvane_i18n/template_text.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <array>
#include <map>
#include <memory>
#include <optional>

class QTranslator;

namespace i18n {

// The translation catalogue: one compiled table per language, read by dotted key
// ("landing_page.sso.login_with_a_password") in the current language, with English as the fallback.
class Catalogue : public QObject {
    Q_OBJECT

public:
    // The process's catalogue, which the generated accessors (i18n::tr) read. It also installs its
    // tables into the application, English under the current language, so that qtTrId agrees with it,
    // and Qt's own table of the current language, so that Qt's dialogs speak it too.
    static Catalogue &instance();

    // Tables come from the embedded resources; a language named in tableFiles reads its compiled table
    // from that file instead.
    explicit Catalogue(const std::map<AppLocale, QString> &tableFiles = {}, QObject *parent = nullptr);
    ~Catalogue() override;

    AppLocale locale() const { return m_locale; }
    // Emits localeChanged when the language differs from the current one.
    void setLocale(AppLocale locale);
    // A code that names none of our languages selects English.
    void setLocaleRaw(const QString &code);
    // The language at start: the stored code when there is one, otherwise the desktop's language.
    void chooseStartLocale(const QString &storedCode);

    // The current language's text, else English's, else nothing.
    std::optional<QString> lookup(QStringView key) const;
    // The same with the template's {name} placeholders filled.
    std::optional<QString> lookup(QStringView key, const TemplateArguments &arguments) const;
    // The text of one language's own table, without fallback.
    std::optional<QString> ownText(AppLocale locale, QStringView key) const;

    // Counted texts: the form of the language's plural rule for count, with %n replaced by count. A
    // language that lacks the key falls back to English, with English's rule.
    std::optional<QString> lookup(QStringView key, int count) const;
    std::optional<QString> lookup(QStringView key, int count, const TemplateArguments &arguments) const;
    std::optional<QString> ownText(AppLocale locale, QStringView key, int count) const;

    // For the generated accessors, whose keys exist in English; a missing key reads as the key itself.
    QString text(const char *key) const;
    QString text(const char *key, const TemplateArguments &arguments) const;
    QString countedText(const char *key, int count, const TemplateArguments &arguments = {}) const;

signals:
    // The interface root re-renders every open screen on this.
    void localeChanged(i18n::AppLocale locale);

private:
    QTranslator &table(AppLocale locale) const;
    void installIntoApplication();
    void removeFromApplication();

    std::array<std::unique_ptr<QTranslator>, supportedLocales.size()> m_tables;
    // Qt's own texts (file dialogs, standard buttons) in the current language, when the system has them.
    std::unique_ptr<QTranslator> m_qtTable;
    AppLocale m_locale = baseLocale;
    bool m_installsIntoApplication = false;
    bool m_installed = false;
};

} // namespace i18n
