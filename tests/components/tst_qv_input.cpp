/*
 * Types and clicks into the text field component and checks what reaches its text, its signals and
 * the editor widget inside it. The field type decides the behaviour: a password is hidden and has
 * a toggle, single-line types submit on Return, and the route list takes a new line instead.
 * Table-driven slots run one check over several types. Tests that type show the field and focus it
 * first, because key events need a ready editor.
 */
#include "kit_test_support.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_input.h"
#include "tests/support/test_main.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

// Lets the enum be stored in a QVariant, as the test columns and QFETCH do. The macro has to stand
// at global scope and ahead of its first use.
Q_DECLARE_METATYPE(QVInputType)

class TestQVInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initKitForTests(); }

    void passwordToggleKeepsTextAndCursor()
    {
        QVInput input(QVInputType::password, QStringLiteral("Password"));
        input.show();
        QVERIFY(QTest::qWaitForWindowExposed(&input));
        QLineEdit *edit = input.lineEdit();
        QVERIFY(input.isObscured());
        QCOMPARE(edit->echoMode(), QLineEdit::Password);

        input.focusInput();
        QTest::keyClicks(edit, QStringLiteral("s3cret-pass"));
        // Position 4 lies inside the 11 characters, so a toggle that sets the text anew and drops
        // the cursor at either end is noticed.
        edit->setCursorPosition(4);
        QVIconButton *toggle = input.visibilityToggle();
        QVERIFY(toggle);
        // The name tells what a click will do, not the present state: hidden text offers to show
        // it.
        QCOMPARE(toggle->accessibleName(), QStringLiteral("Show password"));

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!input.isObscured());
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QCOMPARE(toggle->accessibleName(), QStringLiteral("Hide password"));
        QCOMPARE(input.text(), QStringLiteral("s3cret-pass"));
        QCOMPARE(edit->cursorPosition(), 4);

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(input.isObscured());
        QCOMPARE(input.text(), QStringLiteral("s3cret-pass"));
        QCOMPARE(edit->cursorPosition(), 4);
        // Checked after two toggles, since changing the echo mode may also change the input hints.
        // The flag asks input methods not to store what is typed.
        QVERIFY(edit->inputMethodHints().testFlag(Qt::ImhSensitiveData));
    }

    void onlyPasswordFieldsHideTheirText_data()
    {
        QTest::addColumn<QVInputType>("type");
        QTest::addColumn<bool>("hasToggle");
        QTest::newRow("text") << QVInputType::text << false;
        QTest::newRow("number") << QVInputType::number << false;
        QTest::newRow("ipAddr") << QVInputType::ipAddr << false;
        QTest::newRow("password") << QVInputType::password << true;
    }

    void onlyPasswordFieldsHideTheirText()
    {
        QFETCH(QVInputType, type);
        QFETCH(bool, hasToggle);
        QVInput input(type, QStringLiteral("Field"));
        QCOMPARE(input.visibilityToggle() != nullptr, hasToggle);
        // One column serves both checks: a field has a toggle exactly when its text starts hidden.
        QCOMPARE(input.lineEdit()->echoMode() == QLineEdit::Password, hasToggle);
    }

    void enterSubmitsSingleLineFields_data()
    {
        QTest::addColumn<QVInputType>("type");
        QTest::addColumn<int>("submits");
        QTest::newRow("text") << QVInputType::text << 1;
        QTest::newRow("password") << QVInputType::password << 1;
        QTest::newRow("number") << QVInputType::number << 1;
        QTest::newRow("ipAddr") << QVInputType::ipAddr << 1;
        // Return belongs to the text here, so the signal count must stay at zero.
        QTest::newRow("multiRoute takes a new line") << QVInputType::multiRoute << 0;
    }

    void enterSubmitsSingleLineFields()
    {
        QFETCH(QVInputType, type);
        QFETCH(int, submits);
        QVInput input(type, QStringLiteral("Field"));
        input.show();
        QVERIFY(QTest::qWaitForWindowExposed(&input));
        QSignalSpy submitted(&input, &QVInput::submitted);
        // The multi-line type has no line edit and returns null, so its text edit takes the keys.
        // The cast gives both branches one pointer type.
        QWidget *editor = input.lineEdit() ? static_cast<QWidget *>(input.lineEdit()) : input.textEdit();
        input.focusInput();
        // Digits are used because every type in the table, number and address included, has to
        // accept them.
        QTest::keyClicks(editor, QStringLiteral("123"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(submitted.count(), submits);
        if (submits) {
            QCOMPARE(submitted.first().first().toString(), QStringLiteral("123"));
        } else {
            QCOMPARE(input.text(), QStringLiteral("123\n"));
        }
    }

    void allowedCharactersFilterTyping()
    {
        QVInput input(QVInputType::ipAddr, QStringLiteral("Address"));
        input.setAllowedCharacters(QStringLiteral("0-9."));
        input.show();
        QVERIFY(QTest::qWaitForWindowExposed(&input));
        input.focusInput();
        // The filter works character by character: the letter a, the blank and x are dropped,
        // which leaves 1, dot, 9, 9, dot, 9. It does not ask whether the result is a complete
        // address.
        QTest::keyClicks(input.lineEdit(), QStringLiteral("1a.9 9.x9"));
        QCOMPARE(input.text(), QStringLiteral("1.99.9"));
    }

    void reportsLeavingTheField()
    {
        QWidget window;
        auto *first = new QVInput(QVInputType::text, QStringLiteral("DNS"), &window);
        auto *second = new QVInput(QVInputType::text, QStringLiteral("Other"), &window);
        // Without a layout both fields would lie at the window's origin, one over the other.
        second->move(0, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Keyboard focus needs an active window and activation may come late, so the test waits
        // until the first field really has focus. Otherwise there would be none to lose.
        window.activateWindow();
        QSignalSpy left(first, &QVInput::focusLost);
        first->focusInput();
        QTRY_VERIFY(first->lineEdit()->hasFocus());
        second->focusInput();
        QTRY_COMPARE(left.count(), 1);
    }

    void setTextReplacesWithoutDuplicateNotices()
    {
        QVInput input(QVInputType::text, QStringLiteral("Email"));
        QSignalSpy changes(&input, &QVInput::textChanged);
        input.setText(QStringLiteral("a@b.example"));
        // The same text again is no change, so two calls make one notice; a screen that writes its
        // value back is not told of it a second time.
        input.setText(QStringLiteral("a@b.example"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(input.text(), QStringLiteral("a@b.example"));
    }
};

QUELVANE_TEST_MAIN(TestQVInput)
#include "tst_qv_input.moc"
