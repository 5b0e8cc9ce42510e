/*
 * Checks how a language is chosen, how texts are looked up and filled, and how a change of
 * language reaches the accessors, the error texts and Qt's translators. Tests of lookup, code
 * matching and signals mostly build a Catalogue of their own. Those of i18n::tr, i18n_errors and
 * the application's translators must switch Catalogue::instance(), the one these follow. That
 * instance outlives each test function, so cleanup() sets it back to English.
 */
#include "quelvane_i18n/catalogue.h"
#include "quelvane_i18n/error_texts.h"
#include "quelvane_i18n/template_text.h"
#include "quelvane_i18n/translations.h"
#include "tests/support/test_main.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace i18n;

class TestLocaleHandling : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void missingTranslationFallsBackToEnglish();
    void unknownKeyHasNoText();
    void codeSelectsLanguage_data();
    void codeSelectsLanguage();
    void desktopLanguageIsMatched_data();
    void desktopLanguageIsMatched();
    void startLocaleComesFromTheStoredCode();
    void changeIsSignalledOnce();
    void noTranslateTextsAreTheSameInEveryLanguage();
    void templatesAreFilledWithArgumentsUnchanged_data();
    void templatesAreFilledWithArgumentsUnchanged();
    void accessorsAnswerInTheCurrentLanguage();
    void applicationTranslatorsAgreeWithTheCatalogue();
    void errorTextsFollowTheCurrentLanguage();
    void qtOwnTextsFollowTheCurrentLanguage();
};

void TestLocaleHandling::cleanup()
{
    // Runs after a failed function too, so a language left set there cannot change the texts the
    // next one expects.
    Catalogue::instance().setLocale(AppLocale::en);
}

void TestLocaleHandling::missingTranslationFallsBackToEnglish()
{
    // The fixture stands in for the Italian table and holds only some of the keys. English is not
    // named in the map, yet its texts are still found.
    Catalogue catalogue({{AppLocale::it, QStringLiteral(":/fixtures/quelvane_it_partial.qm")}});
    catalogue.setLocale(AppLocale::it);

    QCOMPARE(catalogue.lookup(u"status.connected"), std::optional<QString>(QStringLiteral("Connesso")));
    // ownText() asks the given language alone, which proves that the text lookup() returns next is
    // the English one.
    QCOMPARE(catalogue.ownText(AppLocale::it, u"status.disconnected"), std::nullopt);
    QCOMPARE(catalogue.lookup(u"status.disconnected"),
             std::optional<QString>(QStringLiteral("Disconnected")));
    QCOMPARE(catalogue.lookup(u"app.plan_plan", {{QStringLiteral("plan"), QStringLiteral("Duskel")}}),
             std::optional<QString>(QStringLiteral("Piano: Duskel")));
    // A text taken from English has its placeholders filled just like a translated one.
    QCOMPARE(catalogue.lookup(u"error.error_message", {{QStringLiteral("message"), QStringLiteral("boom")}}),
             std::optional<QString>(QStringLiteral("Error: boom")));
}

void TestLocaleHandling::unknownKeyHasNoText()
{
    Catalogue catalogue;
    for (AppLocale locale : supportedLocales) {
        catalogue.setLocale(locale);
        // The English fallback has no such key either, so the answer is nullopt, not an empty text
        // or the key itself.
        QCOMPARE(catalogue.lookup(u"status.no_such_member"), std::nullopt);
        QCOMPARE(catalogue.lookup(u""), std::nullopt);
    }
    // Group names are not keys.
    QCOMPARE(catalogue.lookup(u"status"), std::nullopt);
    QCOMPARE(catalogue.lookup(u"status.notification"), std::nullopt);
}

void TestLocaleHandling::codeSelectsLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<AppLocale>("expected");
    QTest::newRow("fr") << "fr" << AppLocale::fr;
    // The region is ignored after either separator, an underscore or a hyphen.
    QTest::newRow("region with underscore") << "de_AT" << AppLocale::de;
    QTest::newRow("region with hyphen") << "es-MX" << AppLocale::es;
    QTest::newRow("upper case") << "IT" << AppLocale::it;
    // A code that matches no language selects English instead of leaving the language as it was.
    QTest::newRow("unsupported language") << "pt" << AppLocale::en;
    QTest::newRow("unsupported with region") << "pt_BR" << AppLocale::en;
    QTest::newRow("empty") << "" << AppLocale::en;
    // Begins with "fr" but is not that code followed by a separator; comparing just the first two
    // letters would pick French.
    QTest::newRow("not a code") << "français" << AppLocale::en;
    // The match does not work the other way round either: a lone "f" does not select "fr".
    QTest::newRow("prefix of a code") << "f" << AppLocale::en;
}

void TestLocaleHandling::codeSelectsLanguage()
{
    QFETCH(QString, code);
    QFETCH(AppLocale, expected);
    Catalogue catalogue;
    catalogue.setLocale(AppLocale::it); // so that English must be chosen, not kept
    catalogue.setLocaleRaw(code);
    QCOMPARE(catalogue.locale(), expected);
}

void TestLocaleHandling::desktopLanguageIsMatched_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<AppLocale>("expected");
    QTest::newRow("Portuguese desktop") << QStringList{"pt-PT"} << AppLocale::en;
    QTest::newRow("German desktop") << QStringList{"de-DE"} << AppLocale::de;
    // The list is in order of preference: pt-BR has no match and is passed over, then fr-FR gives
    // French, and de-DE no longer counts.
    QTest::newRow("first supported wins") << QStringList{"pt-BR", "fr-FR", "de-DE"} << AppLocale::fr;
    QTest::newRow("none listed") << QStringList{} << AppLocale::en;
}

void TestLocaleHandling::desktopLanguageIsMatched()
{
    QFETCH(QStringList, preferred);
    QFETCH(AppLocale, expected);
    // The preferences are handed in, so the result does not depend on the desktop of the machine
    // running the test.
    QCOMPARE(matchDesktopLocale(preferred), expected);
}

void TestLocaleHandling::startLocaleComesFromTheStoredCode()
{
    Catalogue &catalogue = Catalogue::instance();
    // A supported stored code decides the language, whatever the desktop prefers.
    catalogue.chooseStartLocale(QStringLiteral("fr"));
    QCOMPARE(catalogue.locale(), AppLocale::fr);
    QCOMPARE(i18n::tr.status.connected(), QStringLiteral("Connecté"));

    catalogue.chooseStartLocale(QString());
    // With nothing stored the desktop decides, so the expected value has to be asked of
    // desktopLocale() and differs between machines.
    QCOMPARE(catalogue.locale(), desktopLocale());

    // An unsupported stored code leads to English, not to the desktop's language; on a German
    // desktop the two would differ.
    catalogue.chooseStartLocale(QStringLiteral("pt"));
    QCOMPARE(catalogue.locale(), AppLocale::en);
    QCOMPARE(i18n::tr.status.connected(), QStringLiteral("Connected"));
}

void TestLocaleHandling::changeIsSignalledOnce()
{
    Catalogue catalogue;
    QSignalSpy spy(&catalogue, &Catalogue::localeChanged);
    catalogue.setLocaleRaw(QStringLiteral("de"));
    // Resolves to German, which is already set, so no second signal may follow: the resolved
    // language is compared, not the code.
    catalogue.setLocaleRaw(QStringLiteral("de_DE"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<AppLocale>(), AppLocale::de);
    QCOMPARE(catalogue.lookup(u"status.connected"), std::optional<QString>(QStringLiteral("Verbunden")));

    // Resolves to English, a real change from German, and is therefore signalled with English as
    // its argument.
    catalogue.setLocaleRaw(QStringLiteral("zz"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<AppLocale>(), AppLocale::en);
}

void TestLocaleHandling::noTranslateTextsAreTheSameInEveryLanguage()
{
    Catalogue catalogue;
    int checked = 0;
    for (const char *key : catalogueKeys()) {
        const QString name = QString::fromLatin1(key);
        if (!name.startsWith(QStringLiteral("no_translate.")))
            continue;
        // The English text is the reference, and it must exist, since otherwise two missing texts
        // would compare as equal.
        const std::optional<QString> english = catalogue.ownText(AppLocale::en, name);
        QVERIFY(english.has_value());
        for (AppLocale locale : supportedLocales) {
            catalogue.setLocale(locale);
            QCOMPARE(catalogue.lookup(name), english);
        }
        ++checked;
    }
    // Keeps the test from passing when no key has the prefix. Adding or removing a text in this
    // group means changing the number.
    QCOMPARE(checked, 14);
    // The accessors read the shared instance, not the local catalogue above, so the language has
    // to be set there.
    Catalogue::instance().setLocale(AppLocale::de);
    QCOMPARE(i18n::tr.no_translate.holonode(), QStringLiteral("Holonode"));
}

void TestLocaleHandling::templatesAreFilledWithArgumentsUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TemplateArguments>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one argument") << "Plan: {plan}" << TemplateArguments{{"plan", "Duskel"}}
                                  << "Plan: Duskel";
    QTest::newRow("two arguments") << "Current: {info} ({country})"
                                   << TemplateArguments{{"info", "1.2.3.4"}, {"country", "France"}}
                                   << "Current: 1.2.3.4 (France)";
    // Inserted text is not searched for placeholders again. Replacing one argument after the other
    // would turn {info} into {country} and then both into FR, giving "Current: FR (FR)".
    QTest::newRow("argument naming another placeholder")
        << "Current: {info} ({country})" << TemplateArguments{{"info", "{country}"}, {"country", "FR"}}
        << "Current: {country} (FR)";
    // A filler that searched its own output again would never finish with this argument.
    QTest::newRow("argument naming itself")
        << "Name: {name}" << TemplateArguments{{"name", "{name}"}} << "Name: {name}";
    // %1 is a marker that QString::arg() would replace, and here it has to come through as plain
    // text. In the source "\\n" is a backslash and an n, so the expected text ends in a backslash
    // followed by "ns".
    QTest::newRow("argument with format markers")
        << "Retrying in {second}s" << TemplateArguments{{"second", "%1 $1 \\n"}} << "Retrying in %1 $1 \\ns";
    // A missing argument leaves the placeholder visible instead of an empty gap.
    QTest::newRow("placeholder without argument")
        << "Error: {message}" << TemplateArguments{} << "Error: {message}";
    QTest::newRow("repeated placeholder") << "{a}-{a}" << TemplateArguments{{"a", "x"}} << "x-x";
    // None of the three is a placeholder: the first has no name, the second begins with a digit
    // and the last is never closed, even though an argument called "open" is given.
    QTest::newRow("braces that are no placeholder")
        << "{} {1x} {open" << TemplateArguments{{"open", "no"}} << "{} {1x} {open";
    QTest::newRow("percent sign after placeholder")
        << "You've used {monthlyPercent}% of your monthly data limit"
        << TemplateArguments{{"monthlyPercent", "80"}} << "You've used 80% of your monthly data limit";
}

void TestLocaleHandling::templatesAreFilledWithArgumentsUnchanged()
{
    QFETCH(QString, text);
    QFETCH(TemplateArguments, arguments);
    QFETCH(QString, expected);
    QCOMPARE(fillTemplate(text, arguments), expected);
}

void TestLocaleHandling::accessorsAnswerInTheCurrentLanguage()
{
    Catalogue &catalogue = Catalogue::instance();
    // No language is set before these English texts are compared; cleanup() left the catalogue in
    // English after the preceding function.
    QCOMPARE(i18n::tr.error.cannot_connect_to_quelvaned_service(),
             QStringLiteral("Cannot connect to quelvaned service"));
    QCOMPARE(i18n::tr.landing_page.sso.login_with_a_password(), QStringLiteral("Login with a password"));
    // The accessor takes its arguments by position, here first the value for {info} and then the
    // one for {country}.
    QCOMPARE(
        i18n::tr.invisible_access.current_info_country(QStringLiteral("10.0.0.1"), QStringLiteral("Spain")),
        QStringLiteral("Current: 10.0.0.1 (Spain)"));
    QCOMPARE(
        i18n::tr.error.lost_connection_to_quelvaned_service_maybe_it_crashed_p(),
        QStringLiteral("Lost connection to quelvaned service (maybe it crashed).\nPlease relaunch the app."));

    catalogue.setLocaleRaw(QStringLiteral("es"));
    QCOMPARE(i18n::tr.status.connected(), QStringLiteral("Conectado"));
    // An argument that looks like the placeholder itself stays as it is, as with fillTemplate().
    QCOMPARE(i18n::tr.app.plan_plan(QStringLiteral("{plan}")), QStringLiteral("Plan: {plan}"));
    // delete is a C++ keyword, hence the trailing underscore in the accessor's name.
    QCOMPARE(i18n::tr.common.delete_(), QStringLiteral("Eliminar"));
}

void TestLocaleHandling::applicationTranslatorsAgreeWithTheCatalogue()
{
    Catalogue &catalogue = Catalogue::instance();
    catalogue.setLocale(AppLocale::fr);
    // qtTrId() asks the translators installed in the application, not the catalogue, so this shows
    // that setLocale() exchanges those as well.
    QCOMPARE(qtTrId("status.connected"), QStringLiteral("Connecté"));
    catalogue.setLocale(AppLocale::en);
    // English needs a translator too, because qtTrId() returns the bare id when none has a text
    // for it.
    QCOMPARE(qtTrId("status.connected"), QStringLiteral("Connected"));
    catalogue.setLocale(AppLocale::it);
    QCOMPARE(qtTrId("status.connected"), QStringLiteral("Connesso"));
}

void TestLocaleHandling::errorTextsFollowTheCurrentLanguage()
{
    Catalogue::instance().setLocale(AppLocale::de);
    // The functions take no language; each call answers in the one set on the shared catalogue.
    QCOMPARE(i18n_errors::networkError(),
             std::string("Netzwerkfehler, bitte überprüfen Sie Ihre Internetverbindung."));
    QCOMPARE(i18n_errors::lostConnection(), std::string("Verbindung zum Dienst quelvaned verloren"));
    Catalogue::instance().setLocale(AppLocale::en);
    QCOMPARE(i18n_errors::unknownErrorPleaseTryAgain(), std::string("Unknown error, please try again."));
    QCOMPARE(i18n_errors::notEnoughNodes(), std::string("There are not enough nodes to make a route."));
}

void TestLocaleHandling::qtOwnTextsFollowTheCurrentLanguage()
{
    // The file dialog's texts come from Qt's own tables, which follow the chosen language.
    const char *context = "QFileDialog";
    // Context and source text together are the key into Qt's tables, so both must match Qt's own
    // wording exactly, colon included.
    const char *lookIn = "Look in:";
    Catalogue &catalogue = Catalogue::instance();
    catalogue.setLocale(AppLocale::de);
    QCOMPARE(QCoreApplication::translate(context, lookIn), QStringLiteral("Suchen in:"));
    catalogue.setLocale(AppLocale::fr);
    QCOMPARE(QCoreApplication::translate(context, lookIn), QStringLiteral("Voir dans :"));
    catalogue.setLocale(AppLocale::en);
    // translate() returns the source text when no translator answers, so this holds only once the
    // French table has stopped answering.
    QCOMPARE(QCoreApplication::translate(context, lookIn), QString::fromLatin1(lookIn));
}

QUELVANE_TEST_GUILESS_MAIN(TestLocaleHandling)
#include "tst_locale_handling.moc"
