/*
 * Builds the small widgets the log pages share, and a stacked body that shows one of four pages:
 * loading, error, empty or content. The constructor creates the three notice pages once and takes
 * in the content widget; the show methods then refill the texts of a notice before making it
 * current. The retry button just raises retryRequested and leaves the page as it is, so the owner
 * has to start the new attempt and call the next show method.
 */
#include "quelvane_app/screens/audit_logs/log_page_parts.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"

#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

namespace log_page_parts {

void setLabelColour(QLabel *label, const QColor &colour)
{
    // Changes a copy of the label's own palette, so its other colour roles are kept. WindowText is
    // the role a QLabel draws its text with.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel *plainLabel(const QString &text, qreal size, QFont::Weight weight, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // With QLabel's default automatic format, a text such as "<b>x</b>" would be rendered as
    // markup instead of being shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(qvFont(size, weight));
    setLabelColour(label, colour);
    return label;
}

QFont monoFont(qreal pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // setPixelSize takes whole pixels, so 12.5 becomes 13.
    font.setPixelSize(qRound(pixelSize));
    return font;
}

QWidget *verticalSeparator(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedSize(1, 24);
    // A plain QWidget leaves its background unpainted by default. With this set, Qt fills it with
    // the palette's Window colour, and that fill is the whole line.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, border);
    line->setPalette(palette);
    return line;
}

QWidget *horizontalDivider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    // The width stays free, so a layout can stretch the line across its column.
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, border);
    line->setPalette(palette);
    return line;
}

QVBoxLayout *whiteColumn(QWidget *window)
{
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QVPalette::white);
    window->setPalette(palette);
    // Passing `window` installs the layout on it, so `window` must not have a layout yet.
    auto *column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QVIconButton *detailsButton(const QString &tooltip, QWidget *parent)
{
    return new QVIconButton(QString::fromLatin1(QVIcons::info), tooltip, 20, blue, parent);
}

} // namespace log_page_parts

using namespace log_page_parts;

namespace {
// Returns the new page and hands its layout out through `column`. The stretch added here is half
// of the centring: the caller adds its widgets and then a second, equal stretch, which keeps them
// in the vertical middle.
QWidget *centredColumn(QWidget *parent, QVBoxLayout *&column)
{
    auto *page = new QWidget(parent);
    column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(10);
    column->addStretch(1);
    return page;
}

QLabel *centredText(const QString &text, qreal size, QFont::Weight weight, const QColor &colour)
{
    // Created without a parent; adding it to a page's layout makes the page its owner.
    QLabel *label = plainLabel(text, size, weight, colour);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

// `content` becomes a child of the stack when it is added at the end. The first widget added to a
// QStackedWidget becomes the current one, so the body starts on the loading page, with an empty
// text, until a show method is called.
LogPageBody::LogPageBody(const QString &name, QWidget *content, QWidget *parent)
    : QStackedWidget(parent), m_content(content)
{
    setObjectName(name + QStringLiteral(".body"));
    QVBoxLayout *column = nullptr;

    m_loading = centredColumn(this, column);
    m_loading->setObjectName(name + QStringLiteral(".loading"));
    column->addWidget(new QVLoadingIcon(32, QVPalette::darkBlue), 0, Qt::AlignHCenter);
    m_loadingText = centredText(QString(), 14, QFont::Medium, QVPalette::darkBlue);
    column->addWidget(m_loadingText);
    column->addStretch(1);
    addWidget(m_loading);

    // `column` now points at the error page's layout, so the loading page's widgets must have been
    // added before this call.
    m_error = centredColumn(this, column);
    m_error->setObjectName(name + QStringLiteral(".error"));
    column->addWidget(new QVIcon(QString::fromLatin1(QVIcons::error), 48, QVPalette::errorRed), 0,
                      Qt::AlignHCenter);
    m_errorTitle = centredText(QString(), 16, QFont::DemiBold, QVPalette::errorRed);
    m_errorText = centredText(QString(), 13, QFont::Normal, QVPalette::darkBlue);
    m_errorText->setObjectName(name + QStringLiteral(".errorText"));
    // Lets the user select the error text with the mouse, for example to copy it.
    m_errorText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_errorHint = centredText(QString(), 12, QFont::Normal, grey);
    m_retry = new QVButton(QString(), QVButtonType::primary);
    m_retry->setObjectName(name + QStringLiteral(".retry"));
    connect(m_retry, &QVButton::clicked, this, &LogPageBody::retryRequested);
    column->addWidget(m_errorTitle);
    column->addWidget(m_errorText);
    column->addWidget(m_errorHint);
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    addWidget(m_error);

    m_empty = centredColumn(this, column);
    m_empty->setObjectName(name + QStringLiteral(".empty"));
    column->addWidget(new QVIcon(QString::fromLatin1(QVIcons::inbox), 48, grey), 0, Qt::AlignHCenter);
    m_emptyTitle = centredText(QString(), 16, QFont::DemiBold, QVPalette::darkBlue);
    m_emptyTitle->setObjectName(name + QStringLiteral(".emptyTitle"));
    m_emptySubtitle = centredText(QString(), 13, QFont::Normal, grey);
    column->addWidget(m_emptyTitle);
    column->addWidget(m_emptySubtitle);
    column->addStretch(1);
    addWidget(m_empty);

    addWidget(m_content);
}

void LogPageBody::showLoading(const QString &text)
{
    m_loadingText->setText(text);
    // A hidden label takes no part in the layout, so without a text the indicator is centred by
    // itself.
    m_loadingText->setVisible(!text.isEmpty());
    setCurrentWidget(m_loading);
}

void LogPageBody::showError(const QString &title, const QString &error, const QString &hint,
                            const QString &retryLabel)
{
    m_errorTitle->setText(title);
    m_errorText->setText(error);
    m_errorHint->setText(hint);
    // Set on each call because the label is reused: a hint hidden by an earlier error has to
    // reappear when the next one brings a text.
    m_errorHint->setVisible(!hint.isEmpty());
    m_retry->setLabel(retryLabel);
    setCurrentWidget(m_error);
}

void LogPageBody::showEmpty(const QString &title, const QString &subtitle)
{
    m_emptyTitle->setText(title);
    m_emptySubtitle->setText(subtitle);
    m_emptySubtitle->setVisible(!subtitle.isEmpty());
    setCurrentWidget(m_empty);
}

void LogPageBody::showContent()
{
    setCurrentWidget(m_content);
}

QString LogPageBody::errorText() const
{
    return m_errorText->text();
}

#include "moc_log_page_parts.cpp"
