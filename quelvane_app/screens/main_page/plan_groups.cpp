/*
 * Compares plans by the order of QuelvanePlanType, so a plan added there must keep its rank.
 */
#include "quelvane_app/screens/main_page/plan_groups.h"

#include "quelvane_models/quelvane_entity.h"

bool isMonraOrHigher(const QuelvaneEntity *account)
{
    return account && account->planType >= QuelvanePlanType::Monra;
}

bool isVirethOrHigher(const QuelvaneEntity *account)
{
    return account && account->planType >= QuelvanePlanType::Vireth;
}
