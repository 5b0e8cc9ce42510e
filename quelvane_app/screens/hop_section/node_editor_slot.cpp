/*
 * Swaps a route panel's link for the feature's node editor and back again. A click on the link
 * either shows the refusal or asks InvisibleAccessProvider to toggle the editor; no widget changes
 * in the click handler. render() then reads the open state and makes, refreshes or drops the
 * editor to match, so it may run any number of times and must run after each toggle for the change
 * to show.
 */
#include "quelvane_app/screens/hop_section/node_editor_slot.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/hop_section/feature_hop_editor.h"
#include "quelvane_app/screens/hop_section/route_feature.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"

NodeEditorSlot::NodeEditorSlot(const RouteFeature &feature, const QString &prefix, QWidget *screen,
                               QWidget *content)
    : m_feature(feature), m_link(new QVButton(QString(), QVButtonType::link, content))
{
    setContentsMargins(0, 0, 0, 0);
    m_link->setObjectName(prefix + QStringLiteral(".customizeNodes"));
    m_link->setTextAlignment(Qt::AlignLeft);
    QObject::connect(m_link, &QVButton::clicked, this, [this, screen] {
        // The refusal is asked for at the click, with the account of that moment, so a changed
        // account or plan needs no new connection.
        if (const auto refusal = m_feature.customizeNodesRefusal(AuthProvider::instance().currentAccount())) {
            showAlert(screen, *refusal);
            return;
        }
        InvisibleAccessProvider::instance().toggleCustomNodes();
    });
    addWidget(m_link, 0, Qt::AlignLeft);
}

void NodeEditorSlot::render()
{
    m_link->setLabel(i18n::tr.invisible_access.advanced.customize_nodes());
    if (InvisibleAccessProvider::instance().showCustomNodes()) {
        // Made once per opening: later renders find m_editor set and only refresh it, otherwise
        // each one would add another editor to the layout.
        if (!m_editor) {
            m_editor = m_feature.makeEditor(m_link->parentWidget());
            addWidget(m_editor);
        }
        m_link->hide();
        m_editor->render();
        return;
    }
    if (m_editor) {
        // The editor's own link may be what closed it: let it return first.
        m_editor->hide();
        // Clearing m_editor at once keeps editor() from handing out a widget that is about to go,
        // and makes the next opening build a fresh one.
        m_editor->deleteLater();
        m_editor = nullptr;
    }
    m_link->show();
}
