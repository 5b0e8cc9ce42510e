#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The entries of a select list: plain texts, at most one of them marked as the choice in force.
class SelectListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        SelectedRole = Qt::UserRole + 1, // bool: the entry is the choice in force
    };

    // A `selectedRow` of -1 marks none.
    explicit SelectListModel(QStringList texts, int selectedRow = -1, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const QStringList &texts() const { return m_texts; }
    int selectedRow() const { return m_selectedRow; }

private:
    QStringList m_texts;
    int m_selectedRow;
};
