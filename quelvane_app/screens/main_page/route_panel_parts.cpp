/*
 * Builds and refreshes the controls that a one-route panel shows: switch rows, the exit's country
 * and address, the retry note and the countdown button. Nothing is stored here: the caller keeps
 * the widgets and passes the route's state in as a HoloTarget, a status or callbacks, while node
 * countries and the reconnect time are read from the providers. Rows and countdowns are made once;
 * the render functions can be called again on each change of state.
 */
#include "quelvane_app/screens/main_page/route_panel_parts.h"

#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/utils/country_names.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kBodySize = 13;
constexpr int kButtonHeight = 44;

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

QString countryOfNode(const std::string &address)
{
    return countryDisplayName(InvisibleAccessProvider::instance().getNodeByIP(address).country);
}

// Any status other than ROUTE_ACTIVE gives none, even while `connected` still holds an address.
std::optional<std::string> connectedExit(const HoloTarget &target)
{
    return target.status == UserRouteStatus::ROUTE_ACTIVE ? target.connected : std::nullopt;
}

QCoro::Task<std::optional<int>> privacyRouteReconnectSeconds()
{
    // With no privacy route there is no id to ask about, so the answer is none at once.
    const auto route = GlobalProvider::instance().getPrivacyRoute();
    if (!route)
        co_return std::nullopt;
    co_return co_await GlobalProvider::instance().getAutoReconnectStatus(route->id);
}
} // namespace

// The row takes the box's parent and its layout then moves the box into the row, so the box must
// already have the parent where the row belongs.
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
    label->setFont(qvFont(kBodySize, QFont::Medium));
    label->setTextColor(QVPalette::darkBlue);
    // The first line sits level with the box; further lines run below it.
    const int lineHeight = QFontMetrics(label->font()).height();
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Half the difference in height goes above the text: a box of 24 and a line of 16 give a
    // margin of 4. A line taller than the box gives 0, not a negative margin.
    label->setContentsMargins(0, qMax(0, (box->sizeHint().height() - lineHeight) / 2), 0, 0);
    // Keyboard focus stays with the box, so the label adds no second stop for the same switch.
    label->setFocusPolicy(Qt::NoFocus);
    // The label goes through the box's own click, so both ways of switching take the same path.
    // The label stays clickable while the box is disabled, hence the test.
    QObject::connect(label, &ClickableText::clicked, box, [box] {
        if (box->isEnabled())
            box->click();
    });
    layout->addWidget(label, 1);
    return row;
}

// `checked` is the state the box has already taken, so a refusal sets the opposite to restore it,
// and `apply` is not called.
void toggleSwitch(QWidget *screen, QVCheckbox *box, bool checked, const std::optional<QString> &refusal,
                  const std::function<void(bool)> &apply)
{
    if (refusal) {
        box->setChecked(!checked);
        showAlert(screen, *refusal);
        return;
    }
    apply(checked);
}

// The first source that has an answer wins: an active route that exits in France reads France even
// if the choice names Spain. A choice of only a continent names no country and reads "Automatic".
QString targetCountry(const HoloTarget &target)
{
    if (const auto connected = connectedExit(target))
        return countryOfNode(*connected);
    if (target.choice.country)
        return countryDisplayName(*target.choice.country);
    if (target.choice.ip)
        return countryOfNode(*target.choice.ip);
    return i18n::tr.invisible_access.advanced.automatic();
}

QString targetAddressText(const HoloTarget &target)
{
    const auto &texts = i18n::tr.invisible_access;
    const QString automatic = texts.advanced.automatic();
    const QuelvaneNodeConstraint &holo = target.choice;
    QString lines;
    if (target.status == UserRouteStatus::ROUTE_ACTIVE) {
        // A pinned address comes before the connected one; "Automatic" stands in when an active
        // route has neither.
        const QString ip = holo.ip ? text(*holo.ip) : target.connected ? text(*target.connected) : automatic;
        lines = texts.your_public_ip_is_publicvisibleip(ip) + QLatin1Char('\n') + texts.country();
    } else {
        lines = texts.selected_target_holonode() + QLatin1Char('\n') +
                texts.ip_publicvisibleip__country(holo.ip ? text(*holo.ip) : automatic);
    }
    // Escaping comes before the line breaks are turned into tags; the other way round the tags
    // would show as text. The country is escaped on its own because it goes inside the bold tags.
    return lines.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral(" <b>") +
           targetCountry(target).toHtmlEscaped() + QStringLiteral("</b>");
}

void showTargetCountryDialog(QWidget *screen, const QString &current,
                             std::function<void(const QuelvaneNodeConstraint &)> choose)
{
    // The dialog lists names in the user's language; the service gets its own English name back.
    const std::vector<std::string> countries =
        InvisibleAccessProvider::instance().getCountryPool(NodeRole::holo);
    QStringList entries{i18n::tr.invisible_access.advanced.automatic()};
    for (const std::string &country : countries)
        entries << countryDisplayName(country);
    showSelectDialog(
        screen,
        [countries, choose = std::move(choose)](int index) {
            QuelvaneNodeConstraint choice;
            // Entry 0 is "Automatic" and leaves the choice empty, so the countries are shifted by
            // one: index 3 is countries[2]. The captured copy keeps the positions of the list that
            // was shown, even if the pool changes meanwhile.
            if (index > 0)
                choice.country = countries.at(static_cast<std::size_t>(index - 1));
            choose(choice);
        },
        entries, i18n::tr.invisible_access.select_target_country(),
        static_cast<int>(entries.indexOf(current)));
}

void renderRetryNote(QLabel *note, UserRouteStatus status, bool killSwitch)
{
    if (!isReconnecting(status)) {
        note->hide();
        return;
    }
    const auto &texts = i18n::tr.ornet.route;
    // One flag picks both the words and the colour, so dark blue goes with blocked traffic and red
    // with unprotected traffic.
    const bool blocked = retryBlocksTraffic(status, killSwitch);
    note->setText(blocked ? texts.retrying_traffic_is_blocked_by_the_kill_switch()
                          : texts.retrying_traffic_is_not_protected());
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, blocked ? QVPalette::darkBlue : QVPalette::errorRed);
    note->setPalette(palette);
    note->show();
}

// The button keeps the callbacks, so what they capture must stay valid as long as it does. The
// click is not connected here.
QVCountdownButton *makeRetryCountdown(QWidget *parent, const QString &objectName,
                                      std::function<QString()> plainLabel,
                                      std::function<UserRouteStatus()> status, std::function<bool()> disabled)
{
    auto *countdown = new QVCountdownButton(parent);
    countdown->setObjectName(objectName);
    countdown->setButtonHeight(kButtonHeight);
    countdown->setButtonWidth(QVButton::fullWidth);
    countdown->setSecondsSource(&privacyRouteReconnectSeconds);
    countdown->setCountdownLabel([](int seconds) {
        return i18n::tr.anonymisation_platform.retrying_in_seconds(QString::number(seconds));
    });
    countdown->setPlainLabel(std::move(plainLabel));
    countdown->setTypeSource([status = std::move(status)] {
        return status() == UserRouteStatus::ROUTE_INACTIVE ? QVButtonType::primary : QVButtonType::secondary;
    });
    countdown->setDisabledTest(std::move(disabled));
    countdown->setToolTip(i18n::tr.ornet.route.click_to_stop_retrying_and_disconnect());
    countdown->setAccessibleDescription(countdown->toolTip());
    return countdown;
}

void renderSwitch(QVCheckbox *box, ClickableText *label, const QString &text, bool value)
{
    label->setText(text);
    box->setAccessibleName(text);
    box->setInitialValue(value);
    box->setChecked(value);
}

// The button is hidden at once because deleteLater waits for the event loop. Clearing the caller's
// pointer makes a second call do nothing.
void dropRetryCountdown(QVCountdownButton *&countdown)
{
    if (!countdown)
        return;
    countdown->hide();
    countdown->deleteLater();
    countdown = nullptr;
}
