#include "quelvane_app/utils/select_dialog.h"

#include "quelvane_app/utils/select_list_model.h"
#include "quelvane_app/utils/select_list_view.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr int kSelectDialogBox = 500;
constexpr int kListWidth = 316;
constexpr int kListHeight = 381;
constexpr int kListMargin = 10;
} // namespace

SelectDialog::SelectDialog(QWidget *screen, std::function<void(int)> onSelected, const QStringList &entries,
                           const QString &title, int selectedIndex)
    : QVModal(title, screen), m_onSelected(std::move(onSelected)), m_view(new SelectListView)
{
    setObjectName(QStringLiteral("selectDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMaximumBoxSize(QSize(kSelectDialogBox, kSelectDialogBox));

    m_view->setObjectName(QStringLiteral("selectDialog.list"));
    m_view->setAccessibleName(title);
    m_view->setEntries(entries, selectedIndex);
    // Short lists shrink to their entries; long ones scroll within the list's full height.
    m_view->fitToEntries(kListWidth, kListHeight);
    connect(m_view, &SelectListView::entryPicked, this, &SelectDialog::pick);

    auto *holder = new QWidget;
    auto *margins = new QVBoxLayout(holder);
    margins->setContentsMargins(kListMargin, 0, kListMargin, 0);
    margins->addWidget(m_view);
    setContent(holder);
}

int SelectDialog::entryCount() const
{
    return m_view->entries()->rowCount();
}

QString SelectDialog::entryText(int index) const
{
    return m_view->entries()->index(index, 0).data(Qt::DisplayRole).toString();
}

bool SelectDialog::isSelectedEntry(int index) const
{
    return m_view->entries()->index(index, 0).data(SelectListModel::SelectedRole).toBool();
}

QRect SelectDialog::entryRect(int index)
{
    const QModelIndex at = m_view->indexOfEntry(index);
    if (!at.isValid()) {
        return {};
    }
    m_view->scrollTo(at);
    return m_view->visualRect(at);
}

void SelectDialog::pick(int index)
{
    // The caller's answer may take the dialog's screen, and the dialog with it, away.
    QPointer<SelectDialog> guard(this);
    const std::function<void(int)> onSelected = m_onSelected;
    if (onSelected) {
        onSelected(index);
    }
    if (guard) {
        guard->accept();
    }
}

void SelectDialog::showEvent(QShowEvent *event)
{
    QVModal::showEvent(event);
    // Laid out at its final size now, the list can bring its current entry into view.
    m_view->scrollTo(m_view->currentIndex(), QAbstractItemView::PositionAtCenter);
}

SelectDialog *showSelectDialog(QWidget *screen, std::function<void(int)> onSelected,
                               const QStringList &entries, const QString &title, int selectedIndex)
{
    auto *dialog = new SelectDialog(screen, std::move(onSelected), entries, title, selectedIndex);
    dialog->open();
    return dialog;
}

#include "moc_select_dialog.cpp"
