/*
 * Records a graph's grid and curves in drawing order, and estimates the memory the record holds.
 */
#include "drawing_record.h"

namespace graph {

void DrawingRecord::recordGrid(const GridColors &colors)
{
    m_curves.clear();
    m_grid = colors;
}

void DrawingRecord::recordCurve(const RecordedCurve &curve)
{
    m_curves.push_back(curve);
}

std::size_t DrawingRecord::memoryBytes() const
{
    std::size_t bytes = sizeof(*this) + m_curves.capacity() * sizeof(RecordedCurve);
    // Dot tables add their own point buffers; every other kind is counted only by its slot in the
    // vector.
    for (const RecordedCurve &curve : m_curves)
        if (const auto *dots = std::get_if<RecordedDots>(&curve))
            bytes += dots->points.capacity() * sizeof(WorldPoint);
    return bytes;
}

} // namespace graph
