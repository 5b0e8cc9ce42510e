/*
 * Shows a column header as a label and an icon, and reports a left click or a Return, Enter or
 * Space key through the clicked signal. A click doesn't alter the sort state: the owner answers
 * the signal and calls setSortState, which updates the flags, the colours and the icon together.
 */
#include "quelvane_app/screens/audit_logs/sort_header.h"

#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

SortHeader::SortHeader(const QString &label, QWidget *parent)
    : QWidget(parent), m_label(log_page_parts::plainLabel(label, 13, QFont::Bold)),
      m_icon(new QVIcon(QString::fromLatin1(QVIcons::unfold), 14, log_page_parts::grey))
{
    setCursor(Qt::PointingHandCursor);
    // Accepts focus by Tab as well as by click; without focus, keyPressEvent would get no keys.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(label);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(m_label);
    row->addWidget(m_icon);
    row->addStretch(1);
    setSortState(false, false);
}

void SortHeader::setLabel(const QString &label)
{
    m_label->setText(label);
    // Kept in step with the visible text, since the accessible name is stored separately.
    setAccessibleName(label);
}

QString SortHeader::label() const
{
    return m_label->text();
}

void SortHeader::setSortState(bool sorted, bool ascending)
{
    m_sorted = sorted;
    m_ascending = ascending;
    const QColor colour = sorted ? QVPalette::secondAccent : QVPalette::darkBlue;
    log_page_parts::setLabelColour(m_label, colour);
    if (sorted) {
        m_icon->setIconName(QString::fromLatin1(ascending ? QVIcons::arrowUp : QVIcons::arrowDown));
        m_icon->setColor(QVPalette::secondAccent);
    } else {
        m_icon->setIconName(QString::fromLatin1(QVIcons::unfold));
        m_icon->setColor(log_page_parts::grey);
    }
}

void SortHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // The release also arrives here when the pointer was dragged off the header after the press,
    // so the position is tested and such a release doesn't count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void SortHeader::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked();
        // Returning without the base call leaves the event accepted. Other keys go to QWidget,
        // which ignores them so that a parent can handle them.
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "moc_sort_header.cpp"
