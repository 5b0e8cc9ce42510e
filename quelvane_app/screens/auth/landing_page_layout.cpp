/*
 * Nests a content widget in a branded column and that column in a centred frame, and passes
 * content calls straight on to the column. With a footer, the version text is rebuilt from
 * AuthProvider on provider changes and on a language change.
 */
#include "quelvane_app/screens/auth/landing_page_layout.h"

#include "quelvane_app/components/frame/branded_column.h"
#include "quelvane_app/components/frame/layout_centered.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/screens/settings/language_dialog.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QVBoxLayout>

LandingPageLayout::LandingPageLayout(QWidget *content, bool footer, QWidget *parent)
    : QWidget(parent), m_frame(new LayoutCentered(this)), m_column(new BrandedColumn)
{
    setObjectName(QStringLiteral("landingPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->setBackground(QString::fromLatin1(QVAssets::background));
    m_column->setContent(content);
    m_frame->setContent(m_column);
    m_frame->setFooterVisible(footer);
    connect(m_frame, &LayoutCentered::changeLanguageRequested, this,
            [this] { showChangeLanguageDialog(this); });
    // Decided once at construction: without a footer there is no connection, so provider changes
    // do not reach this widget.
    if (footer) {
        connect(&AuthProvider::instance(), &Provider::changed, this, &LandingPageLayout::renderFooter);
        renderFooter();
    }
}

void LandingPageLayout::setContent(QWidget *content)
{
    m_column->setContent(content);
}

QWidget *LandingPageLayout::content() const
{
    return m_column->content();
}

void LandingPageLayout::renderFooter()
{
    const auto &version = AuthProvider::instance().currentVersion();
    // While no version is known, "..." stands in its place; a later change signal from the
    // provider rebuilds the text.
    m_frame->setFooterText(i18n::tr.common.version_version(version ? QString::fromStdString(version->tag)
                                                                   : QStringLiteral("...")));
}

void LandingPageLayout::changeEvent(QEvent *event)
{
    // The footer holds a finished string in the language of the moment it was built, so it has to
    // be built again.
    if (event->type() == QEvent::LanguageChange && m_frame->isFooterVisible()) {
        renderFooter();
    }
    QWidget::changeEvent(event);
}

#include "moc_landing_page_layout.cpp"
