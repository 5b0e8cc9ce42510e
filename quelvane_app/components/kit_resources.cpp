#include "quelvane_app/components/kit_resources.h"

#include <QtGlobal>
#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initAssetsResource()
{
    Q_INIT_RESOURCE(assets);
}

void initKitResources()
{
    static std::once_flag once;
    std::call_once(once, initAssetsResource);
}
