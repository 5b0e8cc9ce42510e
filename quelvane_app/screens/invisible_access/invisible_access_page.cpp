/*
 * Lays out the Invisible Access panel alone or in two columns with the map, and feeds the outcome
 * of each fetch into the panel's error text. Resize and show events both lead to arrange(), which
 * rebuilds the layout when the answer to "is there room for the map" changes. m_columns doubles as
 * the record of the current layout: null means the panel stands alone.
 */
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"

#include "quelvane_app/components/frame/layout_2_columns.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/inv_access_map.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"

#include <QHBoxLayout>

InvisibleAccessPage::InvisibleAccessPage(QWidget *parent)
    : QWidget(parent), m_row(new QHBoxLayout(this)), m_left(new InvAccessLeft(this))
{
    setObjectName(QStringLiteral("invisibleAccess.page"));
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_row->addWidget(m_left);

    m_driver = new PageRefreshDriver(this, AppRoute::invisibleAccess,
                                     [] { return InvisibleAccessProvider::instance().fetchData(); });
    m_driver->setOnFetched([this] { setErrorText(std::nullopt); });
    m_driver->setOnFailed([this] { setErrorText(PageRefreshDriver::unknownErrorText()); });
    // Captures nothing from the page, so it does not matter whether the page still exists when
    // this runs.
    m_driver->setOnDisposed([] {
        startDetached(InvisibleAccessProvider::instance().clearReadyState(), "Clearing Invisible Access");
    });
}

void InvisibleAccessPage::setErrorText(std::optional<QString> text)
{
    m_errorText = std::move(text);
    m_left->setErrorText(m_errorText);
}

void InvisibleAccessPage::arrange()
{
    const bool wide = InvisibleAccessProvider::screenBigEnoughForMap(this);
    // With the columns already up and still enough room, both sides are true and nothing is
    // rebuilt; the same holds for a narrow page without columns.
    if (wide == showsMap()) {
        return;
    }
    if (wide) {
        // The map is made once and kept through later switches, so it is hidden rather than
        // deleted when the page gets narrow.
        if (!m_map) {
            m_map = new InvAccessMap;
        }
        m_map->render();
        m_columns = new Layout2Columns(m_left, m_map, this);
        m_row->addWidget(m_columns);
        m_map->show();
    } else {
        // The panel and the map move out of the columns before these go away.
        m_left->setParent(this);
        // Clears any width limits left from the columns, so that the panel can fill the page.
        m_left->setMinimumWidth(0);
        m_left->setMaximumWidth(QWIDGETSIZE_MAX);
        m_row->addWidget(m_left);
        m_map->hide();
        m_map->setParent(this);
        delete m_columns;
        m_columns = nullptr;
    }
    // Qt hides a widget when its parent changes, so the panel has to be shown again after either
    // switch.
    m_left->show();
    m_left->render();
}

void InvisibleAccessPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void InvisibleAccessPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    arrange();
}

#include "moc_invisible_access_page.cpp"
