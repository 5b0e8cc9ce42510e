#include "kit_test_support.h"
#include "quelvane_app/components/hover_container.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_app/utils/render_error_message.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {
// A window with one screen inside, as the main window holds its pages.
struct Window {
    QWidget window;
    QWidget *screen = new QWidget(&window);

    Window()
    {
        (new QVBoxLayout(&window))->addWidget(screen);
        window.resize(600, 720);
        window.show();
    }

    QList<AlertBar *> alerts() const { return window.findChildren<AlertBar *>(); }
};

QColor entryColour(QVModal *dialog, int index)
{
    auto *entry = dialog->findChild<HoverContainer *>(QStringLiteral("selectDialog.entry.%1").arg(index));
    return entry->findChild<QLabel *>()->palette().color(QPalette::WindowText);
}
} // namespace

class TestAlertsAndSelectDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initKitForTests(); }

    void init()
    {
        Config::Timings timings;
        timings.alertDuration = 10s;
        Config::overrideTimingsForTests(timings);
    }

    void aNewAlertReplacesTheOneOnScreen()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        showAlert(w.screen, QStringLiteral("First"));
        AlertBar *second = showAlert(w.screen, QStringLiteral("Second"));
        QCOMPARE(w.alerts().size(), 1);
        QCOMPARE(w.alerts().first(), second);
        QCOMPARE(second->text(), QStringLiteral("Second"));
        QVERIFY(second->isVisible());
        // At the bottom of the window, not of the screen widget.
        QVERIFY(second->geometry().bottom() > w.window.height() - 40);
    }

    void okHidesTheAlert()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        AlertBar *alert = showAlertCannotChangeData(w.screen);
        QCOMPARE(alert->text(), QStringLiteral("Please firstly disconnect"));
        QCOMPARE(alert->okButton()->label(), QStringLiteral("OK"));
        QTest::mouseClick(alert->okButton(), Qt::LeftButton);
        QVERIFY(w.alerts().isEmpty());
    }

    void alertGoesByItself()
    {
        Config::Timings timings;
        timings.alertDuration = 50ms;
        Config::overrideTimingsForTests(timings);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        showAlert(w.screen, QStringLiteral("Status: Connected"));
        QCOMPARE(w.alerts().size(), 1);
        QTRY_VERIFY(w.alerts().isEmpty());
    }

    void alertFollowsTheWindowSize()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        AlertBar *alert = showAlert(w.screen, QStringLiteral("Resized"));
        w.window.resize(1200, 720);
        QTRY_VERIFY(qAbs(alert->geometry().center().x() - w.window.width() / 2) <= 1);
        QVERIFY(alert->geometry().bottom() > w.window.height() - 40);
    }

    void selectDialogMarksTheSelectedEntry_data()
    {
        QTest::addColumn<int>("selectedIndex");
        QTest::newRow("none") << -1;
        QTest::newRow("first") << 0;
        QTest::newRow("last") << 2;
    }

    void selectDialogMarksTheSelectedEntry()
    {
        QFETCH(int, selectedIndex);
        Window w;
        QVModal *dialog = showSelectDialog(
            w.screen, [](int) {},
            {QStringLiteral("Automatic"), QStringLiteral("Chile"), QStringLiteral("Spain")},
            QStringLiteral("Select target country"), selectedIndex);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->title(), QStringLiteral("Select target country"));
        for (int i = 0; i < 3; ++i) {
            const QColor expected = i == selectedIndex ? QVPalette::linkBlue : QVPalette::darkBlue;
            QCOMPARE(entryColour(dialog, i), expected);
        }
        dialog->close();
    }

    void tappingAnEntryChoosesItAndCloses()
    {
        Window w;
        QList<int> chosen;
        QPointer<QVModal> dialog = showSelectDialog(
            w.screen, [&chosen](int index) { chosen << index; },
            {QStringLiteral("Off"), QStringLiteral("Auto"), QStringLiteral("10s")}, QStringLiteral("Refresh"),
            1);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(dialog->isModal() || dialog->windowModality() != Qt::NonModal);
        auto *entry = dialog->findChild<HoverContainer *>(QStringLiteral("selectDialog.entry.2"));
        QTest::mouseClick(entry, Qt::LeftButton);
        QCOMPARE(chosen, QList<int>({2}));
        QTRY_VERIFY(dialog.isNull());
    }

    void genericDialogDrawsEachEntry()
    {
        Window w;
        struct Node {
            QString ip;
            QString country;
        };
        const QList<Node> nodes = {{QStringLiteral("10.0.0.1"), QStringLiteral("Chile")},
                                   {QStringLiteral("10.0.0.2"), QStringLiteral("Peru")}};
        int chosen = -1;
        QVModal *dialog = showSelectDialogGeneric<Node>(
            w.screen, [&chosen](int index) { chosen = index; }, nodes,
            [](const Node &node, bool selected) {
                return selectDialogTextEntry(node.ip + QStringLiteral(" · ") + node.country, selected);
            },
            QStringLiteral("Select node"), 1);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *entry = dialog->findChild<HoverContainer *>(QStringLiteral("selectDialog.entry.1"));
        QCOMPARE(entry->findChild<QLabel *>()->text(), QStringLiteral("10.0.0.2 · Peru"));
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(chosen, 1);
    }

    void errorMessageIsCentredRedText()
    {
        std::unique_ptr<QWidget> message(
            renderErrorMessage(QStringLiteral("Application encountered an unknown error.")));
        auto *text = message->findChild<QVErrorText *>();
        QCOMPARE(text->text(), QStringLiteral("Application encountered an unknown error."));
        QCOMPARE(message->layout()->contentsMargins(), QMargins(16, 16, 16, 16));
        message->resize(400, 100);
        const QImage image = renderWidget(message.get());
        int red = 0;
        int minX = image.width();
        int maxX = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).alpha() > 200 &&
                    colourNear(image.pixelColor(x, y), QVPalette::errorRed, 12)) {
                    ++red;
                    minX = qMin(minX, x);
                    maxX = qMax(maxX, x);
                }
            }
        }
        QVERIFY(red > 50);
        QVERIFY(qAbs((minX + maxX) / 2 - image.width() / 2) <= 3);
    }

    void emptyErrorTextTakesNoRoom()
    {
        QWidget holder;
        auto *layout = new QVBoxLayout(&holder);
        auto *error = new QVErrorText;
        layout->addWidget(error);
        holder.show();
        QVERIFY(!error->isVisible());
        error->setText(QStringLiteral("Incorrect email or password."));
        QVERIFY(error->isVisible());
        error->setText(QString());
        QVERIFY(!error->isVisible());
    }
};

QTEST_MAIN(TestAlertsAndSelectDialog)
#include "tst_alerts_and_select_dialog.moc"
