#pragma once

#include <QString>

#include <initializer_list>

namespace graph {

struct Polynomial;

// A term of an equation's right-hand side: its coefficient as written, and
// the power of x after it ("x", "x²", or nothing for the constant).
struct EquationTerm
{
    QString coefficient;
    QString power;
};

// "y  =  2x  +  10": the terms joined as the equation dialogs write the
// current equation, and the printed page its list.
QString EquationText(std::initializer_list<EquationTerm> terms);

// "y = x² − 5", "y = −0.5x² − 2.25x + 1", "y = 0": the equation as a
// textbook writes it, for the program's own windows. Each coefficient is
// written as a Single; a parabola with a = 0 is written as the line it is.
QString TextbookEquation(const Polynomial &curve);

} // namespace graph
