#include "quelvane_app/screens/audit_logs/action_chip.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kIconSize = 14;
constexpr int kPadX = 8;
constexpr int kGap = 4;
constexpr int kHeight = 24;
constexpr qreal kFontSize = 12;
} // namespace

ActionChip::ActionChip(LogAction action, QWidget *parent)
    : QLabel(parent), m_action(action), m_label(QString::fromStdString(displayLabel(action)))
{
    setTextFormat(Qt::PlainText);
    setText(m_label);
    setAccessibleName(m_label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor ActionChip::colourOf(LogAction action)
{
    using namespace log_page_parts;
    switch (action) {
    case LogAction::routeCreated:
        return green;
    case LogAction::routeDeleted:
    case LogAction::routeFailed:
        return QVPalette::errorRed;
    case LogAction::routeEdited:
        return blue;
    case LogAction::routeStarted:
    case LogAction::routeConnected:
        return teal;
    case LogAction::routeStopped:
        return grey;
    case LogAction::routeReconnecting:
    case LogAction::routeRefreshing:
        return orange;
    }
    return grey;
}

const char *ActionChip::iconOf(LogAction action)
{
    switch (action) {
    case LogAction::routeCreated:
        return QVIcons::plus;
    case LogAction::routeDeleted:
        return QVIcons::trash;
    case LogAction::routeEdited:
        return QVIcons::edit;
    case LogAction::routeStarted:
        return QVIcons::play;
    case LogAction::routeConnected:
        return QVIcons::link;
    case LogAction::routeStopped:
        return QVIcons::stop;
    case LogAction::routeFailed:
        return QVIcons::error;
    case LogAction::routeReconnecting:
    case LogAction::routeRefreshing:
        return QVIcons::sync;
    }
    return QVIcons::info;
}

QSize ActionChip::sizeHint() const
{
    const QFontMetrics metrics(qvFont(kFontSize, QFont::DemiBold));
    return {2 * kPadX + kIconSize + kGap + metrics.horizontalAdvance(m_label) + 2, kHeight};
}

void ActionChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = colourOf(m_action);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QVPalette::withOpacity(colour, 0.3), 1.0));
    painter.setBrush(QVPalette::withOpacity(colour, 0.1));
    painter.drawRoundedRect(box, kHeight / 2.0, kHeight / 2.0);
    const QRect icon(kPadX, (height() - kIconSize) / 2, kIconSize, kIconSize);
    QVAssets::paintIcon(painter, QRectF(icon), QString::fromLatin1(iconOf(m_action)), colour);
    painter.setPen(colour);
    painter.setFont(qvFont(kFontSize, QFont::DemiBold));
    painter.drawText(QRect(icon.right() + 1 + kGap, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                     m_label);
}
