/*
 * Builds the audit-log window: a dark band with the title and two painted tabs over a stack of two
 * pages, the action log and the traffic log. A click or key press on a tab runs its onClick, which
 * calls showTab() to switch the page and mark the tab. Tabs, pages and labels are matched by index
 * alone, so their order must agree wherever they are set up. showAuditLogDialog() opens the window
 * over the caller's own.
 */
#include "quelvane_app/screens/audit_logs/audit_logs_screen.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/screens/audit_logs/action_logs_screen.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_app/screens/audit_logs/traffic_logs_screen.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <functional>

namespace {
constexpr int kTitleBarHeight = 40;
constexpr int kTabHeight = 40;
constexpr int kAuditLogsScreenIconSize = 16;
constexpr int kIndicator = 3;

// The window's dark band: the title over the tab bar.
class TitleBand : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The gradient runs from corner to corner of the current size, so it stretches with the
    // window.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, QVPalette::topBarStart);
        gradient.setColorAt(1, QVPalette::topBarEnd);
        painter.fillRect(rect(), gradient);
    }
};
} // namespace

// One tab: an icon, 4 px and the label, white, at 30 % opacity while not selected, with an
// indicator as wide as the tab under the selected one.
class AuditLogTab : public QWidget {
public:
    // The strong focus policy lets the tab take focus by click or Tab key, without which
    // keyPressEvent() would not be reached. The expanding width lets the tabs share the row.
    AuditLogTab(const char *icon, QWidget *parent) : QWidget(parent), m_icon(QString::fromLatin1(icon))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFixedHeight(kTabHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void setLabel(const QString &label)
    {
        m_label = label;
        // The label is only painted, so assistive tools learn it through the accessible name.
        setAccessibleName(label);
        update();
    }
    QString label() const { return m_label; }
    // Changes only the look of the tab; showTab() switches the page along with it.
    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }
    bool isSelected() const { return m_selected; }
    // Run by mouse and keyboard alike; both handlers test it first, because calling an empty
    // std::function throws.
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = m_selected ? QVPalette::white : QVPalette::withOpacity(QVPalette::white, 0.3);
        const QFont font = qvFont(12, QFont::DemiBold);
        const int textWidth = QFontMetrics(font).horizontalAdvance(m_label);
        const int contentWidth = kAuditLogsScreenIconSize + 4 + textWidth;
        // Centres icon, gap and label as one block. In a tab 500 wide with a label of 80, the
        // block is 16 + 4 + 80 = 100, so the icon starts at 200 and the text at 220.
        const int left = (width() - contentWidth) / 2;
        const QRectF icon(left, (height() - kAuditLogsScreenIconSize) / 2.0, kAuditLogsScreenIconSize,
                          kAuditLogsScreenIconSize);
        QVAssets::paintIcon(painter, icon, m_icon, colour);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(left + kAuditLogsScreenIconSize + 4, 0, textWidth + 2, height()),
                         Qt::AlignLeft | Qt::AlignVCenter, m_label);
        // Covers the bottom 3 of the 40 pixels, from 37 to 39, across the full width.
        if (m_selected)
            painter.fillRect(QRect(0, height() - kIndicator, width(), kIndicator), QVPalette::white);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acts on release and only inside the tab, so moving the pointer off before letting go
        // cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Space) && onClick) {
            onClick();
            return;
        }
        // Other keys go to the base class, which passes them on to the dialog; Escape can still
        // close the window that way.
        QWidget::keyPressEvent(event);
    }

private:
    QString m_icon;
    QString m_label;
    bool m_selected = false;
};

// Both pages are created here and not on first view, so the action log starts loading as soon as
// the window is built.
AuditLogsScreen::AuditLogsScreen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("auditLogs"));
    // The window deletes itself when closed, so a pointer kept to it is invalid from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *outer = log_page_parts::whiteColumn(this);
    auto *band = new TitleBand(this);
    auto *bandColumn = new QVBoxLayout(band);
    bandColumn->setContentsMargins(0, 0, 0, 0);
    bandColumn->setSpacing(0);
    m_title = new QLabel(band);
    m_title->setObjectName(QStringLiteral("auditLogs.title"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(qvFont(20, QFont::Bold));
    m_title->setFixedHeight(kTitleBarHeight);
    m_title->setContentsMargins(16, 0, 16, 0);
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, QVPalette::white);
    m_title->setPalette(titlePalette);
    bandColumn->addWidget(m_title);
    auto *tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(0);
    // The icon order sets the tab order: 0 is the action log and 1 the traffic log, as in the
    // pages added below and the labels in retranslate().
    const char *icons[] = {QVIcons::eventNote, QVIcons::swap};
    for (int i = 0; i < 2; ++i) {
        auto *tab = new AuditLogTab(icons[i], band);
        tab->setObjectName(QStringLiteral("auditLogs.tab.%1").arg(i));
        // The index is captured by value, so each tab keeps its own number after the loop ends.
        tab->onClick = [this, i] { showTab(i); };
        m_tabs << tab;
        tabRow->addWidget(tab);
    }
    bandColumn->addLayout(tabRow);
    outer->addWidget(band);

    m_pages = new QStackedWidget(this);
    m_actions = new ActionLogsScreen(m_pages);
    m_traffic = new TrafficLogsScreen(m_pages);
    m_pages->addWidget(m_actions);
    m_pages->addWidget(m_traffic);
    outer->addWidget(m_pages, 1);

    retranslate();
    // The stack already starts on its first page, but this call is what marks the first tab as
    // selected.
    showTab(0);
    QWidget *window = parent ? parent->window() : nullptr;
    // Takes the larger value for each side separately: over a window of 800 by 900 the result is
    // 1000 by 900. Without a parent the fixed size applies.
    const QSize size = window ? window->size().expandedTo(QSize(1000, 640)) : QSize(1100, 700);
    resize(size);
}

int AuditLogsScreen::shownIndex() const
{
    return m_pages->currentIndex();
}

// Ignores an index outside the tabs. Setting all tabs, not just the new one, also clears the
// previous selection.
void AuditLogsScreen::showTab(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    m_pages->setCurrentIndex(index);
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setSelected(i == index);
}

QWidget *AuditLogsScreen::tab(int index) const
{
    // Gives null for an index out of range, where operator[] would require a valid one.
    return m_tabs.value(index);
}

// Needs both tabs to exist, so the constructor calls it after creating them. The action-log page
// renews its own texts in its changeEvent().
void AuditLogsScreen::retranslate()
{
    using i18n::tr;
    m_title->setText(tr.audit_log.audit_logs());
    setWindowTitle(tr.audit_log.audit_logs());
    m_tabs[0]->setLabel(tr.audit_log.actions_logs());
    m_tabs[1]->setLabel(tr.audit_log.traffic_logs());
}

void AuditLogsScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// The window blocks input only to the caller's window and is shown without waiting for it to
// close. A null screen gives a window with no parent and the default size.
AuditLogsScreen *showAuditLogDialog(QWidget *screen)
{
    auto *window = new AuditLogsScreen(screen ? screen->window() : nullptr);
    window->setWindowModality(Qt::WindowModal);
    window->show();
    return window;
}

#include "moc_audit_logs_screen.cpp"
