/*
 * Drives a real checkbox widget with simulated clicks and key presses and compares its state with
 * the changed signal it sends. A toggle by the user must announce itself once, with the state
 * already updated, while a value set from code must stay silent. Each test builds its own box, so
 * nothing carries over, and waits for the window to be exposed before it sends input.
 */
#include "kit_test_support.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "tests/support/test_main.h"

#include <QSignalSpy>
#include <QTest>

class TestQVCheckbox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initKitForTests(); }

    void userChangeSetsTheStateBeforeTellingTheScreen()
    {
        QVCheckbox box(false, QStringLiteral("Kill switch mode"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QList<std::pair<bool, bool>> seen; // (argument, state when told)
        // Sender and receiver live in one thread, so this runs inside the emission and isChecked()
        // shows the state at the moment of the notice.
        connect(&box, &QVCheckbox::changed, &box, [&](bool checked) {
            seen.append({checked, box.isChecked()});
        });

        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 3, box.height() / 2)); // on the text
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Space);
        QCOMPARE(seen, (QList<std::pair<bool, bool>>{{true, true}, {false, false}, {true, true}}));
    }

    void disabledIgnoresInput()
    {
        QVCheckbox box(true);
        box.setEnabled(false);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy changes(&box, &QVCheckbox::changed);
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::keyClick(&box, Qt::Key_Space);
        QVERIFY(box.isChecked());
        QCOMPARE(changes.count(), 0);
    }

    // Screens rebuild the box with the value they hold on every render.
    void rebuildTakesOnlyANewInitialValue_data()
    {
        QTest::addColumn<bool>("initial");
        QTest::addColumn<bool>("userTaps");
        QTest::addColumn<bool>("rebuiltWith");
        QTest::addColumn<bool>("expected");
        // The box starts false and the tap makes it true. Rebuilding with false repeats the
        // initial value, so it is not new and the tick stays, although it differs from the current
        // state.
        QTest::newRow("same value keeps the user's tick") << false << true << false << true;
        QTest::newRow("new value replaces the user's tick") << false << true << true << true;
        QTest::newRow("new value replaces the state") << true << false << false << false;
        QTest::newRow("new value after a tap back") << true << true << false << false;
    }

    void rebuildTakesOnlyANewInitialValue()
    {
        QFETCH(bool, initial);
        QFETCH(bool, userTaps);
        QFETCH(bool, rebuiltWith);
        QFETCH(bool, expected);
        QVCheckbox box(initial);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy changes(&box, &QVCheckbox::changed);
        if (userTaps) {
            QTest::mouseClick(&box, Qt::LeftButton);
        }
        box.setInitialValue(rebuiltWith);
        QCOMPARE(box.isChecked(), expected);
        // The tap may be counted, the rebuild may not: a signal from setInitialValue would look
        // like a second user action.
        QCOMPARE(changes.count(), userTaps ? 1 : 0);
    }

    void refusedChangeCanBePutBackSilently()
    {
        QVCheckbox box(false);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Connected before the spy, this puts the value back during the emission. If setChecked
        // announced itself, the spy would count two signals instead of one.
        connect(&box, &QVCheckbox::changed, &box, [&box](bool) { box.setChecked(false); });
        QSignalSpy changes(&box, &QVCheckbox::changed);
        QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(changes.count(), 1);
        QVERIFY(!box.isChecked());
    }
};

QUELVANE_TEST_MAIN(TestQVCheckbox)
#include "tst_qv_checkbox.moc"
