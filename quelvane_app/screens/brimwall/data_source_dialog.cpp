/*
 * Builds a scrolling list of the provider's data sources with a checkbox for router traffic below
 * it. A click on an entry goes straight to the provider, and markSelected() then recolours the
 * entries from the provider's selection, so the dialog holds no selection of its own. The entries
 * are created once, in the constructor, and matched to sources by index afterwards.
 */
#include "quelvane_app/screens/brimwall/data_source_dialog.h"

#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_shared/data_sources.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kDialogSize = 400;
constexpr int kEntrySize = 13;
constexpr int kQuestionSize = 15;

} // namespace

DataSourceDialog::DataSourceDialog(QWidget *parent)
    : QVModal(i18n::tr.invisible_access.select_data_source(), parent)
{
    setObjectName(QStringLiteral("brimwall.dataSourceDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMaximumBoxSize(QSize(kDialogSize, kDialogSize));

    auto *content = new QWidget;
    // 400 - 60 = 340, which leaves 60 pixels of the box's largest width for what surrounds the
    // content.
    content->setMinimumWidth(kDialogSize - 60);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    const std::vector<std::string> &sources = BrimwallProvider::instance().dataSources();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // Copied, since the click handler runs long after this loop and must not depend on the
        // provider's list staying unchanged.
        const std::string name = sources[i];
        auto *entry = new ClickableText(QString::fromStdString(dataSourceStringToDisplay(name)), list);
        entry->setObjectName(QStringLiteral("brimwall.dataSourceDialog.entry.%1").arg(i));
        // Keeps Qt from guessing the format, so a name that looks like markup is shown literally.
        entry->setTextFormat(Qt::PlainText);
        entry->setFont(qvFont(kEntrySize, QFont::Bold));
        connect(entry, &ClickableText::clicked, this, [this, name] {
            BrimwallProvider::instance().setDataSourceConstarint(name);
            markSelected();
        });
        rows->addWidget(entry);
        m_entries << entry;
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading out.
    rows->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    m_routerTraffic = new QVCheckbox(BrimwallProvider::instance().routerTraffic(),
                                     i18n::tr.anonymisation_platform.do_you_want_to_capture_router_traffic());
    m_routerTraffic->setObjectName(QStringLiteral("brimwall.dataSourceDialog.routerTraffic"));
    m_routerTraffic->setFont(qvFont(kQuestionSize));
    connect(m_routerTraffic, &QVCheckbox::changed, this,
            [](bool checked) { BrimwallProvider::instance().setRouterTrafficCapture(checked); });
    column->addWidget(m_routerTraffic);
    setContent(content);

    auto *cancel = new QVButton(i18n::tr.common.cancel(), QVButtonType::link);
    cancel->setObjectName(QStringLiteral("brimwall.dataSourceDialog.cancel"));
    // Reject and accept differ only in the dialog's result; cancelling does not undo a choice
    // already passed to the provider.
    connect(cancel, &QVButton::clicked, this, &QDialog::reject);
    addActionWidget(cancel);
    m_ok = new QVButton(i18n::tr.common.ok(), QVButtonType::link);
    m_ok->setObjectName(QStringLiteral("brimwall.dataSourceDialog.ok"));
    connect(m_ok, &QVButton::clicked, this, &QDialog::accept);
    addActionWidget(m_ok);
    // Needs m_entries filled, so it comes after the loop; it gives the entries their first
    // colours.
    markSelected();
}

void DataSourceDialog::markSelected()
{
    const std::vector<std::string> &sources = BrimwallProvider::instance().dataSources();
    for (int i = 0; i < m_entries.size(); ++i) {
        // The provider's list may have become shorter than the entries. With three entries and two
        // sources left, i = 2 fails the bound test before sources[2] is read, and that entry gets
        // the unselected colour.
        const bool selected =
            static_cast<std::size_t>(i) < sources.size() &&
            sources[static_cast<std::size_t>(i)] == BrimwallProvider::instance().selectedDataSource();
        m_entries[i]->setTextColor(selected ? QVPalette::linkBlue : QVPalette::darkBlue);
    }
}

#include "moc_data_source_dialog.cpp"
