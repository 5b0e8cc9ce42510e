/*
 * Wraps a tap callback in the map a shape carries, and takes a tap's position in local
 * coordinates.
 */
#include "quelvane_app/components/map/canvas/shapes/util.h"

namespace TouchCanvasUtil {

GestureCallbackMap getGestureCallbackMap(GestureCallback onTapUp)
{
    return {{GestureType::onTapUp, std::move(onTapUp)}};
}

QPointF getPointFromGestureDetail(const TapUpDetails &details)
{
    return details.localPosition;
}

} // namespace TouchCanvasUtil
