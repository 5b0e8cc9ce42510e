/*
 * Small conversions between tap callbacks, tap details and what shapes work with.
 */
#pragma once

#include "quelvane_app/components/map/canvas/types/types.h"

namespace TouchCanvasUtil {

GestureCallbackMap getGestureCallbackMap(GestureCallback onTapUp);
QPointF getPointFromGestureDetail(const TapUpDetails &details);

} // namespace TouchCanvasUtil
