/*
 * Checks QVButton through real input events, rendered pixels and layout geometry. The table-driven
 * tests build a fresh button for each row, bring it into the wanted state through applyState and
 * compare clicks or colours with the row. The remaining tests look at the link underline, the
 * loading icon and the width modes. Kit setup runs once, before the first test.
 */
#include "kit_test_support.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/spin_animation.h"
#include "tests/shell/client_metatypes.h"
#include "tests/support/test_main.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

namespace {
// Loading is a state of its own here: the widget stays enabled in Qt's sense, so key and mouse
// events still reach it.
enum class State { enabled, disabled, loading };

// Sets both properties each time, so the result does not depend on what the button was before, and
// disabled and loading are never combined.
void applyState(QVButton &button, State state)
{
    button.setEnabled(state != State::disabled);
    button.setLoading(state == State::loading);
}

// Counts pixels that are nearly opaque and within the tolerance of the colour. The alpha limit
// drops faint antialiased edges, whose colour says little about the text itself.
int countPixelsNear(const QImage &image, const QColor &colour, int tolerance = 10)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 200 && colourNear(pixel, colour, tolerance)) {
                ++count;
            }
        }
    }
    return count;
}
} // namespace

// Lets State be stored in a QVariant, which the test table columns and QFETCH rely on. The macro
// has to stand outside the namespace.
Q_DECLARE_METATYPE(State)

class TestQVButton : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initKitForTests(); }

    // Qt Test pairs this with the test of the same name without the _data suffix and runs that
    // test once per row: four types in three states give twelve runs.
    void pressesRunTheActionOnlyWhenActive_data()
    {
        QTest::addColumn<QVButtonType>("type");
        QTest::addColumn<State>("state");
        QTest::addColumn<int>("expectedClicks");
        const QList<std::pair<const char *, QVButtonType>> types = {{"primary", QVButtonType::primary},
                                                                    {"secondary", QVButtonType::secondary},
                                                                    {"select", QVButtonType::select},
                                                                    {"link", QVButtonType::link}};
        for (const auto &[name, type] : types) {
            // Three clicks are one from the mouse, one from Space and one from Return, so a type
            // that ignores either key fails here.
            QTest::addRow("%s enabled", name) << type << State::enabled << 3;
            QTest::addRow("%s disabled", name) << type << State::disabled << 0;
            QTest::addRow("%s loading", name) << type << State::loading << 0;
        }
    }

    void pressesRunTheActionOnlyWhenActive()
    {
        QFETCH(QVButtonType, type);
        QFETCH(State, state);
        QFETCH(int, expectedClicks);
        QVButton button(QStringLiteral("Connect"), type);
        applyState(button, state);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // The spy must exist before the first press, because it records only signals emitted after
        // it is connected.
        QSignalSpy clicks(&button, &QVButton::clicked);

        QTest::mouseClick(&button, Qt::LeftButton);
        if (state != State::disabled) { // a disabled widget never receives keys at all
            button.setFocus();
            QTest::keyClick(&button, Qt::Key_Space);
            QTest::keyClick(&button, Qt::Key_Return);
        }
        // A loading button has received all three presses by now, so its expected 0 shows that
        // mouse and keys are both held back. A disabled one has been sent just the mouse click.
        QCOMPARE(clicks.count(), expectedClicks);
    }

    // Samples the fill just inside the left end and near the right end of the button.
    void fillFollowsTypeAndState_data()
    {
        QTest::addColumn<QVButtonType>("type");
        QTest::addColumn<State>("state");
        QTest::addColumn<QColor>("leftFill");
        QTest::addColumn<QColor>("rightFill");
        // The one row whose two ends differ. A flat fill in either colour would fail one of the
        // two samples.
        QTest::newRow("primary gradient") << QVButtonType::primary << State::enabled
                                          << QColor(QVPalette::accent) << QColor(QVPalette::secondAccent);
        QTest::newRow("primary disabled is flat grey")
            << QVButtonType::primary << State::disabled << QColor(QVPalette::disabledGrey)
            << QColor(QVPalette::disabledGrey);
        QTest::newRow("primary loading is flat grey")
            << QVButtonType::primary << State::loading << QColor(QVPalette::disabledGrey)
            << QColor(QVPalette::disabledGrey);
        QTest::newRow("secondary disabled is flat grey")
            << QVButtonType::secondary << State::disabled << QColor(QVPalette::disabledGrey)
            << QColor(QVPalette::disabledGrey);
    }

    void fillFollowsTypeAndState()
    {
        QFETCH(QVButtonType, type);
        QFETCH(State, state);
        QFETCH(QColor, leftFill);
        QFETCH(QColor, rightFill);
        QVButton button(QStringLiteral("Go"), type);
        button.setButtonWidth(300);
        button.setButtonHeight(44);
        applyState(button, state);
        const QImage image = renderWidget(&button);
        const int y = 6; // above the label, inside the rounded ends
        // The samples sit 24 pixels in from each end, at x 24 and 276 in an image 300 wide. A
        // gradient has already moved a little from its end colour there, which the tolerance of 14
        // allows for.
        QVERIFY2(colourNear(image.pixelColor(24, y), leftFill, 14),
                 qPrintable(image.pixelColor(24, y).name()));
        QVERIFY2(colourNear(image.pixelColor(image.width() - 24, y), rightFill, 14),
                 qPrintable(image.pixelColor(image.width() - 24, y).name()));
    }

    void textColourFollowsTypeAndState_data()
    {
        QTest::addColumn<QVButtonType>("type");
        QTest::addColumn<State>("state");
        QTest::addColumn<QColor>("textColour");
        QTest::newRow("link") << QVButtonType::link << State::enabled << QColor(QVPalette::linkBlue);
        QTest::newRow("link disabled")
            << QVButtonType::link << State::disabled << QColor(QVPalette::disabledGrey);
        QTest::newRow("select") << QVButtonType::select << State::enabled << QColor(QVPalette::darkBlue);
        QTest::newRow("secondary") << QVButtonType::secondary << State::enabled
                                   << QColor(QVPalette::darkBlue);
        QTest::newRow("secondary disabled")
            << QVButtonType::secondary << State::disabled << QColor(Qt::white);
    }

    void textColourFollowsTypeAndState()
    {
        QFETCH(QVButtonType, type);
        QFETCH(State, state);
        QFETCH(QColor, textColour);
        QVButton button(QStringLiteral("Select target country"), type);
        applyState(button, state);
        const QImage image = renderWidget(&button);
        // A low threshold is enough, since it only has to show that the label is drawn in this
        // colour. Antialiasing blends many glyph pixels away from the exact value, and these are
        // not counted.
        QVERIFY(countPixelsNear(image, textColour, 8) > 20);
        if (state == State::disabled && type == QVButtonType::link) {
            // The wider tolerance makes this check stricter: shades merely close to the link blue
            // count as well, and not one may remain.
            QCOMPARE(countPixelsNear(image, QVPalette::linkBlue, 30), 0);
        }
    }

    void disabledLinkStaysUnderlined()
    {
        QVButton button(QStringLiteral("Customize nodes"), QVButtonType::link);
        button.setEnabled(false);
        const QImage image = renderWidget(&button);
        // An underline is a grey row running across most of the label.
        int longestRun = 0;
        // Only the lower half is scanned, as the underline lies beneath the letters.
        for (int y = image.height() / 2; y < image.height(); ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                // The run grows while neighbouring pixels match and falls back to 0 at the first
                // one that does not, so only an unbroken line gets long. The longest run over all
                // scanned rows is kept.
                run = colourNear(image.pixelColor(x, y), QVPalette::disabledGrey, 40) &&
                              image.pixelColor(x, y).alpha() > 100
                          ? run + 1
                          : 0;
                longestRun = qMax(longestRun, run);
            }
        }
        // In an image 150 wide the run must exceed 120 pixels, far more than a single letter
        // stroke can supply.
        QVERIFY2(longestRun > image.width() * 0.8, qPrintable(QString::number(longestRun)));
    }

    void loadingShowsTurningIconBeforeTheLabel()
    {
        QVButton button(QStringLiteral("Login"), QVButtonType::primary);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // Taken while idle, as the baseline for the growth measured once loading starts.
        const int plainWidth = button.sizeHint().width();
        auto *spin = button.findChild<SpinAnimation *>();
        QVERIFY(spin);
        QVERIFY(!spin->isRunning());

        button.setLoading(true);
        QVERIFY(spin->isRunning());
        // Icon of 1.2 times the text size (18) and a gap of 5.
        const int grown = button.sizeHint().width() - plainWidth;
        // 1.2 times 18 is 21.6, and with the gap that makes 26.6, so either whole number passes,
        // depending on how the size is rounded.
        QVERIFY2(grown == 26 || grown == 27, qPrintable(QString::number(grown)));
        button.setLoading(false);
        QVERIFY(!spin->isRunning());
    }

    void widthModes()
    {
        QWidget row;
        // Adding the buttons to this layout makes them children of the row, which deletes them
        // when it goes out of scope.
        auto *layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *fixed = new QVButton(QStringLiteral("Fixed"));
        fixed->setButtonWidth(120);
        // No width is set on this one, so it should settle at its size hint.
        auto *content = new QVButton(QStringLiteral("Content"), QVButtonType::secondary);
        auto *full = new QVButton(QStringLiteral("Full"));
        full->setButtonWidth(QVButton::fullWidth);
        layout->addWidget(fixed);
        layout->addWidget(content);
        layout->addWidget(full);
        row.resize(600, 60);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QCOMPARE(fixed->width(), 120);
        QCOMPARE(content->width(), content->sizeHint().width());
        // With zero margins the full-width button gets all that the others leave, less the two
        // gaps between three widgets. If the content button were 100 wide and the spacing 6, that
        // would be 600 - 120 - 100 - 12 = 368.
        QCOMPARE(full->width(), 600 - 120 - content->width() - 2 * layout->spacing());
        // No height was set and the row is 60 high, so this also shows that the button keeps its
        // default height instead of stretching.
        QCOMPARE(full->height(), 44);
    }
};

QUELVANE_TEST_MAIN(TestQVButton)
#include "tst_qv_button.moc"
