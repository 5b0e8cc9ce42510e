// The Anonymisation Platform against the real stand-in service: routes created with filters,
// edited, started, stopped as a selection and deleted; a document of routes imported and exported
// again unchanged; a filter the service refuses; two hops on one node. What it shares with the
// Anonymisation Services is in tests/route_tables.
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_advanced.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_left.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_route_table.h"
#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_page.h"
#include "quelvane_app/screens/anonymization_platform/platform_route_row.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_app/utils/file_picker.h"
#include "quelvane_app/utils/platform_config_document.h"
#include "tests/route_tables/route_table_session.h"
#include "tests/sim/json_compare.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The tests read the stored routes here and compare them with what the row widgets show.
AnonymizationPlatformProvider &holder()
{
    return AnonymizationPlatformProvider::instance();
}

bool ctl(const QStringList &arguments)
{
    return SimLauncher::ctl(arguments).exitCode == 0;
}

// The platform's screen, with routes created in its editor and documents picked in a file dialog.
struct Session : RouteTableSession<PlatformScreens> {
    // Fills a new route in the editor and presses Create.
    bool create(const QString &name, const QString &filters)
    {
        QTest::mouseClick(panel()->createButton(), Qt::LeftButton);
        // The editor appears some time after the click, so its fields are touched only once it
        // exists.
        if (!QTest::qWaitFor([this] { return editor() != nullptr; }, kWait))
            return false;
        editor()->nameInput()->setText(name);
        editor()->destinationFilterInput()->setText(filters);
        QTest::mouseClick(editor()->saveButton(), Qt::LeftButton);
        // Returns without waiting for the editor to close, because a refused filter keeps it open.
        // Callers wait for the outcome they expect.
        return true;
    }

    // Answers the file dialog that is open with `path`; the folder it opened in stays in pickedFrom.
    bool pickFile(const QString &path)
    {
        QFileDialog *dialog = nullptr;
        // The dialog is looked for as a child of the window, again and again, since it opens some
        // time after the button is pressed.
        if (!QTest::qWaitFor([&] { return (dialog = window->findChild<QFileDialog *>()) != nullptr; }, kWait))
            return false;
        // Read before selectFile, which can move the dialog to the folder of the path it is given.
        pickedFrom = dialog->directory().absolutePath();
        dialog->selectFile(path);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
        return true;
    }

    QString pickedFrom;
};

// Three routes of the service's filter form, as export writes them.
QByteArray threeRouteDocument()
{
    std::map<std::int64_t, QuelvanePlatformRouteConstraint> routes;
    const Json filters = Json::parse(
        R"([{"protocols":{"protocol":"tcp"},"addresses":{"any":true},"ports":{"any":false,"include":[{"from":443,"to":443}],"exclude":[]}}])");
    // The three routes differ on purpose: the second has a refresh period and a country, the third
    // starts on boot. A field lost or mixed up between import and export would then show.
    for (std::int64_t key = 1; key <= 3; ++key) {
        QuelvanePlatformRouteConstraint route;
        route.id = key;
        route.filterName = "Imported " + std::to_string(key);
        route.dataSource = "local_traffic_capture";
        route.refreshPeriod = key == 2 ? "1h" : "Off";
        route.startOnBoot = key == 3;
        for (const Json &filter : filters)
            route.destinationFilters.push_back(QuelvanePlatformDestinationConstraints::fromJson(filter));
        if (key == 2)
            route.quelvaneRouteConstraint->pr.country = "Canada";
        routes.emplace(key, route);
    }
    // The document comes from the application's own writer, which is what lets the import test
    // compare the export byte for byte.
    return writePlatformConfigDocument(routes);
}
} // namespace

class TestAnonymizationPlatformEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Two tests look for the "Waiting..." label, which has to last long enough for them to see
        // it.
        Config::Timings timings = endToEndTimings();
        timings.waitingStatus = 3s;
        prepareEndToEndRun(timings);
    }
    // The select-all flag is static and would otherwise carry over from one test function to the
    // next.
    void init() { AnonPlatformRouteTable::setSelectAll(false); }

    void routesAreCreatedEditedStartedStoppedAndDeleted()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("alice@quelvane.example")));
        // The key numbers used below rely on this empty start: the first route created gets key 1,
        // the second key 2.
        QVERIFY(s.panel()->emptyNote()->isVisible());

        QVERIFY(s.create(QStringLiteral("Office"), QStringLiteral("tcp;any;!80\nudp;8.8.8.8;53")));
        // create() only waits until some editor exists, so the first one must be gone before the
        // second call, or that call could fill the old one.
        QTRY_VERIFY_WITH_TIMEOUT(!s.editor(), kWait);
        QVERIFY(s.create(QStringLiteral("Lab"), QStringLiteral("tcp;10.0.0.1-10.0.0.9;443")));
        QTRY_VERIFY_WITH_TIMEOUT(!s.editor(), kWait);
        QCOMPARE(holder().routes().size(), std::size_t(2));
        // Each line of the filter text becomes one line in the row, and the exclamation mark of an
        // excluded port is kept.
        QTRY_COMPARE_WITH_TIMEOUT(s.row(1)->destinationFiltersText()->text(),
                                  QStringLiteral("Protocol: tcp; Address: any; Port: !80\n"
                                                 "Protocol: udp; Address: 8.8.8.8; Port: 53"),
                                  kWait);
        QCOMPARE(s.row(2)->nameText()->text(), QStringLiteral("Lab"));

        // Edit: the editor is filled from the stored route before Save can be pressed.
        QTest::mouseClick(s.row(2)->editButton(), Qt::LeftButton);
        // An editor that exists may not be filled yet; the enabled Save button is the sign that
        // the stored values have arrived.
        QTRY_VERIFY_WITH_TIMEOUT(s.editor() && s.editor()->saveButton()->isEnabled(), kWait);
        QCOMPARE(s.editor()->nameInput()->text(), QStringLiteral("Lab"));
        QCOMPARE(s.editor()->destinationFilterInput()->text(), QStringLiteral("tcp;10.0.0.1-10.0.0.9;443"));
        s.editor()->nameInput()->setText(QStringLiteral("Lab 2"));
        QTest::mouseClick(s.editor()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!s.editor(), kWait);
        // The edited route keeps its key, so the change must be found under 2 and not as a new
        // route.
        QCOMPARE(holder().routes().at(2).filterName, std::optional<std::string>("Lab 2"));

        // One route: waiting, then its status.
        QVERIFY(ctl({QStringLiteral("latency"), QStringLiteral("300"),
                     QStringLiteral("do_set_user_route_from_config")}));
        // The latency set above holds back the start call, which leaves time to see the waiting
        // state and its disabled buttons.
        QTest::mouseClick(s.row(1)->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.connectLabel(1), QStringLiteral("Waiting..."), kWait);
        QVERIFY(!s.row(1)->connectButton()->isEnabled());
        QVERIFY(!s.row(1)->editButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(s.status(1), QStringLiteral("Connected"), kWait);
        // Status and button label are waited for separately: the next click is meant to
        // disconnect, so the button must have left its waiting state first.
        QTRY_COMPARE_WITH_TIMEOUT(s.connectLabel(1), QStringLiteral("Disconnect"), kWait);
        QTest::mouseClick(s.row(1)->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.status(1), QStringLiteral("Disconnected"), kWait);

        // Both routes (the bulk button's own cases are in tests/route_tables).
        for (std::int64_t key : {1, 2}) {
            // Each route is connected before the next is clicked, so both are known to run when
            // the selection is tested.
            QTest::mouseClick(s.row(key)->connectButton(), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(s.status(key), QStringLiteral("Connected"), kWait);
        }

        // The selection of one running route.
        QTest::mouseClick(s.row(2)->checkbox(), Qt::LeftButton);
        // The label follows the selected routes: route 2 is running, so the button offers to
        // disconnect.
        QTRY_COMPARE_WITH_TIMEOUT(s.panel()->multiRouteButton()->label(),
                                  QStringLiteral("Disconnect Selected"), kWait);
        QTest::mouseClick(s.panel()->multiRouteButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.status(2), QStringLiteral("Disconnected"), kWait);
        // Route 1 was not selected and must still run, which shows that the button acted on the
        // selection alone.
        QCOMPARE(s.status(1), QStringLiteral("Connected"));

        // Delete the idle one after confirming.
        QTest::mouseClick(s.row(2)->deleteButton(), Qt::LeftButton);
        QVModal *confirmation = nullptr;
        // The confirmation is built after the click, so it is polled for by its object name, and
        // its delete button is then looked up inside it.
        QTRY_VERIFY_WITH_TIMEOUT((confirmation = s.window->findChild<QVModal *>(
                                      QStringLiteral("anonymisationPlatform.deleteConfirmation"))) != nullptr,
                                 kWait);
        QTest::mouseClick(confirmation->findChild<QVButton *>(
                              QStringLiteral("anonymisationPlatform.deleteConfirmation.delete")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(holder().routes().size(), std::size_t(1), kWait);
        // The provider loses the route first and the table follows, so the row is waited for on
        // its own.
        QTRY_VERIFY_WITH_TIMEOUT(!s.row(2), kWait);

        // Stops the last running route, so that the test ends with none connected.
        QTest::mouseClick(s.row(1)->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.status(1), QStringLiteral("Disconnected"), kWait);
    }

    void aDocumentImportsAndExportsUnchanged()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("alice@quelvane.example")));
        // Removed with everything in it when the test function ends.
        QTemporaryDir files;
        const QString in = files.filePath(QStringLiteral("routes.json"));
        const QString out = files.filePath(QStringLiteral("exported.json"));
        const QByteArray document = threeRouteDocument();
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(document) == document.size());
        // Closing writes out what QFile still buffers; without it the application could read an
        // incomplete document.
        file.close();

        QTest::mouseClick(s.panel()->importButton(), Qt::LeftButton);
        QVERIFY(s.pickFile(in));
        // Both dialogs open in the download folder, else the home folder, never the working directory.
        const QString startFolder = QDir(saveStartFolder()).absolutePath();
        QCOMPARE(s.pickedFrom, startFolder);
        // The import runs after the dialog has closed, so first the provider and then the last row
        // are waited for.
        QTRY_COMPARE_WITH_TIMEOUT(holder().routes().size(), std::size_t(3), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(s.row(3)->nameText()->text(), QStringLiteral("Imported 3"), kWait);

        QTest::mouseClick(s.panel()->exportButton(), Qt::LeftButton);
        QVERIFY(s.pickFile(out));
        QCOMPARE(s.pickedFrom, startFolder);
        // The message names the folder chosen in the dialog, here no download folder.
        QTRY_COMPARE_WITH_TIMEOUT(
            s.alert(),
            QStringLiteral("Saved config successfully in ") + QDir::toNativeSeparators(files.path()), kWait);
        // Read only after the success message, when the export has been written.
        QFile exported(out);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QByteArray written = exported.readAll();
        // Compared as JSON first, so that a difference in content is reported as such. The byte
        // comparison after it also covers key order and formatting.
        QCOMPARE(Json::parse(written.toStdString()), Json::parse(document.toStdString()));
        QCOMPARE(written, document);
    }

    void aRefusedFilterKeepsTheEditorOpenWithTheServicesWords()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("alice@quelvane.example")));
        // The first line is valid and the second names a protocol the service does not accept, so
        // the error has to point at the right line.
        QVERIFY(s.create(QStringLiteral("Mail"), QStringLiteral("tcp;any;25\nftp;any;21")));
        QTRY_VERIFY_WITH_TIMEOUT(!s.editor()->errorText()->text().isEmpty(), kWait);
        const QString shown = s.editor()->errorText()->text();
        QVERIFY2(shown.startsWith(QStringLiteral("Failed to parse fields for destination filter.")),
                 qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Line 2")), qPrintable(shown));
        // One refused line rejects the whole route: nothing is stored, not even with the valid
        // first line.
        QVERIFY(holder().routes().empty());
        // Corrected, the same editor saves and closes.
        s.editor()->destinationFilterInput()->setText(QStringLiteral("tcp;any;25"));
        QTest::mouseClick(s.editor()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!s.editor(), kWait);
        // The earlier refusal left nothing behind, so the corrected save brings the count to one.
        QCOMPARE(holder().routes().size(), std::size_t(1));
    }

    void twoHopsOnOneNodeAreRefused()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("alice@quelvane.example")));
        QTest::mouseClick(s.panel()->createButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(s.editor(), kWait);
        const auto &pool = InvisibleAccessProvider::instance().getNodePool(NodeRole::pu1);
        // front() below is undefined on an empty pool, so the test stops here if no nodes were
        // loaded.
        QVERIFY(!pool.empty());
        QuelvaneNodeConstraint pin;
        pin.ip = pool.front().address;
        // The same address is pinned for two hops, set straight on the provider while the editor
        // is open, so that saving takes it into the new route.
        holder().setTempNodeConstraint(NodeRole::pu1, pin);
        holder().setTempNodeConstraint(NodeRole::pu2, pin);
        s.editor()->nameInput()->setText(QStringLiteral("Twice"));
        s.editor()->destinationFilterInput()->setText(QStringLiteral("tcp;any;443"));
        QTest::mouseClick(s.editor()->saveButton(), Qt::LeftButton);
        // Saving accepts the duplicate and the editor closes as usual; the refusal comes only when
        // the route is connected.
        QTRY_VERIFY_WITH_TIMEOUT(!s.editor(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(s.row(1), kWait);
        QTest::mouseClick(s.row(1)->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.alert(), QStringLiteral("Error: You have duplicated nodes"), kWait);
        // Checked without waiting: when the alert appears, the button still shows the waiting
        // state.
        QCOMPARE(s.connectLabel(1), QStringLiteral("Waiting..."));
        // No route may have been started by the refused attempt.
        QVERIFY(GlobalProvider::instance().routeTable().empty());
        // The button returns to "Connect" without another click, so the user can try again.
        QTRY_COMPARE_WITH_TIMEOUT(s.connectLabel(1), QStringLiteral("Connect"), kWait);
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
QUELVANE_TEST_MAIN(TestAnonymizationPlatformEndToEnd)
#include "tst_anonymization_platform_end_to_end.moc"
