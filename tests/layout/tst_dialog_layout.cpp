// Dialogs on a 1280x720 and a 1600x1000 screen, in English and German: each shows its essential
// controls (its buttons, the message it has to give) without scrolling, and grows when a
// message appears instead of hiding it below a scroll bar.
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_table_style.h"
#include "quelvane_app/components/qv_table_view.h"
#include "quelvane_app/main_app/client_start.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_advanced.h"
#include "quelvane_app/screens/anonymization_platform/platform_dialogs.h"
#include "quelvane_app/screens/audit_logs/action_chip.h"
#include "quelvane_app/screens/audit_logs/action_log_model.h"
#include "quelvane_app/screens/audit_logs/action_logs_screen.h"
#include "quelvane_app/screens/audit_logs/custom_date_range_dialog.h"
#include "quelvane_i18n/catalogue.h"
#include "tests/layout/two_screens.h"
#include "tests/shell/client_metatypes.h"
#include "tests/support/test_main.h"
#include "tests/support/visible_area.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QtMath>
#include <functional>

using i18n::AppLocale;

// Opens one dialog per data row over an owner window on the row's screen and in its language, then
// fails if hiddenPartOf reports anything for one of the dialog's essential controls. A separate
// test compares the action column of the audit table with the width each chip needs. The language
// lives in the Catalogue singleton, so it is shared by all rows: each row sets it and cleanup puts
// English back. The screens exist only when the tests start through runDialogLayout, because
// runOnLayoutScreens configures them before it creates the application.
class TestDialogLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareLook(); }
    // Runs after each row, also one that a failed QVERIFY left early, so a German row never hands
    // its language to the next.
    void cleanup() { i18n::Catalogue::instance().setLocale(AppLocale::en); }

    void essentialControlsAreOnScreen_data();
    void essentialControlsAreOnScreen();
    void actionChipsFitTheirColumn_data();
    void actionChipsFitTheirColumn();
};

void TestDialogLayout::actionChipsFitTheirColumn_data()
{
    QTest::addColumn<AppLocale>("locale");
    for (AppLocale locale : i18n::supportedLocales)
        QTest::addRow("%s", qPrintable(i18n::languageCode(locale))) << locale;
}

// The action column of the audit table holds the widest chip of the language shown ("Fehlgeschlagen"
// is wider than any English label), also after the language changed.
void TestDialogLayout::actionChipsFitTheirColumn()
{
    QFETCH(AppLocale, locale);
    ActionLogsScreen page;
    // Set after the page was built, so the German row checks that an existing column follows a
    // change of language. The events are processed before the width is read, so that posted
    // updates are taken in.
    i18n::Catalogue::instance().setLocale(locale);
    QCoreApplication::processEvents();
    const int column = page.table()->columnWidth(ActionLogModel::action);
    for (LogAction action : {LogAction::routeCreated, LogAction::routeDeleted, LogAction::routeEdited,
                             LogAction::routeStarted, LogAction::routeConnected, LogAction::routeStopped,
                             LogAction::routeFailed, LogAction::routeReconnecting, LogAction::routeRefreshing}) {
        // The padding counts once on each side and is rounded up before doubling: 7.5 would count
        // as 16, not 15.
        const int chip = action_chip::sizeOf(action).width() + 2 * qCeil(qv_table_style::kCellPadding);
        QVERIFY2(chip <= column, qPrintable(QStringLiteral("%1: %2 > %3").arg(int(action)).arg(chip).arg(column)));
    }
}

void TestDialogLayout::essentialControlsAreOnScreen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<AppLocale>("locale");
    // Four dialogs on two screens in two languages give 16 rows. The test picks its branch by
    // these exact strings, and its last branch takes whatever is left, so a new name without a
    // branch of its own would open the date and time picker.
    for (const char *dialog : {"delete confirmation", "platform editor with a refused filter", "date range",
                               "date and time picker"}) {
        for (const QSize &screen : kLayoutScreens) {
            for (AppLocale locale : {AppLocale::en, AppLocale::de}) {
                QTest::addRow("%s, %dx%d, %s", dialog, screen.width(), screen.height(),
                              qPrintable(i18n::languageCode(locale)))
                    << QString::fromLatin1(dialog) << screen << locale;
            }
        }
    }
}

void TestDialogLayout::essentialControlsAreOnScreen()
{
    QFETCH(QString, dialog);
    QFETCH(QSize, screen);
    QFETCH(AppLocale, locale);
    QScreen *target = screenOfSize(screen);
    QVERIFY2(target, "the test's screens are missing");
    // Set before a dialog is built, so each one is laid out in the row's language from the start.
    i18n::Catalogue::instance().setLocale(locale);

    // The client's window as it opens by default, on that screen.
    QWidget owner;
    owner.setScreen(target);
    // The screens lie side by side, so the offset starts at the target's own corner: on the second
    // screen the window opens at (1320, 40). The height is 640 on the 720 high screen, which
    // leaves 40 free above and below, and 740 on the 1000 high one.
    owner.setGeometry(QRect(target->geometry().topLeft() + QPoint(40, 40), QSize(600, qMin(740, screen.height() - 80))));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    // Becomes null by itself when the dialog is deleted, so the delete at the end cannot hit a
    // dialog that is already gone.
    QPointer<QVModal> modal;
    QList<QWidget *> essentials;
    if (dialog == QLatin1String("delete confirmation")) {
        modal = showDeleteRouteConfirmation(&owner, {});
        essentials = {modal->findChild<QWidget *>(QStringLiteral("anonymisationPlatform.deleteConfirmation.delete")),
                      modal->findChild<QWidget *>(QStringLiteral("anonymisationPlatform.deleteConfirmation.cancel"))};
    } else if (dialog == QLatin1String("platform editor with a refused filter")) {
        auto *editor = new AnonPlatformAdvanced(std::nullopt, &owner);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->open();
        // The editor has to be on screen before the message is set; otherwise it could take its
        // first size with the message in it, and growing afterwards would go untested.
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        // The service's explanation of a refused filter, which appears after Create.
        editor->errorText()->setText(
            QStringLiteral("Failed to parse fields for destination filter. Destination filter should be "
                           "protocol;address;port, one per line.\nLine 2: unknown protocol \"ftp\""));
        modal = editor;
        essentials = {editor->errorText(), editor->saveButton(), editor->cancelButton()};
    } else if (dialog == QLatin1String("date range")) {
        auto *range = new CustomDateRangeDialog(std::nullopt, std::nullopt, &owner);
        range->open();
        modal = range;
        essentials = {range->applyButton(), range->cancelButton()};
    } else {
        // The clock is read once, so the two arguments that take this value are equal and cannot
        // differ by the time between two calls.
        const QDateTime now = QDateTime::currentDateTime();
        auto *range = new CustomDateRangeDialog(std::nullopt, std::nullopt, &owner);
        range->setAttribute(Qt::WA_DeleteOnClose);
        range->open();
        // The picker opens on top of a range dialog that is already shown and is its parent. Only
        // the picker is checked and closed below.
        QVERIFY(QTest::qWaitForWindowExposed(range));
        auto *picker = new DateTimePickerDialog(QStringLiteral("Start"), now, now.addYears(-1), now, range);
        picker->open();
        modal = picker;
        essentials = {picker->findChild<QWidget *>(QStringLiteral("dateTimePicker.calendar")),
                      picker->findChild<QWidget *>(QStringLiteral("dateTimePicker.time")),
                      picker->findChild<QWidget *>(QStringLiteral("dateTimePicker.ok")),
                      picker->findChild<QWidget *>(QStringLiteral("dateTimePicker.cancel"))};
    }
    QVERIFY(modal);
    QVERIFY(QTest::qWaitForWindowExposed(modal));
    // A message that appeared is taken in once the event loop turned.
    QTest::qWait(20);
    // On the wrong screen the check below would measure against the wrong room: a dialog meant for
    // 1280x720 would pass too easily on 1600x1000.
    QCOMPARE(modal->screen(), target);
    for (QWidget *control : essentials) {
        // The text is empty when nothing is hidden, and otherwise serves as the failure message.
        const QString hidden = hiddenPartOf(control);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
    }
    modal->close();
    // With WA_DeleteOnClose, close() only schedules the deletion. Deleting here ends the dialog
    // before its owner goes out of scope, also for dialogs without that attribute.
    delete modal.data();
}

namespace {
// The test object is built before the application exists, so its constructor must not create
// widgets; they belong in the slots.
int runDialogLayout(int argc, char **argv)
{
    TestDialogLayout test;
    return runOnLayoutScreens(test, argc, argv);
}
} // namespace

QUELVANE_TEST_RUN(runDialogLayout)

#include "tst_dialog_layout.moc"
