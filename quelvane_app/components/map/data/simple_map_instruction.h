#pragma once

#include "quelvane_models/json_reader.h"

#include <QPainterPath>
#include <QSizeF>
#include <string>

// One country of the map document: its outline as a path in the map's own coordinates.
struct SimpleMapInstruction {
    std::string name; // empty in the shipped document
    std::string code; // lower-case ISO 3166-1 alpha-2, "xk" for Kosovo
    QPainterPath path;
    QRectF bounds; // of the path, kept to skip countries outside the view

    // The commands ("m", "l" with x,y as fractions of the canvas, and "c") are scaled by the
    // canvas size.
    static SimpleMapInstruction fromJson(const Json &json, const QSizeF &canvasSize);
    static QPainterPath pathFromCommands(const Json &commands, const QSizeF &canvasSize);
};
