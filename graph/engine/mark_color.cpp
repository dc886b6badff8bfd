#include "mark_color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace graph {

namespace {

// One sRGB channel, 0 to 255, as linear light.
double LinearChannel(int value)
{
    const double encoded = value / 255.0;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) + 0.0722 * LinearChannel(rgb.blue());
}

bool StandsOut(const QColor &mark, const QColor &paper)
{
    return ContrastRatio(mark, paper) >= MarkContrast;
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    // Kept by value: std::minmax would hand back references to temporaries.
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor MarkColor(const QColor &paper, const std::optional<QColor> &highContrast)
{
    if (highContrast && StandsOut(*highContrast, paper))
        return *highContrast;
    // The blue for near-white (and near-black) paper, a navy for the middle
    // greys and for paper in that blue, an amber for dark paper.
    const std::array preferred{QColor(48, 140, 198), QColor(0, 51, 102), QColor(255, 200, 0)};
    const auto chosen = std::find_if(preferred.begin(), preferred.end(),
                                     [&paper](const QColor &mark) { return StandsOut(mark, paper); });
    // The amber stands out from paper of luminance up to 0.175, black from
    // paper of 0.1 and above: one of them always does.
    return chosen != preferred.end() ? *chosen : QColor(Qt::black);
}

QColor PaperColor(const DrawingRecord &record)
{
    return QColor(platform::ToQRgb(record.grid() ? record.grid()->BackgroundColor : record.freshColor()));
}

} // namespace graph
