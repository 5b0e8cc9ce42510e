/*
 * Holds the texts of a list, fixed after construction, and tells which one is marked and which
 * ones hold a search text. Searches run on folded keys, one per entry in entry order, built when
 * terms are set or else at the first search with a text.
 */
#include "quelvane_app/utils/select_list_model.h"

#include "quelvane_app/utils/search_text.h"

// A row outside the list becomes -1: with 3 entries, 3 marks none. The check reads m_texts, which
// is declared before m_selectedRow and so already filled, because texts has been moved from.
SelectListModel::SelectListModel(QStringList texts, int selectedRow, QObject *parent)
    : QAbstractListModel(parent), m_texts(std::move(texts)),
      m_selectedRow(selectedRow >= 0 && selectedRow < m_texts.size() ? selectedRow : -1)
{
}

int SelectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_texts.size());
}

QVariant SelectListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_texts.size()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_texts.at(index.row());
    case SelectedRole:
        return index.row() == m_selectedRow;
    default:
        return {};
    }
}

Qt::ItemFlags SelectListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

void SelectListModel::setSearchTerms(const QStringList &terms)
{
    m_terms = terms;
    // foldKeys appends, so old keys left here would keep their places and still be the ones found
    // by row.
    m_keys.clear();
    // Folded now, while the dialog opens, rather than on the first keystroke.
    foldKeys();
}

void SelectListModel::foldKeys() const
{
    m_keys.reserve(static_cast<std::size_t>(m_texts.size()));
    for (qsizetype row = 0; row < m_texts.size(); ++row) {
        // A line break between the parts: a needle never runs from one into the next.
        const QString &text = m_texts.at(row);
        m_keys.push_back(foldForSearch(row < m_terms.size() && !m_terms.at(row).isEmpty()
                                           ? text + QLatin1Char('\n') + m_terms.at(row)
                                           : text));
    }
}

bool SelectListModel::matches(int row, const QString &foldedNeedle) const
{
    if (foldedNeedle.isEmpty())
        return true;
    if (m_keys.empty() && !m_texts.isEmpty())
        foldKeys();
    // The row has to be one of the entries; at() throws beyond the last key.
    return m_keys.at(static_cast<std::size_t>(row)).contains(foldedNeedle);
}
