/*
 * Narrows a flat list of entries to those that match a search text, by holding the matching entry
 * rows in ascending order. Row n of this model stands for the n-th held row, so mapping to the
 * source is a lookup and mapping back a binary search. New entries or a new text rebuild the rows
 * inside a model reset, which invalidates earlier indexes.
 */
#include "quelvane_app/utils/select_filter_model.h"

#include "quelvane_app/utils/search_text.h"
#include "quelvane_app/utils/select_list_model.h"

#include <algorithm>
#include <numeric>

SelectFilterModel::SelectFilterModel(QObject *parent) : QAbstractProxyModel(parent) {}

void SelectFilterModel::setEntries(SelectListModel *entries)
{
    beginResetModel();
    m_entries = entries;
    QAbstractProxyModel::setSourceModel(entries);
    // Not narrowing: the rows held so far number the previous entries.
    refilter(false);
    endResetModel();
}

void SelectFilterModel::setSearchText(const QString &text)
{
    if (text == m_text)
        return;
    const QString folded = foldForSearch(text);
    // From "an" to "ban" is narrowing too, since whatever holds the new text holds the old; from
    // "ban" to "ba" all entries are looked at again. Compared before m_folded is replaced.
    const bool narrowing = !m_folded.isEmpty() && folded.contains(m_folded);
    m_text = text;
    m_folded = folded;
    // One reset rather than a removal per gap: a filter over thousands of entries leaves
    // thousands of gaps, and the list lays itself out once either way.
    beginResetModel();
    refilter(narrowing);
    endResetModel();
}

void SelectFilterModel::refilter(bool narrowing)
{
    if (!m_entries) {
        m_rows.clear();
        return;
    }
    if (m_folded.isEmpty()) {
        m_rows.resize(static_cast<std::size_t>(m_entries->rowCount()));
        std::iota(m_rows.begin(), m_rows.end(), 0);
        return;
    }
    // What the longer text finds lies within what the shorter one found.
    std::vector<int> candidates;
    if (narrowing) {
        candidates.swap(m_rows);
    } else {
        candidates.resize(static_cast<std::size_t>(m_entries->rowCount()));
        std::iota(candidates.begin(), candidates.end(), 0);
    }
    m_rows.clear();
    // The candidates' order is kept, so the rows stay ascending, as the binary search in
    // mapFromSource needs.
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(m_rows),
                 [this](int row) { return m_entries->matches(row, m_folded); });
}

QModelIndex SelectFilterModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= rowCount())
        return {};
    return createIndex(row, column);
}

QModelIndex SelectFilterModel::parent(const QModelIndex &) const
{
    return {};
}

int SelectFilterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SelectFilterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QModelIndex SelectFilterModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!m_entries || !proxyIndex.isValid() || proxyIndex.row() >= rowCount())
        return {};
    return m_entries->index(m_rows[static_cast<std::size_t>(proxyIndex.row())], 0);
}

QModelIndex SelectFilterModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!m_entries || !sourceIndex.isValid() || sourceIndex.model() != m_entries)
        return {};
    // With entries 2, 5 and 9 shown, entry 5 maps to row 1; for entry 4 the search stops at 5,
    // which differs, so the entry is hidden.
    const auto found = std::lower_bound(m_rows.begin(), m_rows.end(), sourceIndex.row());
    if (found == m_rows.end() || *found != sourceIndex.row())
        return {};
    return createIndex(static_cast<int>(found - m_rows.begin()), 0);
}

#include "moc_select_filter_model.cpp"
