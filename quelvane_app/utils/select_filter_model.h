#pragma once

#include <QAbstractProxyModel>
#include <QString>
#include <vector>

class SelectListModel;

// The entries of a select list that hold a search text (see SelectListModel::matches), in
// their order. A new text redraws the list once, however many entries come or go; a text that
// extends the last one looks only at the entries that still showed.
class SelectFilterModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit SelectFilterModel(QObject *parent = nullptr);

    // The entries to filter; the search text stays.
    void setEntries(SelectListModel *entries);
    void setSearchText(const QString &text);
    const QString &searchText() const { return m_text; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

private:
    void refilter(bool narrowing);

    SelectListModel *m_entries = nullptr;
    QString m_text;
    QString m_folded;
    // Rows of the entries shown, ascending; all of them while the text is empty.
    std::vector<int> m_rows;
};
