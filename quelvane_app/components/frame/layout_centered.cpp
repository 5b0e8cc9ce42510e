#include "quelvane_app/components/frame/layout_centered.h"
#include "quelvane_app/components/frame/content_swap.h"

#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int kFooterBottom = 35;
constexpr qreal kFooterSize = 15.0;
const QString kSeparator = QStringLiteral("   |   ");
} // namespace

LayoutCentered::LayoutCentered(QWidget *parent) : QWidget(parent), m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("layoutCentered.footer"));
    auto *footerRow = new QHBoxLayout(m_footer);
    footerRow->setContentsMargins(0, 0, 0, 0);
    footerRow->setSpacing(0);
    footerRow->addStretch(1);
    m_footerText = new QLabel(m_footer);
    m_footerText->setObjectName(QStringLiteral("layoutCentered.footerText"));
    m_footerText->setTextFormat(Qt::PlainText);
    m_footerText->setFont(qvFont(kFooterSize));
    // The footer lies on the middle of the background's blue band (from the accent to the second
    // accent), or on white where no background is drawn: the kit's dark text blue reads on both
    // (a light grey was about 1.4:1 on the band).
    QPalette textColour = m_footerText->palette();
    textColour.setColor(QPalette::WindowText, QVPalette::darkBlue);
    m_footerText->setPalette(textColour);
    footerRow->addWidget(m_footerText);
    m_changeLanguage = new ClickableText({}, m_footer);
    m_changeLanguage->setObjectName(QStringLiteral("layoutCentered.changeLanguage"));
    m_changeLanguage->setFont(qvFont(kFooterSize, QFont::Bold));
    m_changeLanguage->setTextColor(QVPalette::darkBlue);
    // The accent ring would hardly show on the band; the dark text blue stands out from every shade
    // of it (and from the white of a layout without background).
    m_changeLanguage->setFocusRingColor(QVPalette::darkBlue);
    connect(m_changeLanguage, &ClickableText::clicked, this, &LayoutCentered::changeLanguageRequested);
    footerRow->addWidget(m_changeLanguage);
    footerRow->addStretch(1);

    retranslate();
    applyFooter();
}

void LayoutCentered::setBackground(const QString &picturePath)
{
    m_background = picturePath;
    update();
}

void LayoutCentered::setContent(QWidget *content)
{
    retireContent(m_content, content);
    m_content = content;
    applyFooter();
    // Shown at once rather than on the next event-loop turn, so the new content takes clicks and
    // focus right away.
    if (m_content)
        m_content->show();
}

void LayoutCentered::setFooterVisible(bool visible)
{
    m_footerVisible = visible;
    applyFooter();
}

void LayoutCentered::setFooterText(const QString &text)
{
    m_footerText->setText(text + kSeparator);
}

QString LayoutCentered::footerText() const
{
    QString text = m_footerText->text();
    text.chop(kSeparator.size());
    return text;
}

void LayoutCentered::retranslate()
{
    m_changeLanguage->setText(i18n::tr.common.change_language());
}

void LayoutCentered::applyFooter()
{
    while (QLayoutItem *item = m_column->takeAt(0)) {
        delete item;
    }
    // The footer's room is mirrored above the content so that the content stays in the middle.
    const int footerRoom = m_footerVisible ? m_footer->sizeHint().height() + kFooterBottom : 0;
    m_column->addSpacing(footerRoom);
    m_column->addStretch(1);
    if (m_content) {
        m_column->addWidget(m_content, 0, Qt::AlignHCenter);
    }
    m_column->addStretch(1);
    if (m_footerVisible) {
        m_column->addWidget(m_footer);
        m_column->addSpacing(kFooterBottom);
    }
    m_footer->setVisible(m_footerVisible);
}

void LayoutCentered::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), QVPalette::white);
    if (!m_background.isEmpty()) {
        QVAssets::paintCover(painter, QRectF(rect()), m_background, Qt::AlignBottom | Qt::AlignHCenter);
    }
}

void LayoutCentered::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

#include "moc_layout_centered.cpp"
