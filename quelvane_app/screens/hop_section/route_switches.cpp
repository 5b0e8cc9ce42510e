#include "quelvane_app/screens/hop_section/route_switches.h"

#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/screens/hop_section/route_feature.h"
#include "quelvane_app/screens/main_page/switch_refusals.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"

#include <QFontMetrics>
#include <QHBoxLayout>

namespace {
constexpr int kRouteSwitchesBodySize = 13;

const QuelvaneEntity *account()
{
    return AuthProvider::instance().currentAccount();
}

// A switch with its label beside it: the label wraps and is part of the switch's tap area.
QWidget *switchRow(QVCheckbox *box, ClickableText *label)
{
    auto *row = new QWidget(box->parentWidget());
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(box, 0, Qt::AlignTop);
    // The label wraps (translations run long) and is part of the switch's tap area.
    label->setParent(row);
    label->setWordWrap(true);
    label->setFont(qvFont(kRouteSwitchesBodySize, QFont::Medium));
    label->setTextColor(QVPalette::darkBlue);
    // The first line sits level with the box; further lines run below it.
    const int lineHeight = QFontMetrics(label->font()).height();
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, qMax(0, (box->sizeHint().height() - lineHeight) / 2), 0, 0);
    label->setFocusPolicy(Qt::NoFocus);
    QObject::connect(label, &ClickableText::clicked, box, [box] {
        if (box->isEnabled())
            box->click();
    });
    layout->addWidget(label, 1);
    return row;
}

// setInitialValue only moves a box when the holder's value changed, so a pending user change is
// not undone by an unrelated rebuild; setChecked makes sure it shows the holder.
void renderSwitch(QVCheckbox *box, ClickableText *label, const QString &text, bool value)
{
    label->setText(text);
    box->setAccessibleName(text);
    box->setInitialValue(value);
    box->setChecked(value);
}
} // namespace

RouteSwitches::RouteSwitches(const RouteFeature &feature, const QString &prefix, QWidget *screen,
                             QWidget *content)
    : m_feature(feature), m_screen(screen), m_content(content)
{
    setSpacing(6);
    m_autoRetry = addSwitch(
        prefix + QStringLiteral(".autoRetry"),
        [this] { return autoRetryRefusal(m_feature.isRunning(), account()); },
        [this](bool value) { m_feature.setAutoRetry(m_screen, value); });
    m_killSwitch = addSwitch(
        prefix + QStringLiteral(".killSwitch"),
        [this] { return killSwitchRefusal(m_feature.isRunning(), m_feature.autoRetry(), account(), true); },
        [this](bool value) { m_feature.setKillSwitch(m_screen, value); });
    m_startOnBoot = addSwitch(
        prefix + QStringLiteral(".startOnBoot"),
        [this] { return startOnBootRefusal(m_feature.isRunning(), account()); },
        [this](bool value) { m_feature.setStartOnBoot(m_screen, value); });
}

RouteSwitches::Switch RouteSwitches::addSwitch(const QString &name,
                                               std::function<std::optional<QString>()> refusal,
                                               std::function<void(bool)> apply)
{
    Switch added{new QVCheckbox(false, QString(), m_content), new ClickableText(QString(), m_content)};
    added.box->setObjectName(name);
    QObject::connect(
        added.box, &QVCheckbox::changed, this,
        [this, box = added.box, refusal = std::move(refusal), apply = std::move(apply)](bool checked) {
            // A refused change puts the box back and says why.
            if (const std::optional<QString> refused = refusal()) {
                box->setChecked(!checked);
                showAlert(m_screen, *refused);
                return;
            }
            apply(checked);
        });
    addWidget(switchRow(added.box, added.label));
    return added;
}

void RouteSwitches::render()
{
    const auto &texts = i18n::tr.invisible_access;
    renderSwitch(m_autoRetry.box, m_autoRetry.label,
                 texts.auto_retry_on_connection_lost_preserve_connectivity(), m_feature.autoRetry());
    renderSwitch(m_killSwitch.box, m_killSwitch.label, texts.kill_switch_mode_preserve_anonymity(),
                 m_feature.killSwitch());
    renderSwitch(m_startOnBoot.box, m_startOnBoot.label, i18n::tr.common.start_on_apps_boot(),
                 m_feature.startOnBoot());
}
