/*
 * Tests the alert bar, the select dialog with its list and search field, the folding of search
 * text and the error texts. The dialog cases open a Window, wait until the dialog is exposed or
 * active, send mouse or key events, then compare state or drawn pixels. An entry is named by its
 * index in the list the caller passed, whatever row a filter moves it to. The pixel helpers use
 * the font registered in initTestCase, and init() resets the alert duration before each case. A
 * slot ending in _data supplies the rows for the case of the same name.
 */
#include "kit_test_support.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_app/utils/render_error_message.h"
#include "quelvane_app/utils/search_text.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_app/utils/select_list_view.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {
// The test window, and the alerts shown over it.
struct Window : TestWindow {
    // Searches the window's whole tree, so it does not matter which widget the alert was requested
    // for. A bar that is merely hidden still counts; an empty list means no bar is left under the
    // window.
    QList<AlertBar *> alerts() const { return window.findChildren<AlertBar *>(); }
};

// Entry `index` of the dialog as drawn on screen, its row scrolled into view.
QImage entryImage(SelectDialog *dialog, int index)
{
    // entryRect gives the viewport's coordinates while grab() wants the dialog's, so the corner is
    // mapped before grabbing.
    const QRect row = dialog->entryRect(index);
    const QPoint at = dialog->view()->viewport()->mapTo(dialog, row.topLeft());
    return dialog->grab(QRect(at, row.size())).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The colour entry `index` is written in: the darkest pixel of its row, named after the kit's
// colour when it is one.
QColor entryColour(SelectDialog *dialog, int index)
{
    // The edges of drawn letters are blended with the background, so only the core of a stroke has
    // the full text colour. Looking for the darkest pixel finds that core. A row without text
    // would give white, or its background.
    const QImage row = entryImage(dialog, index);
    QColor darkest = Qt::white;
    for (int y = 0; y < row.height(); ++y) {
        for (int x = 0; x < row.width(); ++x) {
            const QColor pixel = row.pixelColor(x, y);
            if (pixel.lightness() < darkest.lightness()) {
                darkest = pixel;
            }
        }
    }
    // Blending may shift even the darkest pixel a little, hence the tolerance of 16 on each
    // channel. A match returns the kit's own constant, so callers can compare for equality;
    // without a match the raw pixel is returned and shows up in the failure message.
    for (const QColor &kit : {QVPalette::linkBlue, QVPalette::darkBlue}) {
        if (colourNear(darkest, kit, 16)) {
            return kit;
        }
    }
    return darkest;
}

// Width of the ink within an entry's padding: from the first to the last column holding a dark
// pixel.
int inkWidth(const QImage &entry)
{
    constexpr int kInside = 5; // clear of a focus ring round the entry
    // The start values are crossed over: with no dark pixel last stays below first and the result
    // is 0. Ink from column 12 to column 40 gives 40 - 12 + 1 = 29.
    int first = entry.width();
    int last = -1;
    for (int y = kInside; y < entry.height() - kInside; ++y) {
        for (int x = kInside; x < entry.width() - kInside; ++x) {
            // Lightness runs from 0 to 255, so the pale grey 0xEE of a shaded row, 238, does not
            // count as ink.
            if (entry.pixelColor(x, y).lightness() < 160) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return last < first ? 0 : last - first + 1;
}

// Clicks entry `index` where the view draws it, as the mouse would.
void clickEntry(SelectDialog *dialog, int index)
{
    // Item views receive their mouse events on the viewport, and entryRect is in its coordinates.
    QTest::mouseClick(dialog->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      dialog->entryRect(index).center());
}

// A node list as the "By node IP" dialog shows it in German, with what each node is found by
// besides its text: the country's English name and code, and the city.
const QStringList kNodes = {QStringLiteral("192.0.2.1 (Deutschland)"),
                            QStringLiteral("192.0.2.2 (Österreich)"), QStringLiteral("198.51.100.7 (Mexiko)"),
                            QStringLiteral("203.0.113.9 (Schweiz)"),
                            QStringLiteral("198.51.100.70 (Türkei)")};
// Runs parallel to kNodes: element i holds the search terms of node i, one per line. "zurich"
// finds entry 3 through this list, since the shown text names only the country. A node added above
// needs its terms at the same position here.
const QStringList kNodeTerms = {QStringLiteral("Germany\nDE\nKöln"), QStringLiteral("Austria\nAT\nWien"),
                                QStringLiteral("Mexico\nMX\nCiudad de México"),
                                QStringLiteral("Switzerland\nCH\nZürich"),
                                QStringLiteral("Turkey\nTR\nİstanbul")};

// Types `text` a key at a time, accented letters too (which keyClicks does not take).
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Plain ASCII goes through keyClick. Any other letter, such as the one in "méx", is sent
        // as the text of a press and a release, with Key_unknown as its key code. The loop works
        // on UTF-16 units, which is enough for the letters used here.
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// The entries the list shows now, by their index among those given.
QList<int> shownEntries(SelectDialog *dialog)
{
    QList<int> shown;
    SelectListView *view = dialog->view();
    // Walks the rows the filter has left and turns each back into the caller's index. With "wien"
    // typed there is a single row 0, and it gives 1.
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        shown << view->entryRow(view->model()->index(row, 0));
    }
    return shown;
}

QStringList numberedEntries(int count)
{
    QStringList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        entries << QStringLiteral("10.%1.%2.%3 (Chile)").arg(i / 65536).arg(i / 256 % 256).arg(i % 256);
    }
    return entries;
}
} // namespace

// Qt Test runs the private slots as cases, apart from initTestCase, which runs once at the start,
// init, which runs before each case and each data row, and the _data slots.
class TestAlertsAndSelectDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initKitForTests(); }

    // Also undoes the 50 ms that alertGoesByItself leaves behind. Ten seconds keep an alert on
    // screen while a case looks at it.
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
        // There is no wait before this check, so the first bar must have left the window's tree by
        // the time the second showAlert returns. Merely scheduling its deletion would leave two
        // here.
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
        // Checked without waiting: the click itself has to take the bar out of the window.
        QVERIFY(w.alerts().isEmpty());
    }

    void alertGoesByItself()
    {
        Config::Timings timings;
        timings.alertDuration = 50ms;
        // Comes before showAlert so that the short duration is in force when the bar is created.
        Config::overrideTimingsForTests(timings);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        showAlert(w.screen, QStringLiteral("Status: Connected"));
        QCOMPARE(w.alerts().size(), 1);
        // Keeps checking for up to five seconds, a hundred times the alert's duration, so a slow
        // machine does not fail the case.
        QTRY_VERIFY(w.alerts().isEmpty());
    }

    void alertFollowsTheWindowSize()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        AlertBar *alert = showAlert(w.screen, QStringLiteral("Resized"));
        w.window.resize(1200, 720);
        // The platform may deliver the resize later, so this waits for the bar to move. One pixel
        // of slack covers rounding: a bar 400 wide centred in 1200 covers 400 to 799, whose
        // centre() is 599 and not 600.
        QTRY_VERIFY(qAbs(alert->geometry().center().x() - w.window.width() / 2) <= 1);
        QVERIFY(alert->geometry().bottom() > w.window.height() - 40);
    }

    // An index of -1 means that no entry is selected; 2 is the last of the three entries the case
    // passes.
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
        SelectDialog *dialog = showSelectDialog(
            w.screen, [](int) {},
            {QStringLiteral("Automatic"), QStringLiteral("Chile"), QStringLiteral("Spain")},
            QStringLiteral("Select target country"), selectedIndex);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->title(), QStringLiteral("Select target country"));
        // All three rows are checked, so a mark on the wrong entry fails just like a missing one.
        // With -1 each row must be dark blue.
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
        // The pick destroys the dialog, and a QPointer turns null when that happens. The last line
        // waits for this; a raw pointer would be left dangling.
        QPointer<SelectDialog> dialog = showSelectDialog(
            w.screen, [&chosen](int index) { chosen << index; },
            {QStringLiteral("Off"), QStringLiteral("Auto"), QStringLiteral("10s")}, QStringLiteral("Refresh"),
            1);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(dialog->isModal() || dialog->windowModality() != Qt::NonModal);
        clickEntry(dialog, 2);
        // The callback must have run exactly once by the time the click returns, while the
        // dialog's destruction may take longer and is waited for.
        QCOMPARE(chosen, QList<int>({2}));
        QTRY_VERIFY(dialog.isNull());
    }

    void eachEntryShowsItsText()
    {
        Window w;
        struct Node {
            QString ip;
            QString country;
        };
        const QList<Node> nodes = {{QStringLiteral("10.0.0.1"), QStringLiteral("Chile")},
                                   {QStringLiteral("10.0.0.2"), QStringLiteral("Peru")}};
        QStringList texts;
        for (const Node &node : nodes) {
            texts << node.ip + QStringLiteral(" · ") + node.country;
        }
        // Starts at an index no entry has, so a callback that is never called fails the comparison
        // at the end.
        int chosen = -1;
        SelectDialog *dialog = showSelectDialog(
            w.screen, [&chosen](int index) { chosen = index; }, texts, QStringLiteral("Select node"), 1);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->entryText(1), QStringLiteral("10.0.0.2 · Peru"));
        // No arrow key is sent: entry 1 was passed as the selected one, so Return has to pick it
        // straight away.
        dialog->view()->setFocus();
        QTest::keyClick(dialog->view(), Qt::Key_Return);
        QCOMPARE(chosen, 1);
    }

    // The rows are drawn by one view: no widget per entry, however long the list.
    void aLongListOpensAtItsSelectedEntry_data()
    {
        // The second column is the entry the keyboard starts on. It equals the selected one,
        // except that without a selection it is 0.
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<int>("current");
        QTest::newRow("none") << -1 << 0;
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("middle") << 12345 << 12345;
        QTest::newRow("last") << 19999 << 19999;
    }

    void aLongListOpensAtItsSelectedEntry()
    {
        QFETCH(int, selectedIndex);
        QFETCH(int, current);
        Window w;
        SelectDialog *dialog = showSelectDialog(
            w.screen, [](int) {}, numberedEntries(20000), QStringLiteral("Select node"), selectedIndex);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The bound of 30 leaves room for the dialog's own parts but not for one widget per entry.
        // The message prints the real number when the check fails.
        QVERIFY2(dialog->findChildren<QWidget *>().size() < 30,
                 qPrintable(QString::number(dialog->findChildren<QWidget *>().size())));
        QCOMPARE(dialog->entryCount(), 20000);
        SelectListView *view = dialog->view();
        QCOMPARE(view->objectName(), QStringLiteral("selectDialog.list"));
        // The list's size when it has more rows than fit. aShortListShrinksToItsEntries covers the
        // smaller case.
        QCOMPARE(view->size(), QSize(316, 381));
        QCOMPARE(view->entryRow(view->currentIndex()), current);
        // The viewport must contain the whole row, so one that is only partly scrolled into view
        // fails.
        QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
        for (int i : {0, 12345, 19999}) {
            // The mark follows the selected index and not the keyboard. In the "none" row the
            // current entry is 0, yet isSelectedEntry(0) must be false.
            QCOMPARE(dialog->isSelectedEntry(i), i == selectedIndex);
        }
        dialog->close();
    }

    void aShortListShrinksToItsEntries()
    {
        Window w;
        SelectDialog *dialog = showSelectDialog(
            w.screen, [](int) {}, {QStringLiteral("Off"), QStringLiteral("Auto"), QStringLiteral("10s")},
            QStringLiteral("Refresh"), 1);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QRect first = dialog->entryRect(0);
        const QRect last = dialog->entryRect(2);
        QCOMPARE(first.top(), 0);
        // QRect::bottom() is the last pixel inside the rectangle, hence the + 1. Three rows of 38
        // would cover 0 to 113 and make the list 114 high.
        QCOMPARE(dialog->view()->size(), QSize(316, last.bottom() + 1));
        QCOMPARE(first.width(), 316);
        // One line of 14-pixel text with its padding, the marked row no taller.
        QVERIFY(first.height() >= 36 && first.height() <= 44);
        QCOMPARE(dialog->entryRect(1).height(), first.height());
        dialog->close();
    }

    // The case passes five entries with entry 2 selected, so the keys start there: Down leads to
    // 3, Up twice to 0 and End to 4. The Escape row moves first and expects nothing picked, as
    // moving is not picking.
    void keysMoveAndPick_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("chosen");
        QTest::newRow("Down, Return") << QList<int>{Qt::Key_Down, Qt::Key_Return} << QList<int>{3};
        QTest::newRow("Up, Up, Enter") << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter} << QList<int>{0};
        QTest::newRow("Space on the marked entry") << QList<int>{Qt::Key_Space} << QList<int>{2};
        QTest::newRow("End, Return") << QList<int>{Qt::Key_End, Qt::Key_Return} << QList<int>{4};
        QTest::newRow("Escape") << QList<int>{Qt::Key_Down, Qt::Key_Escape} << QList<int>{};
    }

    void keysMoveAndPick()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, chosen);
        Window w;
        // Keyboard focus needs an active window, so the case waits for the window, then the
        // dialog, then the focus on the list before it sends keys.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QList<int> picked;
        QPointer<SelectDialog> dialog = showSelectDialog(
            w.screen, [&picked](int index) { picked << index; },
            {QStringLiteral("Automatic"), QStringLiteral("Chile"), QStringLiteral("Peru"),
             QStringLiteral("Spain"), QStringLiteral("Japan")},
            QStringLiteral("Select target country"), 2);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_COMPARE(QApplication::focusWidget(), dialog->view());
        for (int key : keys) {
            // The focus widget is looked up again for each key, because the key before may have
            // moved the focus.
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        }
        QCOMPARE(picked, chosen);
        // A closed dialog may be destroyed already or only hidden, so the null test comes first.
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    void clickingAnEntryFarDownALongListPicksIt()
    {
        Window w;
        QList<int> picked;
        QPointer<SelectDialog> dialog = showSelectDialog(
            w.screen, [&picked](int index) { picked << index; }, numberedEntries(20000),
            QStringLiteral("Select node"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The entry lies far below the rows shown at the start, so the click can land only when
        // entryRect gives the row's place inside the viewport.
        clickEntry(dialog, 17001);
        QCOMPARE(picked, QList<int>({17001}));
        QTRY_VERIFY(dialog.isNull());
    }

    // A filter narrows what is shown; a pick still names the entry as the caller gave it.
    void aFilteredListPicksByTheEntriesGiven()
    {
        Window w;
        QList<int> picked;
        QPointer<SelectDialog> dialog = showSelectDialog(
            w.screen, [&picked](int index) { picked << index; },
            {QStringLiteral("10.0.0.1 (Chile)"), QStringLiteral("10.1.0.1 (Peru)"),
             QStringLiteral("10.2.0.1 (Peru)"), QStringLiteral("10.10.0.1 (Spain)")},
            QStringLiteral("Select node"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Capitals must find "Peru" all the same, which leaves entries 1 and 2.
        dialog->view()->setFilterText(QStringLiteral("PERU"));
        QCOMPARE(dialog->view()->model()->rowCount(), 2);
        // A filtered-out entry has no place in the list, so its rectangle is empty.
        QVERIFY(dialog->entryRect(0).isEmpty());
        // Goes from the caller's index to a rectangle and back through indexAt. Entry 2 is now in
        // visible row 1, so mixing up the two numberings would give another text.
        QCOMPARE(dialog->view()->indexAt(dialog->entryRect(2).center()).data().toString(),
                 QStringLiteral("10.2.0.1 (Peru)"));
        dialog->view()->setFilterText(QStringLiteral("10.1"));
        QCOMPARE(dialog->view()->model()->rowCount(), 2);
        clickEntry(dialog, 3);
        QCOMPARE(picked, QList<int>({3}));
    }

    void searchFoldsCaseAndAccents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("plain address") << "198.51.100.7"
                                       << "198.51.100.7";
        QTest::newRow("upper case") << "MEXICO"
                                    << "mexico";
        QTest::newRow("umlaut") << "Zürich"
                                << "zurich";
        QTest::newRow("acute and tilde") << "São Tomé"
                                         << "sao tome";
        // Folding may lengthen the text: the sharp s becomes two letters, as Æ does in the next
        // row. A position in the folded text is therefore not a position in the original.
        QTest::newRow("sharp s") << "Straße"
                                 << "strasse";
        // Ø, Ł and Æ have no Unicode decomposition, so splitting letters and dropping their
        // accents would leave them unchanged. They need a mapping of their own.
        QTest::newRow("letters of their own") << "ÆRØ Łódź"
                                              << "aero lodz";
        // Unicode lower-cases this letter to an i followed by a combining dot, so the dot has to
        // be dropped after lower-casing as well.
        QTest::newRow("dotted capital I") << "İstanbul"
                                          << "istanbul";
        // The escaped bytes are a combining diaeresis in UTF-8, so the input is a u followed by a
        // separate mark. It must fold like the single letter in "Zürich" above.
        QTest::newRow("composed and decomposed alike") << QString::fromUtf8("Mu\xcc\x88nchen") << "munchen";
    }
    void searchFoldsCaseAndAccents()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldForSearch(text), folded);
    }

    // Typing into the filter field narrows the list; keys after the typing act on what is left.
    void theFilterFieldNarrowsTheList_data()
    {
        // The text is typed first, then the keys are pressed. The fourth column is what the
        // callback received. Where the dialog is expected to close, the shown entries are not
        // compared, since the case returns before that.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("picked");
        QTest::addColumn<bool>("stillOpen");
        const QList<int> all{0, 1, 2, 3, 4};
        const QList<int> none;
        QTest::newRow("nothing typed") << "" << none << all << none << true;
        QTest::newRow("a city without its accent") << "zurich" << none << QList<int>{3} << none << true;
        QTest::newRow("an accent typed where the text has one")
            << "méx" << none << QList<int>{2} << none << true;
        QTest::newRow("a dotted capital found by a plain i")
            << "istan" << none << QList<int>{4} << none << true;
        QTest::newRow("the shown name in capitals") << "ÖSTER" << none << QList<int>{1} << none << true;
        QTest::newRow("the English name") << "austria" << none << QList<int>{1} << none << true;
        QTest::newRow("a country code") << "mx" << none << QList<int>{2} << none << true;
        QTest::newRow("a city") << "koln" << none << QList<int>{0} << none << true;
        QTest::newRow("part of an address") << "198.51.100.7" << none << QList<int>{2, 4} << none << true;
        // Entry 0 matches through "Deutschland" in its shown text, entry 3 through "Switzerland"
        // in its terms.
        QTest::newRow("inside a word, in name and term")
            << "land" << none << QList<int>{0, 3} << none << true;
        QTest::newRow("no match") << "xyz" << none << none << none << true;
        QTest::newRow("Enter picks the only match")
            << "203.0" << QList<int>{Qt::Key_Return} << QList<int>{3} << QList<int>{3} << false;
        QTest::newRow("Enter picks the first match")
            << "198.51" << QList<int>{Qt::Key_Enter} << QList<int>{2, 4} << QList<int>{2} << false;
        // Down in the field moves the list's current entry to the next one shown, from 2 to 4,
        // passing over entry 3, which is filtered out.
        QTest::newRow("Down, Enter picks the next match")
            << "198.51" << QList<int>{Qt::Key_Down, Qt::Key_Return} << QList<int>{2, 4} << QList<int>{4}
            << false;
        QTest::newRow("Enter without a match picks nothing")
            << "xyz" << QList<int>{Qt::Key_Return} << none << none << true;
        // The first Escape only empties the field, which brings all entries back. The next row
        // shows that another one, on the field now empty, closes the dialog.
        QTest::newRow("Escape clears the field")
            << "wien" << QList<int>{Qt::Key_Escape} << all << none << true;
        QTest::newRow("a second Escape closes")
            << "wien" << QList<int>{Qt::Key_Escape, Qt::Key_Escape} << all << none << false;
        QTest::newRow("Escape on an empty field closes")
            << "" << QList<int>{Qt::Key_Escape} << all << none << false;
        // "mxq" matches nothing; taking away the last letter leaves "mx", the country code of
        // entry 2.
        QTest::newRow("Backspace widens again")
            << "mxq" << QList<int>{Qt::Key_Backspace} << QList<int>{2} << none << true;
    }
    void theFilterFieldNarrowsTheList()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, picked);
        QFETCH(bool, stillOpen);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QList<int> chosen;
        QPointer<SelectDialog> dialog = showSelectDialog(
            w.screen, [&chosen](int index) { chosen << index; }, kNodes, QStringLiteral("Select Holonode"),
            -1, SelectSearch{QStringLiteral("Search by address, country, code or city"), kNodeTerms});
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QVERIFY(dialog->filterField());
        QCOMPARE(dialog->filterField()->label(), QStringLiteral("Search by address, country, code or city"));
        // The field has the keyboard from the start.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->filterField()->lineEdit());
        typeText(QApplication::focusWidget(), typed);
        for (int key : keys) {
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        }
        QCOMPARE(chosen, picked);
        // A dialog that has closed leaves no list to inspect, so these rows end here.
        if (!stillOpen) {
            QTRY_VERIFY(!dialog || !dialog->isVisible());
            return;
        }
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(shownEntries(dialog), shown);
        // Rows with extra keys are left out, because a key may have moved the current entry away
        // from the first one.
        if (!shown.isEmpty() && keys.isEmpty()) {
            // Enter would pick the first entry shown, and the ring says so while the field keeps
            // the keyboard.
            QCOMPARE(dialog->view()->entryRow(dialog->view()->currentIndex()), shown.first());
            QCOMPARE(QApplication::focusWidget(), dialog->filterField()->lineEdit());
            // The ring appears only once something has been typed: in the "nothing typed" row the
            // first entry is current but not ringed.
            QCOMPARE(dialog->view()->ringsFromField(dialog->view()->currentIndex()), !typed.isEmpty());
            QVERIFY(!dialog->view()->ringsFromField(dialog->view()->model()->index(shown.size() - 1, 0)) ||
                    shown.size() == 1);
        }
        dialog->close();
    }

    // Letters typed while the list has the keyboard go on into the field.
    void typingOnTheListFilters()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QPointer<SelectDialog> dialog = showSelectDialog(
            w.screen, [](int) {}, kNodes, QStringLiteral("Select Holonode"), -1,
            SelectSearch{QStringLiteral("Search"), kNodeTerms});
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The field has the keyboard when the dialog opens, so the focus is moved to the list
        // before typing.
        dialog->view()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), dialog->view());
        // The three keys are all sent to the list, even if the first one moves the focus, so the
        // list has to pass each of them on in order.
        QTest::keyClicks(dialog->view(), QStringLiteral("wie"));
        QCOMPARE(dialog->filterField()->text(), QStringLiteral("wie"));
        // "wie" is part of "Wien", a term of entry 1. "Schweiz" does not match, as it has the
        // letters in another order.
        QCOMPARE(shownEntries(dialog), QList<int>({1}));
        // Typing may have moved the focus to the field, so the list gets it back before Escape is
        // sent.
        dialog->view()->setFocus();
        // Escape from the list clears the filter before it closes anything.
        QTest::keyClick(dialog->view(), Qt::Key_Escape);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->filterField()->text(), QString());
        QCOMPARE(shownEntries(dialog), QList<int>({0, 1, 2, 3, 4}));
        dialog->close();
    }

    // The field takes its room from the list: the box is as tall as without it.
    void aSearchKeepsTheDialogsSize()
    {
        Window w;
        // 2000 entries are more than the list can show, so both dialogs have a list at its full
        // height and their heights can be compared.
        SelectDialog *plain = showSelectDialog(
            w.screen, [](int) {}, numberedEntries(2000), QStringLiteral("Nodes"));
        QVERIFY(QTest::qWaitForWindowExposed(plain));
        QVERIFY(!plain->filterField());
        const int plainHeight = plain->height();
        plain->close();
        // The search is given no extra terms here, so the shown texts are all there is to match.
        SelectDialog *searched = showSelectDialog(
            w.screen, [](int) {}, numberedEntries(2000), QStringLiteral("Nodes"), -1,
            SelectSearch{QStringLiteral("Search"), {}});
        QVERIFY(QTest::qWaitForWindowExposed(searched));
        QCOMPARE(searched->height(), plainHeight);
        QCOMPARE(searched->view()->width(), 316);
        QVERIFY(searched->filterField()->geometry().bottom() < searched->view()->geometry().top());
        // A filter that leaves nothing says so where the entries were.
        searched->filterField()->setText(QStringLiteral("no such node"));
        QCOMPARE(searched->view()->model()->rowCount(), 0);
        QWidget *viewport = searched->view()->viewport();
        // With no entry left there is no rectangle to ask for, so the whole viewport is grabbed.
        const QImage empty =
            searched->grab(QRect(viewport->mapTo(searched, QPoint(0, 0)), viewport->size())).toImage();
        // The model has no rows at this point, so ink in the viewport must come from the notice.
        // Asking for more than 20 columns rules out a stray dark pixel.
        QVERIFY(inkWidth(empty.convertToFormat(QImage::Format_ARGB32)) > 20);
        searched->close();
    }

    // Entries are text as given: markup shows as the characters it is written with.
    void entriesArePlainText()
    {
        Window w;
        const QString markup = QStringLiteral("<b>x</b>");
        SelectDialog *dialog = showSelectDialog(
            w.screen, [](int) {}, {markup, QStringLiteral("x")}, QStringLiteral("Plain"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The text is checked in three places: in the model, in the name given to screen readers
        // and, by its width, in the drawn row.
        QCOMPARE(dialog->view()->model()->index(0, 0).data(Qt::DisplayRole).toString(), markup);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(dialog->view());
        QVERIFY(list && list->child(0));
        QCOMPARE(list->child(0)->text(QAccessible::Name), markup);
        const int drawn = inkWidth(entryImage(dialog, 0));
        // tightBoundingRect covers the ink alone, without the space around the letters, which is
        // what inkWidth measures. The font must be the one the entries are drawn in.
        const int expected = QFontMetrics(qvFont(14, QFont::DemiBold)).tightBoundingRect(markup).width();
        QVERIFY2(qAbs(drawn - expected) <= 3,
                 qPrintable(QStringLiteral("%1 against %2").arg(drawn).arg(expected)));
        // If the tags were interpreted, both rows would show a lone x of about the same width.
        QVERIFY(inkWidth(entryImage(dialog, 1)) < drawn / 3);
        dialog->close();
    }

    void theEntryUnderTheMouseIsShaded()
    {
        Window w;
        SelectDialog *dialog = showSelectDialog(
            w.screen, [](int) {}, {QStringLiteral("Off"), QStringLiteral("Auto"), QStringLiteral("10s")},
            QStringLiteral("Refresh"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Through the window, as the platform reports a mouse that moves.
        QTest::mouseMove(dialog->windowHandle(),
                         dialog->view()->viewport()->mapTo(dialog, dialog->entryRect(1).center()));
        // The padding at the rows' left edge: shaded under the mouse, white elsewhere.
        const auto edge = [dialog](int index) { return entryImage(dialog, index).pixelColor(5, 5); };
        // The mouse move arrives through the event loop, so the shading is waited for.
        QTRY_VERIFY2(colourNear(edge(1), QColor(0xEE, 0xEE, 0xEE), 2), qPrintable(edge(1).name()));
        // The shade 0xEE is 17 below white on each channel, so a tolerance of 1 cannot mistake a
        // shaded row for a white one.
        QVERIFY(colourNear(edge(0), Qt::white, 1));
        QVERIFY(colourNear(edge(2), Qt::white, 1));
        dialog->close();
    }

    void errorMessageIsCentredRedText()
    {
        // The widget is made without a parent, so the case has to delete it.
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
                // Nearly transparent pixels are skipped, because colourNear looks only at red,
                // green and blue.
                if (image.pixelColor(x, y).alpha() > 200 &&
                    colourNear(image.pixelColor(x, y), QVPalette::errorRed, 12)) {
                    ++red;
                    minX = qMin(minX, x);
                    maxX = qMax(maxX, x);
                }
            }
        }
        // Has to come before the centring check. Without a red pixel minX would still be the width
        // and maxX 0, and (400 + 0) / 2 is exactly the centre, so the next line would pass on an
        // empty picture.
        QVERIFY(red > 50);
        QVERIFY(qAbs((minX + maxX) / 2 - image.width() / 2) <= 3);
    }

    void emptyErrorTextTakesNoRoom()
    {
        QWidget holder;
        auto *layout = new QVBoxLayout(&holder);
        auto *error = new QVErrorText;
        layout->addWidget(error);
        // A child of a hidden parent never reports itself visible, so the holder must be shown for
        // the checks below to say anything about the error text.
        holder.show();
        QVERIFY(!error->isVisible());
        error->setText(QStringLiteral("Incorrect email or password."));
        QVERIFY(error->isVisible());
        error->setText(QString());
        QVERIFY(!error->isVisible());
    }
};

// The class with Q_OBJECT is declared in this source file, so the code moc generates for it has to
// be included here, after the class is complete.
QUELVANE_TEST_MAIN(TestAlertsAndSelectDialog)
#include "tst_alerts_and_select_dialog.moc"
