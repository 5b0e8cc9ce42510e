// The texts the audit log, the route tables, the hop descriptions and the screen titles show, in
// each language: a language other than English shows its own words, with the plural form its
// rule asks for, and English stays as it was. The action log keeps sorting by the English labels.
#include "quelvane_app/components/frame/branded_column.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/screens/audit_logs/action_log_model.h"
#include "quelvane_app/screens/audit_logs/action_log_order.h"
#include "quelvane_app/screens/audit_logs/action_log_texts.h"
#include "quelvane_app/screens/audit_logs/log_details_dialog.h"
#include "quelvane_app/screens/audit_logs/log_details_text.h"
#include "quelvane_app/screens/audit_logs/traffic_log_groups.h"
#include "quelvane_app/screens/audit_logs/traffic_log_model.h"
#include "quelvane_app/screens/audit_logs/traffic_route_details_dialog.h"
#include "quelvane_app/screens/logs_viewer/logs_dialog.h"
#include "quelvane_app/utils/refresh_period_text.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_models/packed_action_logs.h"
#include "quelvane_models/quelvane_node_constraint.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QTest>
#include <functional>
#include <map>

using i18n::AppLocale;
using i18n::Catalogue;

namespace {

// What each row of the table renders, in the current language.
const std::map<QString, std::function<QString()>> &shownTexts()
{
    using namespace action_log_texts;
    // The map is built once, on the first call, and holds functions rather than strings. Each
    // lookup therefore renders in the language that is current at that moment. Stored strings
    // would freeze every row in the language of the first call.
    static const std::map<QString, std::function<QString()>> texts = {
        {"created", [] { return actionLabel(LogAction::routeCreated); }},
        {"deleted", [] { return actionLabel(LogAction::routeDeleted); }},
        {"edited", [] { return actionLabel(LogAction::routeEdited); }},
        {"started", [] { return actionLabel(LogAction::routeStarted); }},
        {"connected", [] { return actionLabel(LogAction::routeConnected); }},
        {"stopped", [] { return actionLabel(LogAction::routeStopped); }},
        {"failed", [] { return actionLabel(LogAction::routeFailed); }},
        {"reconnecting", [] { return actionLabel(LogAction::routeReconnecting); }},
        {"refreshing", [] { return actionLabel(LogAction::routeRefreshing); }},
        {"details action", [] { return log_details_text::actionName(LogAction::routeConnected); }},
        {"access", [] { return modeLabel(ConnectionMode::access); }},
        {"services", [] { return modeLabel(ConnectionMode::services); }},
        {"success", [] { return statusLabel(LogStatus::success); }},
        {"status failed", [] { return statusLabel(LogStatus::failed); }},
        {"partial", [] { return statusLabel(LogStatus::partial); }},
        {"1 change", [] { return changesCount(1); }},
        {"3 changes", [] { return changesCount(3); }},
        {"1 service", [] { return servicesCount(1); }},
        {"5 services", [] { return servicesCount(5); }},
        {"1 more", [] { return moreServices(1); }},
        {"2 more", [] { return moreServices(2); }},
        {"1 visit", [] { return visitsCount(1); }},
        {"5 visits", [] { return visitsCount(5); }},
        {"1 item", [] { return i18n::tr.ornet.audit_log.n_items(1); }},
        {"4 items", [] { return i18n::tr.ornet.audit_log.n_items(4); }},
        {"hops",
         [] {
             // The labels are translated but the place values are not: "FR" and "Europe" come from
             // the data and read the same in every language. The IP comes first in the shown text
             // although the country comes first here.
             const QuelvaneNodeConstraint hop{std::string("FR"), std::string("10.0.0.1"),
                                              std::string("Europe")};
             return QString::fromStdString(hop.toDisplayString());
         }},
        {"target holonode",
         [] { return i18n::tr.invisible_access.ip_publicvisibleip__country(QStringLiteral("10.0.0.1")); }},
        {"off", [] { return refreshPeriodText(std::string("Off")); }},
        {"five minutes", [] { return refreshPeriodText(std::string("5m")); }},
        {"not available", [] { return i18n::tr.ornet.route.not_available(); }},
        {"no period", [] { return refreshPeriodText(std::string()); }},
        {"unnamed route",
         [] {
             // Only the id is set, so the text has to fall back from the name to the number, as in
             // "Route #42".
             RouteSnapshot route;
             route.id = "42";
             return log_details_text::routeName(route);
         }},
        {"flag", [] { return log_details_text::flag(false); }},
        {"become invisible", [] { return i18n::tr.ornet.titles.become_invisible(); }},
        {"invisible services", [] { return i18n::tr.ornet.titles.invisible_services(); }},
        {"platform title", [] { return i18n::tr.ornet.titles.anonymisation_platform_access(); }},
        {"services title", [] { return i18n::tr.ornet.titles.anonymisation_platform_services(); }},
        {"service log", [] { return i18n::tr.ornet.app.service_log(); }},
    };
    return texts;
}

QString shownIn(AppLocale locale, const QString &text)
{
    // The language has to be set before the function runs, because the text is made during the
    // call. The catalogue is shared by the whole process and keeps this language afterwards, until
    // cleanup() or the next call. A key that is not in the table makes at() throw, so a misspelt
    // row cannot pass by comparing empty text.
    Catalogue::instance().setLocale(locale);
    return shownTexts().at(text)();
}

// Builds one log entry in which only the time, action, mode and status vary. The rest is fixed and
// the German test relies on it: one changed field gives "1 Änderung", and the "Off" period gives
// "Aus".
Json actionLog(const std::string &timestamp, const std::string &action, const std::string &mode,
               const std::string &status)
{
    const Json hop{{"country", nullptr}, {"ip", "10.0.0.1"}, {"continent", nullptr}};
    const Json automatic{{"country", nullptr}, {"ip", nullptr}, {"continent", nullptr}};
    const Json route{
        {"id", 7},
        {"name", "Office"},
        {"refresh_period", "Off"},
        {"route_constraint",
         {{"pu1", hop}, {"pu2", automatic}, {"ps1", automatic}, {"ps2", automatic}, {"pr", automatic}}}};
    return Json{{"timestamp", timestamp},  {"level", "INFO"},
                {"action", action},        {"route", route},
                {"user", "amy"},           {"status", status},
                {"connection_mode", mode}, {"changes", {{"name", {{"old", "a"}, {"new", "b"}}}}}};
}

} // namespace

// The tests go from single texts to whole widgets: first each text per language, then the number
// in each counted form, then models, dialogs and titles that use those texts. They share the
// current language of the one catalogue, so each test sets the language it needs or counts on
// starting in English.
class TestShownTextsTranslated : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and every data row, also after a failure. The
    // two title tests expect English when they begin, and a German setting left over from an
    // earlier test would break them.
    void cleanup() { Catalogue::instance().setLocale(AppLocale::en); }

    void textsInEveryLanguage_data()
    {
        // Each data row must stream its values in this order and with these types: language, key
        // into shownTexts(), expected text.
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Turns one line of the table into five data rows, one per language. The list needs
        // exactly five texts in the order of the locales array, since shown[i] is read by the same
        // index.
        const auto rows = [](const char *text, const QStringList &shown) {
            const AppLocale locales[] = {AppLocale::en, AppLocale::de, AppLocale::fr, AppLocale::it,
                                         AppLocale::es};
            for (int i = 0; i < 5; ++i) {
                const AppLocale locale = locales[i];
                // The row name joins the language code and the key, so a failure tells which text
                // broke in which language.
                QTest::addRow("%s: %s", qPrintable(i18n::languageCode(locale)), text)
                    << locale << QString::fromLatin1(text) << shown[i];
            }
        };
        // Each row: English, German, French, Italian, Spanish.
        rows("created", {"Created", "Erstellt", "Créée", "Creato", "Creada"});
        rows("deleted", {"Deleted", "Gelöscht", "Supprimée", "Eliminato", "Eliminada"});
        rows("edited", {"Edited", "Bearbeitet", "Modifiée", "Modificato", "Editada"});
        rows("started", {"Started", "Gestartet", "Démarrée", "Avviato", "Iniciada"});
        rows("connected", {"Connected", "Verbunden", "Connectée", "Connesso", "Conectada"});
        rows("stopped", {"Stopped", "Gestoppt", "Arrêtée", "Arrestato", "Detenida"});
        rows("failed", {"Failed", "Fehlgeschlagen", "Échouée", "Non riuscito", "Fallida"});
        rows("reconnecting",
             {"Reconnecting", "Wiederverbindung", "Reconnexion", "Riconnessione", "Reconectando"});
        rows("refreshing",
             {"Refreshing", "Aktualisierung", "Actualisation", "Aggiornamento", "Actualizando"});
        rows("details action", {"Connected", "Verbunden", "Connectée", "Connesso", "Conectada"});
        rows("access", {"Access", "Zugang", "Accès", "Accesso", "Acceso"});
        rows("services", {"Services", "Dienste", "Services", "Servizi", "Servicios"});
        rows("success", {"SUCCESS", "ERFOLGREICH", "SUCCÈS", "RIUSCITO", "ÉXITO"});
        rows("status failed", {"FAILED", "FEHLGESCHLAGEN", "ÉCHEC", "NON RIUSCITO", "FALLIDO"});
        rows("partial", {"PARTIAL", "TEILWEISE", "PARTIEL", "PARZIALE", "PARCIAL"});
        rows("1 change", {"1 change", "1 Änderung", "1 modification", "1 modifica", "1 cambio"});
        rows("3 changes", {"3 changes", "3 Änderungen", "3 modifications", "3 modifiche", "3 cambios"});
        rows("1 service", {"1 service", "1 Dienst", "1 service", "1 servizio", "1 servicio"});
        rows("5 services", {"5 services", "5 Dienste", "5 services", "5 servizi", "5 servicios"});
        rows("1 more", {"+ 1 more", "+ 1 weiterer", "+ 1 autre", "+ 1 altro", "+ 1 más"});
        rows("2 more", {"+ 2 more", "+ 2 weitere", "+ 2 autres", "+ 2 altri", "+ 2 más"});
        // English uses the same word for one and for many here, while the other four languages
        // have a form of their own for one: "1 Besuch" against "5 Besuche".
        rows("1 visit", {"1 visits", "1 Besuch", "1 visite", "1 visita", "1 visita"});
        rows("5 visits", {"5 visits", "5 Besuche", "5 visites", "5 visite", "5 visitas"});
        rows("1 item", {"1 items", "1 Element", "1 élément", "1 elemento", "1 elemento"});
        rows("4 items", {"4 items", "4 Elemente", "4 éléments", "4 elementi", "4 elementos"});
        // Besides the words, the punctuation belongs to the translation: French puts a space
        // before the colon, the others do not.
        rows("hops", {"IP: 10.0.0.1, Country: FR, Continent: Europe",
                      "IP-Adresse: 10.0.0.1, Land: FR, Kontinent: Europe",
                      "Adresse IP : 10.0.0.1, Pays : FR, Continent : Europe",
                      "Indirizzo IP: 10.0.0.1, Paese: FR, Continente: Europe",
                      "Dirección IP: 10.0.0.1, País: FR, Continente: Europe"});
        // Only the IP is filled in by this text. It ends after the country label, so a country has
        // to be added behind it.
        rows("target holonode",
             {"IP: 10.0.0.1 - Country:", "IP-Adresse: 10.0.0.1 - Land:", "Adresse IP : 10.0.0.1 - Pays :",
              "Indirizzo IP: 10.0.0.1 - Paese:", "Dirección IP: 10.0.0.1 - País:"});
        rows("off", {"Off", "Aus", "Désactivé", "Disattivato", "Desactivado"});
        rows("five minutes", {"5m", "5m", "5m", "5m", "5m"});
        // A route without a refresh period shows the same word as one whose period is "Off".
        rows("no period", {"Off", "Aus", "Désactivé", "Disattivato", "Desactivado"});
        rows("not available", {"N/A", "k. A.", "N/D", "N/D", "N/D"});
        rows("unnamed route", {"Route #42", "Route Nr. 42", "Route n° 42", "Percorso n. 42", "Ruta n.º 42"});
        rows("flag", {"false", "nein", "non", "no", "no"});
        rows("become invisible", {"Become invisible", "Unsichtbar werden", "Devenez invisible",
                                  "Diventa invisibile", "Hazte invisible"});
        rows("invisible services", {"Invisible Services", "Unsichtbare Dienste", "Services invisibles",
                                    "Servizi invisibili", "Servicios invisibles"});
        rows("platform title",
             {"Anonymisation Platform Access", "Zugang zur Anonymisierungsplattform",
              "Accès à la plateforme d'anonymisation", "Accesso alla piattaforma di anonimizzazione",
              "Acceso a la plataforma de anonimización"});
        rows("services title",
             {"Anonymisation Platform Services", "Dienste der Anonymisierungsplattform",
              "Services de la plateforme d'anonymisation", "Servizi della piattaforma di anonimizzazione",
              "Servicios de la plataforma de anonimización"});
        rows("service log", {"Service log", "Dienstprotokoll", "Journal du service", "Registro del servizio",
                             "Registro del servicio"});
    }
    void textsInEveryLanguage()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // This compares with the expected text first. The check further down then compares that
        // expectation with English, which catches a row whose translation is still the English
        // wording in both the catalogue and this table.
        QCOMPARE(shownIn(locale, text), shown);
        // French writes "service" as English does; every other text differs from the English one.
        static const QStringList sameInFrench{QStringLiteral("services"), QStringLiteral("1 service"),
                                              QStringLiteral("5 services")};
        if (text == QLatin1String("five minutes"))
            return; // a duration reads the same in every language
        // The inner call switches the catalogue to English, so it has to stay the last step that
        // depends on the language. The French exception covers three keys only; "success", for
        // example, must still differ: "SUCCÈS" against "SUCCESS".
        if (locale != AppLocale::en && !(locale == AppLocale::fr && sameInFrench.contains(text)))
            QVERIFY2(shown != shownIn(AppLocale::en, text), qPrintable(text));
    }

    // Every form of every counted text shows its number, in every language and for any count.
    void countedTextsShowTheirNumber_data()
    {
        QTest::addColumn<AppLocale>("locale");
        // The rows come from the list of supported languages, so a language added there is checked
        // here without a change, unlike in the table of five texts above.
        for (AppLocale locale : i18n::supportedLocales)
            QTest::newRow(qPrintable(i18n::languageCode(locale))) << locale;
    }
    void countedTextsShowTheirNumber()
    {
        QFETCH(AppLocale, locale);
        // Without this check an empty key list would skip the loop and the test would pass having
        // checked nothing.
        QVERIFY(!i18n::countedCatalogueKeys().empty());
        for (const char *key : i18n::countedCatalogueKeys()) {
            // The counts reach different plural forms: French, for instance, uses its singular for
            // 0 as well as 1. A singular that spells out "one" without the digit fails at 1, and a
            // thousands separator fails at 1000, because the number is looked for as plain digits.
            for (int count : {0, 1, 2, 5, 21, 1000}) {
                const auto text = Catalogue::instance().ownText(locale, QString::fromLatin1(key), count);
                // A key without a text in this language stops the test here, before the result is
                // dereferenced below.
                QVERIFY2(text, key);
                // A leftover "%n" means the placeholder was not replaced by the count.
                QVERIFY2(text->contains(QString::number(count)) && !text->contains(QStringLiteral("%n")),
                         qPrintable(QString::fromLatin1(key) + QStringLiteral(": ") + *text));
            }
        }
    }

    // The table and the details dialog show the translated chips, modes, statuses and counts; the
    // table still sorts by the English labels.
    void auditTableAndDetailsInGerman()
    {
        Catalogue::instance().setLocale(AppLocale::de);
        PackedActionLogs logs;
        // The order of appending, Created, Connected, Deleted, differs from the order by English
        // label, so the expected rows below can only come from sorting. Two entries have the
        // access mode and one has services, which the second sort uses.
        logs.append(actionLog("2024-05-01T10:00:00Z", "ROUTE_CREATED", "services", "FAILED"));
        logs.append(actionLog("2024-05-02T10:00:00Z", "ROUTE_CONNECTED", "access", "SUCCESS"));
        logs.append(actionLog("2024-05-03T10:00:00Z", "ROUTE_DELETED", "access", "PARTIAL"));
        logs.seal();
        ActionLogModel model;
        ActionLogSort sort;
        sort.choose(SortColumn::action);
        model.setEntries(logs, sort);
        const auto shown = [&model](int row, int column) {
            return model.data(model.index(row, column), Qt::DisplayRole).toString();
        };
        // "Connected" < "Created" < "Deleted", although "Verbunden" would come last in German.
        QCOMPARE(shown(0, ActionLogModel::action), QStringLiteral("Verbunden"));
        QCOMPARE(shown(1, ActionLogModel::action), QStringLiteral("Erstellt"));
        QCOMPARE(shown(2, ActionLogModel::action), QStringLiteral("Gelöscht"));
        // The mode has to move together with its entry: row 0 is now the Connected entry with
        // access, row 1 the Created entry with services.
        QCOMPARE(shown(0, ActionLogModel::mode), QStringLiteral("Zugang"));
        QCOMPARE(shown(1, ActionLogModel::mode), QStringLiteral("Dienste"));
        QCOMPARE(shown(0, ActionLogModel::changes), QStringLiteral("1 Änderung"));
        // The second sort is set on the model without passing the entries again. Two entries share
        // the access mode, so they fill rows 0 and 1 and the single services entry must be in row
        // 2.
        sort.choose(SortColumn::mode);
        model.setSort(sort);
        // "Access" before "Services", although "Dienste" would come before "Zugang".
        QCOMPARE(shown(0, ActionLogModel::mode), QStringLiteral("Zugang"));
        QCOMPARE(shown(2, ActionLogModel::mode), QStringLiteral("Dienste"));

        // The index counts in the log store, not in the sorted table. Entry 0 is the first one
        // appended: Created, services, FAILED.
        LogDetailsDialog details(logs.at(0), nullptr);
        // Rows are found by their translated caption, so the captions must be read in the language
        // the dialog was built in.
        const auto &texts = i18n::tr.audit_log;
        QCOMPARE(details.rowValue(texts.action()), QStringLiteral("Erstellt"));
        QCOMPARE(details.rowValue(texts.mode()), QStringLiteral("Dienste"));
        QCOMPARE(details.rowValue(texts.status()), QStringLiteral("FEHLGESCHLAGEN"));
        QCOMPARE(details.rowValue(texts.refresh_period()), QStringLiteral("Aus"));
        // The entry has no start-on-boot value at all, and the dialog shows the word for false.
        QCOMPARE(details.rowValue(texts.start_on_boot()), QStringLiteral("nein"));
        QCOMPARE(details.rowValue(QStringLiteral("PU1")), QStringLiteral("IP-Adresse: 10.0.0.1"));
        QCOMPARE(details.rowValue(QStringLiteral("PU2")), QStringLiteral("Automatisch"));
    }

    void trafficTableAndDetailsInGerman()
    {
        Catalogue::instance().setLocale(AppLocale::de);
        GroupedRouteEntry group;
        group.routeId = 4;
        // The visit numbers serve both checks: mail and git have one visit for the singular, web
        // has five for the plural. Web also has the most visits but stands second, which shows
        // that the table keeps the given order.
        group.visitedServices = {{"mail", 1}, {"web", 5}, {"chat", 2}, {"git", 1}, {"wiki", 3}};
        TrafficLogModel model;
        model.setGroups({group});
        const QString services =
            model.data(model.index(0, TrafficLogModel::services), Qt::DisplayRole).toString();
        // The leading 5 counts services, not their visits, which add up to 12. The first three are
        // named and the rest are counted: 5 - 3 = 2, hence "+ 2 weitere".
        QCOMPARE(services, QStringLiteral("5 Dienste mail, web, chat + 2 weitere"));

        TrafficRouteDetailsDialog details(group, nullptr);
        // Gathers the text of every label at any depth, so the test does not depend on how the
        // dialog nests its widgets.
        const QStringList labels = [&details] {
            QStringList texts;
            for (QLabel *label : details.findChildren<QLabel *>())
                texts << label->text();
            return texts;
        }();
        // The list is searched for a whole label, not for part of one, so "1 Besuche" would not
        // count as a match.
        QVERIFY2(labels.contains(QStringLiteral("1 Besuch")), qPrintable(labels.join(u'|')));
        QVERIFY2(labels.contains(QStringLiteral("5 Besuche")), qPrintable(labels.join(u'|')));
    }

    // The service log is titled like its menu entry, and follows a change of language while open.
    void serviceLogTitleFollowsTheLanguage()
    {
        QWidget window;
        QVModal *modal = showLogsDialog(&window);
        QCOMPARE(modal->title(), QStringLiteral("Service log"));
        // The title is compared right after the switch, without running the event loop, so the
        // open dialog must give the new title at once.
        Catalogue::instance().setLocale(AppLocale::it);
        QCOMPARE(modal->title(), QStringLiteral("Registro del servizio"));
        modal->close();
    }

    void landingTitleFollowsTheLanguage()
    {
        BrandedColumn column;
        // The label is found by its object name, which therefore has to stay the same in the
        // widget. A missing label gives null, and the next check stops the test before it is used.
        auto *title = column.findChild<QLabel *>(QStringLiteral("landing.title"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Become invisible"));
        Catalogue::instance().setLocale(AppLocale::fr);
        // Runs the event loop and compares again until the text matches or the time is up, so the
        // label may also change through a queued event.
        QTRY_COMPARE(title->text(), QStringLiteral("Devenez invisible"));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp;
// without it the class's meta-object code would be missing when linking.
QUELVANE_TEST_MAIN(TestShownTextsTranslated)
#include "tst_shown_texts_translated.moc"
