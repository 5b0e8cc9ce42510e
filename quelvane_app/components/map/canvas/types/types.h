#pragma once

#include <QPointF>
#include <functional>
#include <map>

// Only the tap-up gesture reaches drawn shapes.
enum class GestureType { onTapUp };

struct TapUpDetails {
    // In the coordinates of the widget that receives it: the detector when published, the
    // painted widget when handed to its shapes.
    QPointF localPosition;
    QPointF globalPosition;
};

struct Gesture {
    GestureType gestureType = GestureType::onTapUp;
    TapUpDetails gestureDetail;
};

using GestureCallback = std::function<void(const TapUpDetails &)>;
using GestureCallbackMap = std::map<GestureType, GestureCallback>;
using GestureListener = std::function<void(const Gesture &)>;
