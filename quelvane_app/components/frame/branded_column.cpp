/*
 * Builds a landing column whose logo and title stay for its whole life while the content beneath
 * them is exchanged. The constructor lays out the fixed parts from top to bottom, and setContent()
 * appends to the end of that same layout, so the order of these steps is the order on screen.
 */
#include "quelvane_app/components/frame/branded_column.h"
#include "quelvane_app/components/frame/content_swap.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr QSize kLogoSize(350, 100);
constexpr int kTitleGap = 4;
constexpr int kContentGap = 24;
constexpr int kSpaceBelow = 24;

// The logo picture at its fixed place in the column.
class Logo : public QWidget {
public:
    explicit Logo(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("landing.logo"));
        setFixedSize(kLogoSize);
        setAccessibleName(QStringLiteral("Quelvane Ornet"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QVAssets::paintPicture(painter, QRectF(rect()), QString::fromLatin1(QVAssets::logo));
    }
};
} // namespace

BrandedColumn::BrandedColumn(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, kSpaceBelow);
    // The layout adds no spacing of its own, so the gaps are exactly the explicit ones: 4 under
    // the logo, 24 under the title.
    m_layout->setSpacing(0);
    m_layout->addWidget(new Logo(this), 0, Qt::AlignHCenter);
    m_layout->addSpacing(kTitleGap);
    m_title = new QLabel(i18n::tr.ornet.titles.become_invisible(), this);
    m_title->setObjectName(QStringLiteral("landing.title"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(qvFont(22, QFont::ExtraBold));
    // Works on a copy of the label's palette so that only the text colour changes.
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    m_title->setPalette(palette);
    m_layout->addWidget(m_title, 0, Qt::AlignHCenter);
    m_layout->addSpacing(kContentGap);
}

void BrandedColumn::changeEvent(QEvent *event)
{
    // The label holds a finished string, so a language switch must fetch the title again.
    if (event->type() == QEvent::LanguageChange)
        m_title->setText(i18n::tr.ornet.titles.become_invisible());
    QWidget::changeEvent(event);
}

void BrandedColumn::setContent(QWidget *content)
{
    // Called before m_content is overwritten, while the earlier content can still be reached.
    retireContent(m_content, content);
    m_content = content;
    if (content) {
        // Adding it to the layout makes the column its parent, and thereby its owner. With null
        // nothing is added and content() returns null.
        m_layout->addWidget(content, 0, Qt::AlignHCenter);
        // Shown at once rather than on the next event-loop turn, so it takes clicks right away.
        content->show();
    }
}

#include "moc_branded_column.cpp"
