// Country names from the service, in English, shown in the user's language.
#include "quelvane_app/utils/country_names.h"
#include "quelvane_i18n/catalogue.h"
#include "tests/support/test_main.h"

#include <QTest>

using i18n::AppLocale;

// displayName() passes the language with each call; followsTheCatalogueLanguage() leaves it out
// and switches the shared catalogue instead.
class TestCountryNames : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row, even a failed one. A failing
    // comparison returns at once, so French could otherwise stay set in the shared catalogue.
    void cleanup() { i18n::Catalogue::instance().setLocale(AppLocale::en); }

    void displayName_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("shown");
        // Every English spelling of a country finds it.
        QTest::newRow("official") << "United States of America" << AppLocale::de
                                  << "Vereinigte Staaten von Amerika";
        QTest::newRow("short alias") << "United States" << AppLocale::de << "Vereinigte Staaten von Amerika";
        QTest::newRow("abbreviation") << "USA" << AppLocale::fr << "États-Unis d'Amérique";
        QTest::newRow("south korea") << "South Korea" << AppLocale::it << "Corea del Sud";
        QTest::newRow("korea, republic of") << "Korea, Republic of" << AppLocale::es << "República de Corea";
        QTest::newRow("vietnam") << "Vietnam" << AppLocale::de << "Vietnam";
        // Case and surrounding blanks do not matter for the match: " germany " is found as
        // Germany.
        QTest::newRow("other case and blanks") << " germany " << AppLocale::es << "Alemania";
        // Each language.
        QTest::newRow("de") << "Germany" << AppLocale::de << "Deutschland";
        QTest::newRow("es") << "Germany" << AppLocale::es << "Alemania";
        QTest::newRow("fr") << "Germany" << AppLocale::fr << "Allemagne";
        QTest::newRow("it") << "Germany" << AppLocale::it << "Germania";
        // English shows what the service sent, even an alias.
        QTest::newRow("en keeps the service's text") << "United States" << AppLocale::en << "United States";
        // Unknown names stay as they came.
        QTest::newRow("unknown") << "Atlantis" << AppLocale::de << "Atlantis";
        // Treated like an unknown name: nothing matches, and the empty text comes back unchanged.
        QTest::newRow("empty") << "" << AppLocale::fr << "";
    }
    void displayName()
    {
        QFETCH(QString, english);
        QFETCH(AppLocale, locale);
        QFETCH(QString, shown);
        // The function takes the name as a std::string, which toStdString() fills with UTF-8.
        QCOMPARE(countryDisplayName(english.toStdString(), locale), shown);
    }

    void followsTheCatalogueLanguage()
    {
        // Without a locale argument the language is read from the shared catalogue at each call,
        // so the same name gives first "Pays-Bas" and then "Netherlands".
        i18n::Catalogue::instance().setLocale(AppLocale::fr);
        QCOMPARE(countryDisplayName("Netherlands"), QStringLiteral("Pays-Bas"));
        i18n::Catalogue::instance().setLocale(AppLocale::en);
        QCOMPARE(countryDisplayName("Netherlands"), QStringLiteral("Netherlands"));
    }
};

QUELVANE_TEST_GUILESS_MAIN(TestCountryNames)
#include "tst_country_names.moc"
