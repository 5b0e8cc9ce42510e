#include "quelvane_app/utils/select_list_view.h"

#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/utils/select_entry_delegate.h"
#include "quelvane_app/utils/select_list_model.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSortFilterProxyModel>

SelectListView::SelectListView(QWidget *parent)
    : QListView(parent), m_filter(new QSortFilterProxyModel(this)), m_delegate(new SelectEntryDelegate(this))
{
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    setItemDelegate(m_delegate);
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
    m_filter->setSourceModel(m_entries);
    delete old;
    const QModelIndex current = indexOfEntry(m_entries->selectedRow() >= 0 ? m_entries->selectedRow() : 0);
    if (current.isValid() && selectionModel()) {
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
}

void SelectListView::setFilterText(const QString &text)
{
    m_filter->setFilterFixedString(text);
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
    for (int row = 0; row < texts.size() && height <= maxHeight; ++row) {
        height += heightOf(row);
    }
    if (height > maxHeight) {
        m_delegate->setRowWidth(width - verticalScrollBar()->sizeHint().width());
        height = maxHeight;
    }
    // Rows of one height are laid out without measuring each of them, however many there are.
    const int firstHeight = texts.isEmpty() ? 0 : heightOf(0);
    bool uniform = true;
    for (int row = 1; row < texts.size() && uniform; ++row) {
        uniform = heightOf(row) == firstHeight;
    }
    setUniformItemSizes(uniform);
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
    m_pressed = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()) : QModelIndex();
    QListView::mousePressEvent(event);
}

void SelectListView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex released = indexAt(event->position().toPoint());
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
