#pragma once

#include <QColor>
#include <QFont>
#include <optional>

// A partial text style: what is set here is laid over a component's own style.
struct QVTextStyle {
    std::optional<qreal> size{};
    std::optional<QFont::Weight> weight{};
    std::optional<QColor> color{};
    std::optional<bool> underline{};

    // This style with every field that `over` sets replaced by its value.
    QVTextStyle merged(const QVTextStyle &over) const;
};
