/*
 * Paints each axis caption into its place with the letters' font and pen, leaving the painter's
 * state unchanged.
 */
#include "axis_letters.h"

#include <QPainter>

namespace graph {

void PaintAxisLetters(QPainter &painter, const AxisLetters &letters)
{
    // The save and restore pair gives the caller back its own font and pen after the letters are
    // drawn.
    painter.save();
    painter.setFont(letters.font);
    painter.setPen(letters.color);
    for (const AxisLetter &letter : letters.letters)
        painter.drawText(letter.place, Qt::AlignLeft | Qt::AlignTop, letter.text);
    painter.restore();
}

} // namespace graph
