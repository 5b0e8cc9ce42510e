#include "quelvane_i18n/catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtGlobal>

namespace i18n {

namespace {

QString embeddedTablePath(AppLocale locale)
{
    return QStringLiteral(":/i18n/quelvane_%1.qm").arg(languageCode(locale));
}

// A count of -1 asks for a plain text (a counted text then answers its first form).
std::optional<QString> translate(const QTranslator &table, QStringView key, int count = -1)
{
    // Id-based tables keep every text under an empty context with the key as its source; the table
    // picks the plural form from the rule of its own language.
    const QByteArray id = key.toUtf8();
    QString text = table.translate("", id.constData(), nullptr, count);
    if (text.isNull())
        return std::nullopt;
    return text;
}

// Qt's table of the language from the system's Qt translations; none for English, which Qt speaks.
std::unique_ptr<QTranslator> loadQtTable(AppLocale locale)
{
    if (locale == baseLocale)
        return nullptr;
    auto table = std::make_unique<QTranslator>();
    if (!table->load(QStringLiteral("qtbase_%1").arg(languageCode(locale)),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return table;
}

QString withCount(QString form, int count)
{
    return form.replace(QStringLiteral("%n"), QString::number(count));
}

} // namespace

Catalogue &Catalogue::instance()
{
    // Never destroyed: it outlives the application object, which must not be asked to remove
    // translators after it is gone.
    static Catalogue *const catalogue = [] {
        auto *c = new Catalogue;
        c->m_installsIntoApplication = true;
        c->installIntoApplication();
        return c;
    }();
    return *catalogue;
}

Catalogue::Catalogue(const std::map<AppLocale, QString> &tableFiles, QObject *parent) : QObject(parent)
{
    for (AppLocale locale : supportedLocales) {
        const auto override = tableFiles.find(locale);
        const QString path = override != tableFiles.end() ? override->second : embeddedTablePath(locale);
        auto table = std::make_unique<QTranslator>();
        if (!table->load(path))
            qWarning("Translation table %s could not be loaded", qPrintable(path));
        m_tables[static_cast<std::size_t>(locale)] = std::move(table);
    }
}

Catalogue::~Catalogue()
{
    removeFromApplication();
}

QTranslator &Catalogue::table(AppLocale locale) const
{
    return *m_tables[static_cast<std::size_t>(locale)];
}

void Catalogue::setLocale(AppLocale locale)
{
    const bool changed = locale != m_locale;
    m_locale = locale;
    // Installing posts a language-change event to every widget, so it happens only when needed; the
    // first call after the application object exists installs the tables.
    if (changed || !m_installed)
        installIntoApplication();
    if (changed)
        emit localeChanged(locale);
}

void Catalogue::setLocaleRaw(const QString &code)
{
    setLocale(appLocaleFromCode(code).value_or(baseLocale));
}

void Catalogue::chooseStartLocale(const QString &storedCode)
{
    setLocale(storedCode.trimmed().isEmpty() ? desktopLocale()
                                             : appLocaleFromCode(storedCode).value_or(baseLocale));
}

std::optional<QString> Catalogue::lookup(QStringView key) const
{
    if (auto text = ownText(m_locale, key))
        return text;
    if (m_locale != baseLocale)
        return ownText(baseLocale, key);
    return std::nullopt;
}

std::optional<QString> Catalogue::lookup(QStringView key, const TemplateArguments &arguments) const
{
    if (auto text = lookup(key))
        return fillTemplate(*text, arguments);
    return std::nullopt;
}

std::optional<QString> Catalogue::ownText(AppLocale locale, QStringView key) const
{
    return translate(table(locale), key);
}

std::optional<QString> Catalogue::lookup(QStringView key, int count) const
{
    if (auto text = ownText(m_locale, key, count))
        return text;
    if (m_locale != baseLocale)
        return ownText(baseLocale, key, count);
    return std::nullopt;
}

std::optional<QString> Catalogue::lookup(QStringView key, int count, const TemplateArguments &arguments) const
{
    if (auto text = lookup(key, count))
        return fillTemplate(*text, arguments);
    return std::nullopt;
}

std::optional<QString> Catalogue::ownText(AppLocale locale, QStringView key, int count) const
{
    if (auto form = translate(table(locale), key, count))
        return withCount(*form, count);
    return std::nullopt;
}

QString Catalogue::text(const char *key) const
{
    return lookup(QString::fromLatin1(key)).value_or(QString::fromLatin1(key));
}

QString Catalogue::text(const char *key, const TemplateArguments &arguments) const
{
    return fillTemplate(text(key), arguments);
}

QString Catalogue::countedText(const char *key, int count, const TemplateArguments &arguments) const
{
    const QString id = QString::fromLatin1(key);
    return fillTemplate(lookup(id, count).value_or(id), arguments);
}

void Catalogue::installIntoApplication()
{
    if (!m_installsIntoApplication || !QCoreApplication::instance())
        return;
    removeFromApplication();
    m_qtTable = loadQtTable(m_locale);
    if (m_qtTable)
        QCoreApplication::installTranslator(m_qtTable.get());
    // The translator installed last is asked first, so English goes in first as the fallback.
    QCoreApplication::installTranslator(&table(baseLocale));
    if (m_locale != baseLocale)
        QCoreApplication::installTranslator(&table(m_locale));
    m_installed = true;
}

void Catalogue::removeFromApplication()
{
    if (!m_installsIntoApplication || !QCoreApplication::instance())
        return;
    for (const auto &t : m_tables)
        QCoreApplication::removeTranslator(t.get());
    if (m_qtTable)
        QCoreApplication::removeTranslator(m_qtTable.get());
}

} // namespace i18n

#include "moc_catalogue.cpp"
