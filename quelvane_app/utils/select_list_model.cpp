#include "quelvane_app/utils/select_list_model.h"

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

#include "moc_select_list_model.cpp"
