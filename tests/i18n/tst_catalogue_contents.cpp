/*
 * Checks the catalogue's keys and texts against two lists in the test data directory, and the
 * languages against each other. The generated keys come from catalogueKeys(), while the texts are
 * asked of one Catalogue through ownText(), which does not fall back to English and so lets a
 * missing translation show. Most checks collect every offending key first and report them
 * together, so one run names all of them. Changing a key or a quoted English text means changing
 * the data files as well.
 */
#include "quelvane_i18n/catalogue.h"
#include "quelvane_i18n/template_text.h"
#include "quelvane_i18n/translations.h"
#include "tests/support/test_main.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

using namespace i18n;

namespace {

// The lines of a file under data/, without comments and blank lines.
QStringList dataLines(const char *name)
{
    QFile file(QStringLiteral(QUELVANE_I18N_TEST_DATA "/") + QLatin1String(name));
    // Stops the whole run, since an unreadable file would otherwise look like an empty list.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read test data %s", name);
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Only a # in the first column marks a comment; a line of blanks counts as data.
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines.append(line);
    }
    return lines;
}

QStringList generatedKeys()
{
    QStringList keys;
    for (const char *key : catalogueKeys())
        keys.append(QString::fromLatin1(key));
    return keys;
}

// Keys this client adds beside the original catalogue live in a group of their own.
const QString kOwnGroup = QStringLiteral("ornet.");

// Works on its own copy, so the caller's list keeps its order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Qt Test pairs a slot ending in _data with the slot of the same name and runs that one once for
// each row added.
class TestCatalogueContents : public QObject {
    Q_OBJECT

private slots:
    void englishHasExactlyTheListedKeys();
    void everyLanguageHasEveryKey_data();
    void everyLanguageHasEveryKey();
    void translationsKeepThePlaceholders_data();
    void translationsKeepThePlaceholders();
    void quotedEnglishIsVerbatim_data();
    void quotedEnglishIsVerbatim();

private:
    // Its locale is not changed here, since ownText() is told the language in each call.
    Catalogue m_catalogue;
};

void TestCatalogueContents::englishHasExactlyTheListedKeys()
{
    // "group (count): member, member, ..." a line.
    static const QRegularExpression groupLine(QStringLiteral("^([a-z_.]+) \\((\\d+)\\): (.+)$"));
    QStringList expected;
    const QStringList lines = dataLines("expected_keys.txt");
    // The number of groups and, further down, of keys is fixed, so a line lost from the list
    // cannot go unnoticed.
    QCOMPARE(lines.size(), 23);
    for (const QString &line : lines) {
        const auto match = groupLine.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const QStringList members = match.captured(3).split(QStringLiteral(", "));
        // The count in parentheses guards the line against a careless edit: "app (2): a, b" gives
        // app.a and app.b, while "app (3): a, b" fails here.
        QCOMPARE(members.size(), match.captured(2).toInt());
        for (const QString &member : members)
            expected.append(match.captured(1) + u'.' + member);
    }
    QCOMPARE(expected.size(), 399);

    const QSet<QString> listed(expected.cbegin(), expected.cend());
    const QStringList generated = generatedKeys();
    QSet<QString> catalogue(generated.cbegin(), generated.cend());
    // A set drops duplicates, so equal sizes show that no key is generated twice.
    QCOMPARE(catalogue.size(), generated.size());
    const qsizetype own = std::count_if(generated.cbegin(), generated.cend(),
                                        [](const QString &key) { return key.startsWith(kOwnGroup); });
    // If no key had the prefix, the removal below would do nothing and this client's own keys
    // would be taken for unlisted ones.
    QVERIFY(own > 0);
    catalogue.removeIf([](const QString &key) { return key.startsWith(kOwnGroup); });
    QCOMPARE(catalogue.size(), 399);
    // With 399 distinct keys in the catalogue, a key listed twice would shrink the listed set to
    // 398 or fewer and so leave at least one key unlisted.
    const QStringList unlisted = sorted((catalogue - listed).values());
    const QStringList absent = sorted((listed - catalogue).values());
    QVERIFY2(unlisted.isEmpty(),
             qPrintable(QStringLiteral("not listed: ") + unlisted.join(QStringLiteral(", "))));
    QVERIFY2(absent.isEmpty(), qPrintable(QStringLiteral("absent: ") + absent.join(QStringLiteral(", "))));

    // The compiled English table answers every key, not only the generated list.
    QStringList unanswered;
    for (const QString &key : expected) {
        // An absent text and an empty one both count as unanswered.
        if (m_catalogue.ownText(AppLocale::en, key).value_or(QString()).isEmpty())
            unanswered.append(key);
    }
    QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(QStringLiteral(", "))));
}

void TestCatalogueContents::everyLanguageHasEveryKey_data()
{
    QTest::addColumn<AppLocale>("locale");
    for (AppLocale locale : supportedLocales)
        QTest::newRow(qPrintable(languageCode(locale))) << locale;
}

void TestCatalogueContents::everyLanguageHasEveryKey()
{
    QFETCH(AppLocale, locale);
    QStringList missing;
    // Takes in this client's own group too, which the comparison with the list leaves out.
    for (const QString &key : generatedKeys()) {
        if (m_catalogue.ownText(locale, key).value_or(QString()).isEmpty())
            missing.append(key);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestCatalogueContents::translationsKeepThePlaceholders_data()
{
    everyLanguageHasEveryKey_data();
}

void TestCatalogueContents::translationsKeepThePlaceholders()
{
    QFETCH(AppLocale, locale);
    QStringList differing;
    for (const QString &key : generatedKeys()) {
        const QStringList english =
            templatePlaceholders(m_catalogue.ownText(AppLocale::en, key).value_or(QString()));
        const QStringList own = templatePlaceholders(m_catalogue.ownText(locale, key).value_or(QString()));
        // Compared in sorted order, because another language may place them differently: "{info}
        // ({country})" and "{country}: {info}" agree.
        if (sorted(english) != sorted(own))
            differing.append(key + QStringLiteral(": ") + own.join(u',') + QStringLiteral(" instead of ") +
                             english.join(u','));
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
}

void TestCatalogueContents::quotedEnglishIsVerbatim_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    for (const QString &line : dataLines("quoted_english.tsv")) {
        const QStringList fields = line.split(u'\t');
        // Must come before fields[1] is read; a line without exactly one tab ends the function
        // here, and no further rows are added.
        QCOMPARE(fields.size(), 2);
        QString english = fields[1];
        // The file holds one text a line, so a line break inside a text is written there as a
        // backslash and an n.
        english.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        QTest::newRow(qPrintable(fields[0])) << fields[0] << english;
    }
}

void TestCatalogueContents::quotedEnglishIsVerbatim()
{
    QFETCH(QString, key);
    QFETCH(QString, english);
    // The substitute makes an absent key stand out in the failure message from one whose text is
    // empty.
    QCOMPARE(m_catalogue.ownText(AppLocale::en, key).value_or(QStringLiteral("<no text>")), english);
}

QUELVANE_TEST_GUILESS_MAIN(TestCatalogueContents)
#include "tst_catalogue_contents.moc"
