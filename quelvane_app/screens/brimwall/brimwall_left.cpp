/*
 * Adds two rows to the shared route panel: a line naming what the gateway captures and a link that
 * opens the dialog to change it. addFeatureRows() creates both widgets without text, and
 * renderFeatureRows() fills them from the provider and the translations on each pass. The dialog
 * writes to the same provider, so nothing is handed back to the panel.
 */
#include "quelvane_app/screens/brimwall/brimwall_left.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/screens/brimwall/brimwall_advanced_customization.h"
#include "quelvane_app/screens/brimwall/brimwall_route_feature.h"
#include "quelvane_app/screens/brimwall/data_source_dialog.h"
#include "quelvane_app/screens/hop_section/route_feature.h"
#include "quelvane_app/screens/main_page/panel_text.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_shared/data_sources.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kSmallSize = 12;

// "Selected data source: local traffic capture, eth0 (Ethernet)", the choices in bold.
QString dataSourceLine()
{
    // Each part is escaped because the label reads its text as HTML; unescaped, a "<" in a source
    // name would be taken for a tag.
    QString line = i18n::tr.anonymisation_platform.selected_data_source().toHtmlEscaped();
    if (BrimwallProvider::instance().routerTraffic()) {
        line += QStringLiteral(" <b>") +
                i18n::tr.anonymisation_platform.local_traffic_capture().toHtmlEscaped() +
                QStringLiteral(", </b>");
    }
    const std::string &selected = BrimwallProvider::instance().selectedDataSource();
    if (!selected.empty())
        line += QStringLiteral(" <b>") +
                QString::fromStdString(dataSourceStringToDisplay(selected)).toHtmlEscaped() +
                QStringLiteral("</b>");
    return line;
}
} // namespace

BrimwallLeft::BrimwallLeft(QWidget *parent)
    : RoutePanel(QStringLiteral("brimwall"), brimwallRouteFeature(), parent)
{
    build();
    render();
}

// Has to run before renderFeatureRows(), which uses both pointers without a null check.
void BrimwallLeft::addFeatureRows(QWidget *content, QVBoxLayout *column)
{
    m_dataSourceText = panelText(content, kSmallSize, QFont::Medium);
    m_dataSourceText->setObjectName(nameFor("dataSource"));
    m_dataSourceText->setTextFormat(Qt::RichText);
    column->addWidget(m_dataSourceText);
    m_changeDataSource = new QVButton(QString(), QVButtonType::link, content);
    m_changeDataSource->setObjectName(nameFor("changeDataSource"));
    m_changeDataSource->setTextAlignment(Qt::AlignLeft);
    connect(m_changeDataSource, &QVButton::clicked, this, [this] { openDataSourceDialog(); });
    column->addWidget(m_changeDataSource, 0, Qt::AlignLeft);
}

void BrimwallLeft::renderFeatureRows()
{
    m_dataSourceText->setText(dataSourceLine());
    m_changeDataSource->setLabel(i18n::tr.invisible_access.change_data_source());
    // Locked while the route runs and also while it is being switched on or off.
    m_changeDataSource->setEnabled(!feature().isRunning() && !feature().isSwitching());
}

DataSourceDialog *BrimwallLeft::openDataSourceDialog()
{
    // The dialog deletes itself on closing, so the returned pointer is valid only until then;
    // open() returns without waiting for the user.
    auto *dialog = new DataSourceDialog(this);
    dialog->open();
    return dialog;
}

BrimwallAdvancedCustomization *BrimwallLeft::editor() const
{
    // The unchecked cast holds because the Brimwall feature's makeEditor() creates this very type;
    // a null editor stays null.
    return static_cast<BrimwallAdvancedCustomization *>(hopEditor());
}

#include "moc_brimwall_left.cpp"
