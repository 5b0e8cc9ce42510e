#include "quelvane_app/components/frame/plan_gradient.h"

#include <array>

namespace {
struct PlanColours {
    const char *needle;
    PlanGradient gradient;
};

constexpr PlanGradient kEntryTier{QColor(0x22, 0xD3, 0xEE), QColor(0x06, 0xB6, 0xD4)};

// Tier order matters: the first plan name found in the label wins.
const std::array<PlanColours, 4> kPlans{{
    {"pexa", kEntryTier},
    {"monra", {QColor(0x0E, 0xA5, 0xE9), QColor(0x02, 0x84, 0xC7)}},
    {"vireth", {QColor(0xEF, 0x44, 0x44), QColor(0xDC, 0x26, 0x26)}},
    {"duskel", {QColor(0x1F, 0x29, 0x37), QColor(0x11, 0x18, 0x27)}},
}};
} // namespace

PlanGradient planGradientForLabel(const QString &planLabel)
{
    const QString label = planLabel.toLower();
    for (const PlanColours &plan : kPlans) {
        if (label.contains(QLatin1String(plan.needle))) {
            return plan.gradient;
        }
    }
    return kEntryTier;
}

QString avatarInitial(const QString &userName)
{
    if (userName.isEmpty()) {
        return QStringLiteral("U");
    }
    // A name may start with a character outside the basic plane; keep its surrogate pair whole.
    const int length = userName.at(0).isHighSurrogate() && userName.size() > 1 ? 2 : 1;
    return userName.left(length).toUpper();
}
