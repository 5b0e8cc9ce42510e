#pragma once

#include <QListView>
#include <QPersistentModelIndex>

class QSortFilterProxyModel;
class SelectEntryDelegate;
class SelectListModel;

// A list of plain-text choices drawn as the kit's select entries. The view reads its entries
// (a SelectListModel) through a filter; rows are numbered by the entries, not by what the filter
// shows. A click on an entry, or Enter, Return or Space on the current one, picks it.
class SelectListView : public QListView {
    Q_OBJECT
public:
    explicit SelectListView(QWidget *parent = nullptr);

    // Shows `texts`, the one at `selectedRow` (-1 for none) marked as the choice in force and
    // current.
    void setEntries(const QStringList &texts, int selectedRow = -1);
    SelectListModel *entries() const { return m_entries; }
    QSortFilterProxyModel *filter() const { return m_filter; }
    // Shows only the entries that contain `text`, in any case.
    void setFilterText(const QString &text);

    // Fixes the view at `width` and at the height of all its entries, or `maxHeight` beyond
    // which the entries scroll.
    void fitToEntries(int width, int maxHeight);

    // The entry shown at `index` of the view, and back; -1 and an invalid index when none.
    int entryRow(const QModelIndex &index) const;
    QModelIndex indexOfEntry(int row) const;

signals:
    void entryPicked(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    SelectListModel *m_entries = nullptr;
    QSortFilterProxyModel *m_filter;
    SelectEntryDelegate *m_delegate;
    QPersistentModelIndex m_pressed;
};
