#include "quelvane_app/utils/select_dialog.h"

#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/utils/select_list_model.h"
#include "quelvane_app/utils/select_list_view.h"
#include "quelvane_i18n/translations.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr int kSelectDialogBox = 500;
constexpr int kListWidth = 316;
constexpr int kListHeight = 381;
constexpr int kListMargin = 10;
constexpr int kFilterHeight = 40;
constexpr int kFilterGap = 8;

// Keys the filter field hands to the list, which moves through the entries shown.
bool movesThroughList(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}
} // namespace

SelectDialog::SelectDialog(QWidget *screen, std::function<void(int)> onSelected, const QStringList &entries,
                           const QString &title, int selectedIndex, std::optional<SelectSearch> search)
    : QVModal(title, screen), m_onSelected(std::move(onSelected)), m_view(new SelectListView)
{
    setObjectName(QStringLiteral("selectDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMaximumBoxSize(QSize(kSelectDialogBox, kSelectDialogBox));

    m_view->setObjectName(QStringLiteral("selectDialog.list"));
    m_view->setAccessibleName(title);
    m_view->setEntries(entries, selectedIndex);
    connect(m_view, &SelectListView::entryPicked, this, &SelectDialog::pick);

    auto *holder = new QWidget;
    auto *margins = new QVBoxLayout(holder);
    margins->setContentsMargins(kListMargin, 0, kListMargin, 0);
    margins->setSpacing(kFilterGap);
    setContent(holder);
    int listHeight = kListHeight;
    if (search) {
        addFilter(*search);
        // The box stays as tall as without the field: the list gives up the field's room.
        listHeight -= m_filter->sizeHint().height() + kFilterGap;
    }
    // Short lists shrink to their entries; long ones scroll within the list's full height.
    m_view->fitToEntries(kListWidth, listHeight);
    margins->addWidget(m_view);
}

void SelectDialog::addFilter(const SelectSearch &search)
{
    m_view->entries()->setSearchTerms(search.terms);
    m_filter = new QVInput(QVInputType::text, search.label);
    m_filter->setObjectName(QStringLiteral("selectDialog.filter"));
    m_filter->setInputHeight(kFilterHeight);
    m_filter->setAccessibleName(search.label);
    connect(m_filter, &QVInput::textChanged, m_view, &SelectListView::setFilterText);
    m_view->steerFrom(m_filter->lineEdit());
    m_filter->lineEdit()->installEventFilter(this);
    // Letters typed while the list has the focus go to the field, not to the list's own search.
    m_view->installEventFilter(this);
    content()->layout()->addWidget(m_filter);
    retranslate();
}

void SelectDialog::retranslate()
{
    m_view->setEmptyText(i18n::tr.ornet.select.no_matches());
}

bool SelectDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_filter)
        return QVModal::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_filter->lineEdit())
        return filterKey(key) || QVModal::eventFilter(watched, event);
    // Space stays the list's: it picks the current entry.
    const bool typesText = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                           key->text() != QStringLiteral(" ") &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (watched == m_view && typesText) {
        m_filter->focusInput();
        QApplication::sendEvent(m_filter->lineEdit(), event);
        return true;
    }
    return QVModal::eventFilter(watched, event);
}

bool SelectDialog::filterKey(QKeyEvent *key)
{
    if (movesThroughList(key->key())) {
        QApplication::sendEvent(m_view, key);
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_view->currentIndex().isValid())
            pick(m_view->entryRow(m_view->currentIndex())); // last: the dialog closes
        return true;
    case Qt::Key_Escape:
        if (m_filter->text().isEmpty())
            return false; // on to the dialog, which closes
        m_filter->setText(QString());
        return true;
    default:
        return false;
    }
}

void SelectDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape from the list clears a filter before it closes the dialog, as from the field.
    if (event->key() == Qt::Key_Escape && m_filter && !m_filter->text().isEmpty()) {
        m_filter->setText(QString());
        m_filter->focusInput();
        event->accept();
        return;
    }
    QVModal::keyPressEvent(event);
}

void SelectDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_filter)
        retranslate();
    QVModal::changeEvent(event);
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
    if (m_filter)
        m_filter->focusInput();
}

SelectDialog *showSelectDialog(QWidget *screen, std::function<void(int)> onSelected,
                               const QStringList &entries, const QString &title, int selectedIndex,
                               std::optional<SelectSearch> search)
{
    auto *dialog =
        new SelectDialog(screen, std::move(onSelected), entries, title, selectedIndex, std::move(search));
    dialog->open();
    return dialog;
}

#include "moc_select_dialog.cpp"
