/*
 * Shows entries through a filter and turns clicks and keys into picks numbered by entry. Texts
 * pass from the list model through the filter to the view, while the delegate measures and draws
 * them. The current index is what Enter picks, so it is set again after new entries or a new
 * filter text, both of which reset the model. fitToEntries measures the entries set at that
 * moment, so it comes after setEntries.
 */
#include "quelvane_app/utils/select_list_view.h"

#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/utils/select_entry_delegate.h"
#include "quelvane_app/utils/select_filter_model.h"
#include "quelvane_app/utils/select_list_model.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
constexpr int kSelectListEmptyTextSize = 14;
} // namespace

SelectListView::SelectListView(QWidget *parent)
    : QListView(parent), m_filter(new SelectFilterModel(this)), m_delegate(new SelectEntryDelegate(this))
{
    setItemDelegate(m_delegate);
    // An empty model first, so that m_entries is not null for the other methods; the view has no
    // selection model yet, which showCurrent allows for.
    setEntries({});
    setModel(m_filter);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The entry in force is drawn by the delegate; the view's own selection stays unused.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setCursor(Qt::PointingHandCursor);
    trackKeyboardFocus(this);
}

void SelectListView::setEntries(const QStringList &texts, int selectedRow)
{
    SelectListModel *old = m_entries;
    m_entries = new SelectListModel(texts, selectedRow, this);
    m_filter->setEntries(m_entries);
    // Deleted once the filter has moved to the new entries; on the first call it is null, and
    // delete does nothing.
    delete old;
    showCurrent(m_entries->selectedRow() >= 0 ? m_entries->selectedRow() : 0);
}

void SelectListView::showCurrent(int entry)
{
    // Invalid when the filter hides the entry; the current index is then left alone.
    const QModelIndex current = indexOfEntry(entry);
    if (current.isValid() && selectionModel()) {
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
}

void SelectListView::setFilterText(const QString &text)
{
    // A repeated text must not move the current entry back to the first one.
    if (text == m_filter->searchText())
        return;
    m_filter->setSearchText(text);
    // Enter picks the first entry found; back to the whole list, the entry in force again.
    if (text.isEmpty()) {
        showCurrent(m_entries->selectedRow() >= 0 ? m_entries->selectedRow() : 0);
        scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
    } else if (m_filter->rowCount() > 0) {
        // The reset dropped the current index. With no matches it stays invalid, and Enter has
        // nothing to pick.
        selectionModel()->setCurrentIndex(m_filter->index(0, 0), QItemSelectionModel::NoUpdate);
        scrollToTop();
    }
    viewport()->update();
}

QString SelectListView::filterText() const
{
    return m_filter->searchText();
}

void SelectListView::steerFrom(QWidget *field)
{
    m_steeringField = field;
    // Click focus takes the list out of the Tab order, while the mouse can still focus it.
    setFocusPolicy(Qt::ClickFocus);
}

bool SelectListView::ringsFromField(const QModelIndex &index) const
{
    return m_steeringField && m_steeringField->hasFocus() && isKeyboardNavigating() && index == currentIndex();
}

void SelectListView::setEmptyText(const QString &text)
{
    m_emptyText = text;
    viewport()->update();
}

void SelectListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    // A list that is empty without a search stays blank: the message is for searches that find
    // nothing.
    if (m_filter->rowCount() > 0 || m_filter->searchText().isEmpty() || m_emptyText.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setFont(qvFont(kSelectListEmptyTextSize, QFont::Medium));
    painter.setPen(QVPalette::disabledGrey);
    painter.drawText(viewport()->rect().adjusted(10, 10, -10, -10),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyText);
}

void SelectListView::fitToEntries(int width, int maxHeight)
{
    const QStringList &texts = m_entries->texts();
    const int selected = m_entries->selectedRow();
    const auto heightOf = [&](int row) { return m_delegate->rowHeight(texts.at(row), row == selected); };

    // A short list shows all its entries; a long one scrolls, its scroll bar taking room from
    // the rows.
    m_delegate->setRowWidth(width);
    int height = 0;
    // Stops once the limit is passed. With 37 pixel rows and a limit of 381, 10 entries take 370
    // and fit; an 11th makes 407, so the list scrolls.
    for (int row = 0; row < texts.size() && height <= maxHeight; ++row) {
        height += heightOf(row);
    }
    if (height > maxHeight) {
        m_delegate->setRowWidth(width - verticalScrollBar()->sizeHint().width());
        height = maxHeight;
    }
    // Rows of one height are laid out without measuring each of them, however many there are.
    const int firstHeight = texts.isEmpty() ? 0 : heightOf(0);
    // Measured at the final row width. The marked row may be higher than the rest because of its
    // check mark, which is enough to make the list non-uniform.
    bool uniform = true;
    for (int row = 1; row < texts.size() && uniform; ++row) {
        uniform = heightOf(row) == firstHeight;
    }
    setUniformItemSizes(uniform);
    // Sized by all entries, whatever the filter shows, so the view keeps its height while the list
    // narrows.
    setFixedSize(width, height);
}

int SelectListView::entryRow(const QModelIndex &index) const
{
    const QModelIndex source = m_filter->mapToSource(index);
    return source.isValid() ? source.row() : -1;
}

QModelIndex SelectListView::indexOfEntry(int row) const
{
    return m_filter->mapFromSource(m_entries->index(row, 0));
}

void SelectListView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        if (currentIndex().isValid()) {
            event->accept();
            // Last: picking may close the list's window.
            emit entryPicked(entryRow(currentIndex()));
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void SelectListView::mousePressEvent(QMouseEvent *event)
{
    // Another button clears the remembered row. Being persistent, the index also turns invalid if
    // the model is reset before the release, which cancels the click.
    m_pressed = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()) : QModelIndex();
    QListView::mousePressEvent(event);
}

void SelectListView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex released = indexAt(event->position().toPoint());
    // A pick needs press and release on the same row, so dragging off it cancels. The entry's
    // number is taken before m_pressed is cleared and the base class handles the event.
    const int row = event->button() == Qt::LeftButton && released.isValid() && released == m_pressed
                        ? entryRow(released)
                        : -1;
    m_pressed = QPersistentModelIndex();
    QListView::mouseReleaseEvent(event);
    if (row >= 0) {
        // Last: picking may close the list's window.
        emit entryPicked(row);
    }
}

#include "moc_select_list_view.cpp"
