#pragma once

#include "graph/engine/drawing_record.h"

#include <QColor>

#include <optional>

namespace graph {

// How far apart two colors stand as WCAG 2 measures it, from their relative
// luminances: 1 for the same color, 21 for black against white.
double ContrastRatio(const QColor &a, const QColor &b);

// The least contrast against the paper at which a mark is still seen.
constexpr double MarkContrast = 3.0;

// The color the marks are drawn in over paper of that color, the same on
// every system: the high-contrast highlight the user asks for where it
// stands out from the paper, else the first of a fixed few colors that does.
QColor MarkColor(const QColor &paper, const std::optional<QColor> &highContrast = std::nullopt);

// The color the record's paper shows: its grid's background, or before any
// grid the color it was made in.
QColor PaperColor(const DrawingRecord &record);

} // namespace graph
