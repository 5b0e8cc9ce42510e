/*
 * Lets the user pick how often pages refresh, in a menu that follows PageRefreshProvider. A choice
 * goes to the provider first and then to the service; a change in the provider comes back through
 * render(), which only moves the selection. Each item pairs a translated text with the
 * untranslated period, and it is the period that is looked up, stored and sent.
 */
#include "quelvane_app/screens/settings/refresh_page.h"

#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/page_refresh_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/refresh_period_text.h"
#include "quelvane_i18n/translations.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kRefreshPageTextSize = 14;
} // namespace

RefreshMenu::RefreshMenu(QWidget *parent)
    : QWidget(parent), m_label(new QLabel(this)), m_menu(new QComboBox(this))
{
    setObjectName(QStringLiteral("settings.refreshPeriod"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setFont(qvFont(kRefreshPageTextSize, QFont::Medium));
    row->addWidget(m_label, 1);
    m_menu->setObjectName(QStringLiteral("settings.refreshPeriod.menu"));
    // The items show the period in the current language and carry the period itself.
    for (const QString &period : PageRefreshProvider::refreshPeriodTexts())
        m_menu->addItem(refreshPeriodText(period), period);
    m_menu->setFont(qvFont(kRefreshPageTextSize, QFont::Medium));
    // activated fires only for a choice by the user, not for setCurrentIndex(), so render() cannot
    // set off another save.
    connect(m_menu, &QComboBox::activated, this, &RefreshMenu::choose);
    connect(&PageRefreshProvider::instance(), &Provider::changed, this, &RefreshMenu::render);
    row->addWidget(m_menu);
    // The texts are set through a null event, then render() selects the current period; it needs
    // the items to be in the menu already.
    changeEvent(nullptr);
    render();
}

void RefreshMenu::render()
{
    // Searches the periods the items carry, not their shown texts, so the language makes no
    // difference. An unknown period gives -1, which leaves the menu with nothing selected.
    const int index = m_menu->findData(PageRefreshProvider::instance().selectedRefreshPeriod());
    m_menu->setCurrentIndex(index);
}

void RefreshMenu::choose(int index)
{
    const QString text = m_menu->itemData(index).toString();
    PageRefreshProvider::instance().updateSelectedRefreshPeriod(text);
    // Not awaited: the choice already counts here; the service remembers it for the next start.
    startDetached(RPCClient::instance().setRefreshPeriod(text.toStdString()), "Saving the refresh period");
}

void RefreshMenu::changeEvent(QEvent *event)
{
    if (!event || event->type() == QEvent::LanguageChange) {
        m_label->setText(i18n::tr.app.refresh_nodesservices());
        setToolTip(i18n::tr.app.refresh_nodesservices());
        // Only the shown texts are replaced. The periods and the selected index stay, so a change
        // of language does not touch the setting.
        for (int i = 0; i < m_menu->count(); ++i)
            m_menu->setItemText(i, refreshPeriodText(m_menu->itemData(i).toString()));
    }
    if (event)
        QWidget::changeEvent(event);
}

#include "moc_refresh_page.cpp"
