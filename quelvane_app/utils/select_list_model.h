#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <vector>

// The entries of a select list: plain texts, at most one of them marked as the choice in force.
// A filter finds an entry by its text and by search terms that are not shown (a country's code,
// a node's city), ignoring case and accents.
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

    // What a filter finds entry i by besides its text: `terms[i]`, several terms separated by
    // line breaks (a needle matches within one term, never across two). Entries beyond the
    // terms given are found by their text alone.
    void setSearchTerms(const QStringList &terms);
    // Whether entry `row` holds `foldedNeedle`, a text passed through foldForSearch.
    bool matches(int row, const QString &foldedNeedle) const;

private:
    void foldKeys() const;

    QStringList m_texts;
    QStringList m_terms;
    int m_selectedRow;
    // Each entry's text and terms as a search compares them, made with the terms or on the
    // first search.
    mutable std::vector<QString> m_keys;
};
