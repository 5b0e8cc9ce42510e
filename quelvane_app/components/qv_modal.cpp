#include "quelvane_app/components/qv_modal.h"

#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/window_translucency.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kShadow = 18; // room around the box for its shadow
constexpr qreal kQvModalRadius = 12.0;
constexpr int kQvModalPadding = 16;
constexpr int kMinimumWidth = 316;
// Space kept free between the box and the edges of the screen.
constexpr int kScreenMargin = 16;

// Refits the modal when its content changes size (a message shown, a section opened): the box
// grows instead of hiding the change below a scroll bar. Once per burst of changes, after the
// layout has taken them in.
class ContentSizeWatcher : public QObject {
public:
    explicit ContentSizeWatcher(QVModal *modal) : QObject(modal), m_modal(modal) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest && m_modal->isVisible() && !m_queued) {
            m_queued = true;
            QTimer::singleShot(0, this, [this] {
                m_queued = false;
                if (m_modal->isVisible())
                    m_modal->fitToWindow();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QVModal *m_modal;
    bool m_queued = false;
};
} // namespace

QVModal::QVModal(const QString &title, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_scroll(new QScrollArea(this)),
      m_body(new QWidget), m_bodyLayout(new QVBoxLayout(m_body)), m_title(new QLabel(m_body)),
      m_actionRow(new QWidget(m_body)), m_actions(new QHBoxLayout(m_actionRow))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::WindowModal);
    setObjectName(QStringLiteral("qvModal"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(kShadow, kShadow, kShadow, kShadow);
    outer->setSpacing(0);
    outer->addWidget(m_scroll);
    // The controls stay at the bottom of the box while a long content scrolls above them.
    m_actionRow->setParent(this);
    m_actionRow->setObjectName(QStringLiteral("qvModal.actions"));
    outer->addWidget(m_actionRow);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The box scrolls to the control that takes the focus; the box itself is no Tab stop.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_scroll->setWidget(m_body);
    m_body->setAutoFillBackground(false);

    m_bodyLayout->setContentsMargins(kQvModalPadding, kQvModalPadding, kQvModalPadding, kQvModalPadding);
    m_bodyLayout->setSpacing(kQvModalPadding);
    m_title->setObjectName(QStringLiteral("qvModal.title"));
    m_title->setFont(qvFont(20, QFont::Bold));
    m_title->setWordWrap(true);
    // Titles can carry names from the service; they are never read as markup.
    m_title->setTextFormat(Qt::PlainText);
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    m_title->setPalette(titlePalette);
    m_bodyLayout->addWidget(m_title);

    m_actions->setContentsMargins(kQvModalPadding, 0, kQvModalPadding, kQvModalPadding);
    m_actions->setSpacing(8);
    m_actions->addStretch(1);
    m_actionRow->hide();
    m_body->installEventFilter(new ContentSizeWatcher(this));

    setTitle(title);
}

QString QVModal::title() const
{
    return m_title->text();
}

void QVModal::setTitle(const QString &title)
{
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
    setWindowTitle(title);
    setAccessibleName(title);
}

void QVModal::setContent(QWidget *content)
{
    if (m_content && m_content != content) {
        delete m_content;
    }
    m_content = content;
    if (content) {
        m_bodyLayout->insertWidget(1, content);
    }
}

void QVModal::addActionWidget(QWidget *action)
{
    m_actions->addWidget(action);
    m_actionRow->show();
}

void QVModal::setMaximumBoxSize(const QSize &size)
{
    m_maximumBox = size;
}

QWidget *QVModal::ownerWindow() const
{
    return parentWidget() ? parentWidget()->window() : nullptr;
}

// As tall as the content, up to the screen the owner window is on (not the window itself: the
// client's window is narrow and short, its dialogs are not); centred over the owner and kept on
// its screen.
void QVModal::fitToWindow()
{
    QWidget *owner = ownerWindow();
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QRect area = available.adjusted(kScreenMargin, kScreenMargin, -kScreenMargin, -kScreenMargin);
    const QPoint centre = owner ? owner->mapToGlobal(owner->rect().center()) : area.center();

    // The box may reach the screen's edges; its shadow may fall beyond them.
    const int maxHeight = qMin(area.height(), m_maximumBox.height());
    const int maxWidth = qMax(kMinimumWidth, qMin(area.width(), m_maximumBox.width()));

    m_bodyLayout->activate();
    const QSize hint = m_body->sizeHint();
    const bool withActions = !m_actionRow->isHidden();
    const int width = qBound(kMinimumWidth,
                             qMax(hint.width(), withActions ? m_actionRow->sizeHint().width() : 0), maxWidth);
    const int actionsHeight = withActions ? m_actionRow->sizeHint().height() : 0;
    const int bodyHeight = m_body->hasHeightForWidth() ? m_body->heightForWidth(width) : hint.height();
    const int height = qMin(bodyHeight + actionsHeight, maxHeight);

    // Centred over its window, moved as little as needed to stay on the screen.
    QRect box(QPoint(0, 0), QSize(width, height));
    box.moveCenter(centre);
    box.moveLeft(qBound(area.left(), box.left(), qMax(area.left(), area.right() - box.width() + 1)));
    box.moveTop(qBound(area.top(), box.top(), qMax(area.top(), area.bottom() - box.height() + 1)));
    setFixedSize(width + 2 * kShadow, height + 2 * kShadow);
    move(box.topLeft() - QPoint(kShadow, kShadow));
}

void QVModal::showEvent(QShowEvent *event)
{
    fitToWindow();
    // A compositor may have come or gone since the last time.
    clipToBox();
    QDialog::showEvent(event);
}

void QVModal::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    clipToBox();
}

void QVModal::clipToBox()
{
    QPainterPath box;
    box.addRoundedRect(QRectF(boxRect()), kQvModalRadius, kQvModalRadius);
    clipToShapeWithoutCompositing(this, box);
}

void QVModal::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !m_dismissible) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QRect QVModal::boxRect() const
{
    return rect().adjusted(kShadow, kShadow, -kShadow, -kShadow);
}

void QVModal::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(boxRect());
    // A soft shadow made of widening, fading outlines.
    painter.setBrush(Qt::NoBrush);
    for (int i = kShadow; i > 0; i -= 2) {
        const qreal fade = 1.0 - static_cast<qreal>(i) / kShadow;
        painter.setPen(QPen(QVPalette::withOpacity(QVPalette::darkBlue, 0.035 * fade), 2.0));
        const QRectF ring = box.adjusted(-i + 1, -i + 4, i - 1, i - 1);
        painter.drawRoundedRect(ring, kQvModalRadius + i, kQvModalRadius + i);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QVPalette::white);
    painter.drawRoundedRect(box, kQvModalRadius, kQvModalRadius);
    if (!mask().isEmpty()) {
        // Cut to its box the dialog casts no shadow; a thin edge keeps it apart from a white page.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QVPalette::withOpacity(QVPalette::darkBlue, 0.25), 1.0));
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kQvModalRadius, kQvModalRadius);
    }
}

#include "moc_qv_modal.cpp"
