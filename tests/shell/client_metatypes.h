#pragma once

// The client's types that tests carry in their data tables, declared once for every test of a
// program.

#include "quelvane_app/components/qv_button_type.h"
#include "quelvane_app/providers/app_route.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_i18n/app_locale.h"
#include "quelvane_models/application_mode.h"
#include "quelvane_models/quelvane_plan.h"
#include "quelvane_models/user_route_status.h"

#include <QMetaType>
#include <optional>

Q_DECLARE_METATYPE(AppRoute)
Q_DECLARE_METATYPE(ApplicationMode)
Q_DECLARE_METATYPE(i18n::AppLocale)
Q_DECLARE_METATYPE(ProtectionLoss)
Q_DECLARE_METATYPE(QVButtonType)
Q_DECLARE_METATYPE(UserRouteStatus)
Q_DECLARE_METATYPE(std::optional<QuelvanePlanType>)
Q_DECLARE_METATYPE(std::optional<UserRouteStatus>)
