#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>

class SelectEntryDelegate;
class SelectFilterModel;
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
    SelectFilterModel *filter() const { return m_filter; }
    // Shows only the entries whose text or search terms hold `text`, whatever its case and
    // accents. The first entry shown becomes the current one; with no text, the entry in force.
    void setFilterText(const QString &text);
    QString filterText() const;
    // Written where the entries would be while the filter leaves none.
    void setEmptyText(const QString &text);
    // The list is moved through from `field` (a filter field that keeps the keyboard): it is no
    // Tab stop of its own, and while the keyboard steers it from the field its current entry,
    // the one Enter picks, wears the focus ring.
    void steerFrom(QWidget *field);
    bool ringsFromField(const QModelIndex &index) const;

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
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    SelectListModel *m_entries = nullptr;
    SelectFilterModel *m_filter;
    SelectEntryDelegate *m_delegate;
    QString m_emptyText;
    QPointer<QWidget> m_steeringField;
    QPersistentModelIndex m_pressed;

    void showCurrent(int entry);
};
