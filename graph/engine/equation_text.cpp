/*
 * Writes equations as text. EquationText joins terms the caller has already written, and
 * TextbookEquation writes a Polynomial's coefficients as Singles, leaving out zero terms, a 1
 * before a power of x, and a plus before a negative term.
 */
#include "equation_text.h"

#include "graph/engine/key_points.h"
#include "platform/core/values.h"

#include <cmath>
#include <utility>

namespace graph {

namespace {

constexpr QChar Minus(0x2212);

// A term without its sign, a 1 before x or x² left out: "x²", "0.5x", "5".
QString Magnitude(platform::Single coefficient, const QString &power)
{
    const platform::Single size = std::abs(coefficient);
    if (size == 1.0F && !power.isEmpty())
        return power;
    return platform::SingleToText(size) + power;
}

} // namespace

QString EquationText(std::initializer_list<EquationTerm> terms)
{
    QString text = QStringLiteral("y  =  ");
    bool first = true;
    for (const EquationTerm &term : terms) {
        // std::exchange returns the old flag, so the separator goes before every term but the
        // first.
        if (!std::exchange(first, false))
            text += QStringLiteral("  +  ");
        text += term.coefficient + term.power;
    }
    return text;
}

QString TextbookEquation(const Polynomial &curve)
{
    const std::pair<double, QString> terms[] = {
        {curve.a, QStringLiteral("x²")}, {curve.b, QStringLiteral("x")}, {curve.c, {}}};
    QString text = QStringLiteral("y = ");
    bool first = true;
    for (const auto &[value, power] : terms) {
        // Narrowed to a Single first, so a coefficient too small for a Single is dropped like a
        // zero.
        const auto coefficient = static_cast<platform::Single>(value);
        if (coefficient == 0.0F)
            continue;
        const bool negative = coefficient < 0.0F;
        if (std::exchange(first, false)) {
            if (negative)
                text += Minus;
        } else {
            text += negative ? QStringLiteral(" − ") : QStringLiteral(" + ");
        }
        text += Magnitude(coefficient, power);
    }
    // With every term zero, first is still true and the text reads "y = 0".
    return first ? text + QLatin1Char('0') : text;
}

} // namespace graph
