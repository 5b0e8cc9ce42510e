/*
 * Checks how the data table orders, sizes, releases and labels its contents. A cell is plain text
 * or a widget; sorting compares the text drawn from it, trimmed and in lower case, and yields a
 * list of row indexes in display order while the rows stay as given. The tests sort through
 * sortByColumn or by clicking the grid inside the table, and read the result from
 * sortedRowIndexes. Header wrapping is tested against the style functions directly, with widths
 * measured in the header font, so no result depends on a particular font.
 */
#include "kit_test_support.h"
#include "quelvane_app/components/extract_text_from_widget.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/components/qv_table_grid.h"
#include "quelvane_app/components/qv_table_style.h"
#include "tests/support/test_main.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Each row has the given text to sort by, a constant and a button. The buttons are made without a
// parent and become the table's when the rows are handed to it, so the result should go to exactly
// one setRows call.
QList<QVDataTable::Row> textRows(const QStringList &names)
{
    QList<QVDataTable::Row> rows;
    for (const QString &name : names) {
        rows << QVDataTable::Row{name, QStringLiteral("x"), new QVButton(QStringLiteral("Edit"))};
    }
    return rows;
}

// Adding a child to the layout makes it a child of the new box, so deleting the box deletes them
// all. The caller owns the box itself.
QWidget *container(std::initializer_list<QWidget *> children, bool vertical = false)
{
    auto *box = new QWidget;
    // The cast gives both branches the common base type that the conditional operator needs.
    QBoxLayout *layout = vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    for (QWidget *child : children) {
        layout->addWidget(child);
    }
    return box;
}
} // namespace

class TestQVDataTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initKitForTests(); }

    void ordersByTrimmedLowerCaseText_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<int>>("ascending");
        QTest::addColumn<QList<int>>("descending");
        // The keys are beta, alpha, alpha and gamma. Rows 1 and 2 tie and keep their row order in
        // both directions, so descending is 3, 0, 1, 2 and not the reverse of ascending, which
        // would put 2 before 1.
        QTest::newRow("blanks and case are ignored")
            << QStringList{QStringLiteral(" beta"), QStringLiteral("Alpha"), QStringLiteral("alpha "),
                           QStringLiteral("GAMMA")}
            << QList<int>{1, 2, 0, 3} << QList<int>{3, 0, 1, 2};
        // Compared by code unit, 1 comes before 9, so 10 sorts ahead of 9, and é comes after z, so
        // éclair follows zeta. A natural or locale-aware order would give another result.
        QTest::newRow("code unit order, not natural order")
            << QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("éclair"),
                           QStringLiteral("Zeta")}
            << QList<int>{1, 0, 3, 2} << QList<int>{2, 3, 0, 1};
        // All three keys become a, so neither direction may move a row.
        QTest::newRow("all equal keeps the row order")
            << QStringList{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral(" a ")}
            << QList<int>{0, 1, 2} << QList<int>{0, 1, 2};
    }

    void ordersByTrimmedLowerCaseText()
    {
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, ascending);
        QFETCH(QList<int>, descending);
        QVDataTable table;
        table.setHeader({QStringLiteral("Name"), QStringLiteral("Other"), QStringLiteral("Action")});
        table.setRows(textRows(cells));
        // Before any sort the order is the row order. The list 0 to 3 is cut to the number of
        // cells, so a data row may have at most four.
        QCOMPARE(table.sortedRowIndexes(), QList<int>({0, 1, 2, 3}).mid(0, cells.size()));
        table.sortByColumn(0);
        QCOMPARE(table.sortedRowIndexes(), ascending);
        QVERIFY(table.isAscending());
        // Sorting by the column already sorted turns the direction round.
        table.sortByColumn(0);
        QCOMPARE(table.sortedRowIndexes(), descending);
        QVERIFY(!table.isAscending());
    }

    void tappingAnotherColumnSortsItAscending()
    {
        QVDataTable table;
        table.setHeader({QStringLiteral("Name"), QStringLiteral("Country")});
        table.setRows(
            {{QStringLiteral("b"), QStringLiteral("z")}, {QStringLiteral("a"), QStringLiteral("y")}});
        table.sortByColumn(0);
        table.sortByColumn(0);
        QCOMPARE(table.sortedColumn(), 0);
        QVERIFY(!table.isAscending());
        // Column 0 was left descending; a newly chosen column must not inherit that. Its keys z
        // and y then give the order 1, 0.
        table.sortByColumn(1);
        QCOMPARE(table.sortedColumn(), 1);
        QVERIFY(table.isAscending());
        QCOMPARE(table.sortedRowIndexes(), QList<int>({1, 0}));
    }

    void buttonColumnLeavesTheOrderAlone()
    {
        QVDataTable table;
        table.setHeader({QStringLiteral("Name"), QStringLiteral("Other"), QStringLiteral("Action")});
        table.setRows(textRows({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
        // A button yields empty text, so all keys in this column tie and the rows keep their
        // places, whichever the direction.
        table.sortByColumn(2);
        QCOMPARE(table.sortedRowIndexes(), QList<int>({0, 1, 2}));
        table.sortByColumn(2);
        QCOMPARE(table.sortedRowIndexes(), QList<int>({0, 1, 2}));
    }

    void rebuildsResortOnlyWhenTheRowCountChanges()
    {
        QVDataTable table;
        table.setHeader({QStringLiteral("Name")});
        table.setRows({{QStringLiteral("b")}, {QStringLiteral("c")}, {QStringLiteral("a")}});
        table.sortByColumn(0);
        table.sortByColumn(0); // descending: c, b, a
        QCOMPARE(table.sortedRowIndexes(), QList<int>({1, 0, 2}));

        // One more row: back to row order, then sorted again, still descending.
        table.setRows(
            {{QStringLiteral("b")}, {QStringLiteral("c")}, {QStringLiteral("a")}, {QStringLiteral("d")}});
        // Descending over b, c, a, d gives d, c, b, a, which is rows 3, 1, 0, 2.
        QCOMPARE(table.sortedRowIndexes(), QList<int>({3, 1, 0, 2}));
        QVERIFY(!table.isAscending());

        // Same count with new contents: the display order stays as it was.
        table.setRows(
            {{QStringLiteral("z")}, {QStringLiteral("y")}, {QStringLiteral("x")}, {QStringLiteral("w")}});
        // The old indexes remain valid because the count is the same, but the rows now read w, y,
        // z, x, which is not sorted. A screen that refreshes its values therefore does not see its
        // rows jump.
        QCOMPARE(table.sortedRowIndexes(), QList<int>({3, 1, 0, 2}));
    }

    void tapOnAHeaderSortsItsColumn()
    {
        QVDataTable table;
        table.setHeader({QStringLiteral("Name"), QStringLiteral("Country")});
        table.setRows(
            {{QStringLiteral("b"), QStringLiteral("Spain")}, {QStringLiteral("a"), QStringLiteral("Chile")}});
        table.resize(400, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        auto *grid = table.findChild<QVTableGrid *>();
        QVERIFY(grid);
        // The point lies in the right half of a table 400 wide and near its top, over the second
        // heading. Chile then comes before Spain, giving 1, 0.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(300, 10));
        QCOMPARE(table.sortedColumn(), 1);
        QCOMPARE(table.sortedRowIndexes(), QList<int>({1, 0}));
        // Body rows do not sort.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(20, grid->height() - 5));
        // The tap was at x 20, over the first column, so a body row that sorted would have changed
        // this to 0.
        QCOMPARE(table.sortedColumn(), 1);
        QVERIFY(table.isAscending());
        // A table whose rows keep their own order ignores header taps.
        table.setSortable(false);
        // The same x over the heading would sort column 0 if the table were still sortable.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(table.sortedColumn(), 1);
        QVERIFY(table.isAscending());
    }

    void showsNothingWithoutHeaderOrRows_data()
    {
        QTest::addColumn<bool>("withHeader");
        QTest::addColumn<bool>("withRows");
        QTest::newRow("no header") << false << true;
        QTest::newRow("no rows") << true << false;
    }

    void showsNothingWithoutHeaderOrRows()
    {
        QFETCH(bool, withHeader);
        QFETCH(bool, withRows);
        // An empty table asks for no room, so it is placed in a window of its own that can be
        // shown and exposed.
        QWidget holder;
        auto *table = new QVDataTable;
        (new QVBoxLayout(&holder))->addWidget(table);
        if (withHeader) {
            table->setHeader({QStringLiteral("Name")});
        }
        if (withRows) {
            table->setRows({{QStringLiteral("a")}});
        }
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        // With a size hint of zero the table claims no space in the layout around it, and the
        // scroll area inside is hidden as well.
        QCOMPARE(table->sizeHint(), QSize(0, 0));
        QVERIFY(!table->findChild<QScrollArea *>()->isVisible());
    }

    void fillsAtLeastTheGivenWidth()
    {
        QVDataTable table;
        table.setHeader({QStringLiteral("A"), QStringLiteral("B")});
        table.setRows({{QStringLiteral("1"), QStringLiteral("2")}});
        table.resize(500, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        auto *scroll = table.findChild<QScrollArea *>();
        // Two one-character columns need far less than 500, so the grid has to stretch. It is
        // compared with the viewport, since a frame or scroll bar can make that narrower than the
        // table.
        QCOMPARE(table.findChild<QVTableGrid *>()->width(), scroll->viewport()->width());
    }

    void replacedComponentsAreReleased()
    {
        QVDataTable table;
        table.setHeader({QStringLiteral("Action")});
        // A QPointer turns null when its object is destroyed, which lets the test see the release
        // without owning the button.
        QPointer<QVButton> first = new QVButton(QStringLiteral("Edit"));
        table.setRows({{first.data()}});
        QVERIFY(table.isAncestorOf(first));
        table.setRows({{new QVButton(QStringLiteral("Edit"))}});
        // Waits instead of checking at once, so that a deletion left to the event loop also
        // passes.
        QTRY_VERIFY(first.isNull());
    }

    // The widgets are built when the table of rows is filled, and each is deleted by the run that
    // fetches it.
    void extractsTextFromComponents_data()
    {
        QTest::addColumn<QWidget *>("widget");
        QTest::addColumn<QString>("expected");
        // A test column accepts exactly its declared type, so a QLabel pointer has to be cast to
        // the base pointer first.
        QTest::newRow("label") << static_cast<QWidget *>(new QLabel(QStringLiteral("Germany"))) << "Germany";
        QTest::newRow("rich label") << static_cast<QWidget *>(new QLabel(QStringLiteral("<b>Bold</b> text")))
                                    << "Bold text";
        QTest::newRow("row joins with one blank")
            << container({new QLabel(QStringLiteral("DE")), new QLabel(QStringLiteral("Berlin"))})
            << "DE Berlin";
        // The icon gives empty text but still counts as a child: empty, a blank and On make a
        // result with a leading blank.
        QTest::newRow("column keeps empty children")
            << container({new QVIcon(QString::fromLatin1(QVIcons::check)), new QLabel(QStringLiteral("On"))},
                         true)
            << " On";
        QTest::newRow("wrapper gives its child's text")
            << container({container({new QLabel(QStringLiteral("inner"))})}) << "inner";
        QTest::newRow("empty container") << new QWidget << "";
        QTest::newRow("frame is a container") << [] {
            auto *frame = new QFrame;
            (new QVBoxLayout(frame))->addWidget(new QLabel(QStringLiteral("framed")));
            return static_cast<QWidget *>(frame);
        }() << "framed";
        // A button's label is not taken as cell text. This is what makes a column of buttons tie
        // when it is sorted.
        QTest::newRow("button") << static_cast<QWidget *>(new QVButton(QStringLiteral("Connect"))) << "";
        QTest::newRow("checkbox") << static_cast<QWidget *>(
                                         new QVCheckbox(true, QStringLiteral("Kill switch")))
                                  << "";
        // The label inside a card is not reached, unlike one in a plain widget or a QFrame.
        QTest::newRow("kit container") << [] {
            auto *card = new QVCard;
            card->setContent(new QLabel(QStringLiteral("in a card")));
            return static_cast<QWidget *>(card);
        }() << "";
    }

    void extractsTextFromComponents()
    {
        QFETCH(QWidget *, widget);
        QFETCH(QString, expected);
        QCOMPARE(extractTextFromWidget(widget), expected);
        delete widget;
    }

    void sortsByTextInsideComponents()
    {
        QVDataTable table;
        table.setHeader({QStringLiteral("Country")});
        // Text and widgets mix in one column. The keys are fr paris, de berlin and ch, so the
        // order is 2, 1, 0; without lower-casing, the capital F would sort ahead of the small
        // letters.
        table.setRows({{container({new QLabel(QStringLiteral("FR")), new QLabel(QStringLiteral("Paris"))})},
                       {new QLabel(QStringLiteral("de Berlin"))},
                       {QStringLiteral("ch")}});
        table.sortByColumn(0);
        QCOMPARE(table.sortedRowIndexes(), QList<int>({2, 1, 0}));
    }

    // A heading wider than its column wraps between words instead of being cut; only a word
    // wider than the column, or a fourth line, is cut.
    void headingsWrapBetweenWords_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("words");      // how many words fit on a line at the cell's width
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << QStringLiteral("Route ID") << 2 << 1 << false;
        // Three words with room for two on a line need two lines.
        QTest::newRow("two lines") << QStringLiteral("Quelvane tunnel route") << 2 << 2 << false;
        QTest::newRow("German compound") << QStringLiteral("Datenverkehr gesamt") << 1 << 2 << false;
        // Six words at the width of the longest one need more than three lines, so the third line
        // is the last and ends in an ellipsis.
        QTest::newRow("more than three lines") << QStringLiteral("Start on application start now please") << 1 << 3
                                               << true;
    }
    void headingsWrapBetweenWords()
    {
        QFETCH(QString, heading);
        QFETCH(int, words);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        // A cell as wide as the widest run of `words` words, with room for padding and arrow.
        const QFontMetricsF metrics(qv_table_style::headerFont());
        const QStringList all = heading.split(QLatin1Char(' '));
        qreal widest = 0;
        // Slides a window of the given number of words over the heading: for two words, Quelvane
        // tunnel and then tunnel route are measured, and the wider one sets the width. The number
        // must not exceed the words in the heading, or nothing is measured and the width stays 0.
        for (int i = 0; i + words <= all.size(); ++i)
            widest = qMax(widest, metrics.horizontalAdvance(QStringList(all.mid(i, words)).join(QLatin1Char(' '))));
        // Adds what the cell takes away from the text: padding on both sides, the sort arrow and
        // its gap. The extra pixel keeps rounding from pushing the widest run onto another line.
        const qreal cell = widest + 2 * qv_table_style::kCellPadding + qv_table_style::kArrowGap +
                           qv_table_style::kArrowSize + 1;
        const QStringList shown = qv_table_style::headerLabelLines(heading, cell);
        QCOMPARE(shown.size(), lines);
        // A line break replaces one blank, so joining the lines with blanks gives the heading back
        // exactly when nothing was cut.
        QCOMPARE(shown.join(QLatin1Char(' ')) == heading, !cut);
        QCOMPARE(shown.last().endsWith(QChar(0x2026)), cut);
        // A wrapped heading must make the cell taller than a one-letter heading does at the same
        // width; a single line has no such demand.
        QVERIFY(qv_table_style::headerCellHeight(heading, cell) > qv_table_style::headerCellHeight(QStringLiteral("x"), cell) ||
                lines == 1);
    }

    // A compound without spaces breaks after one of its hyphens.
    void aHyphenatedHeadingBreaksAfterAHyphen()
    {
        const QFontMetricsF metrics(qv_table_style::headerFont());
        // Measured with the second hyphen, so the first line has just enough room to keep it and
        // Route has to move down.
        const qreal cell = metrics.horizontalAdvance(QStringLiteral("Quelvane-Tunnel-")) +
                           2 * qv_table_style::kCellPadding + qv_table_style::kArrowGap +
                           qv_table_style::kArrowSize + 1;
        QCOMPARE(qv_table_style::headerLabelLines(QStringLiteral("Quelvane-Tunnel-Route"), cell),
                 QStringList({QStringLiteral("Quelvane-Tunnel-"), QStringLiteral("Route")}));
    }

    // A column width chosen for English does not cut a longer word of another language's heading:
    // the column grows to the heading's widest piece ("Routen-" of "Routen-ID" in 80 px).
    void aGivenColumnWidthKeepsEveryHeadingWordWhole()
    {
        const QString heading = QStringLiteral("Routen-ID");
        QVDataTable table;
        table.setHeader({heading, QStringLiteral("Name")});
        table.setRows({{QStringLiteral("7"), QStringLiteral("a")}});
        table.setColumnWidths({40, 0});
        // Narrower than the columns, so no spare room widens them.
        table.resize(80, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const qreal least = qv_table_style::headerLeastWidth(heading);
        // Makes sure the given 40 is really too narrow; otherwise the column check below would
        // pass without any growth.
        QVERIFY(least > 40);
        auto *grid = table.findChild<QVTableGrid *>();
        QVERIFY(grid);
        // A point 2 px inside the needed width must still belong to the first column. Had the
        // column stayed at 40, the point would lie beyond it. The check is repeated because the
        // layout may settle after the window is shown.
        QTRY_COMPARE(grid->columnAt(least - 2), 0);
        // At that width the heading breaks after its hyphen and both pieces stay whole.
        const QStringList shown = qv_table_style::headerLabelLines(heading, least);
        QCOMPARE(shown, QStringList({QStringLiteral("Routen-"), QStringLiteral("ID")}));
    }
};

QUELVANE_TEST_MAIN(TestQVDataTable)
#include "tst_qv_table.moc"
