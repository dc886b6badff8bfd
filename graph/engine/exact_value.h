#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace graph {

// (p + q√r)/d: a key point's coordinate worked out exactly from the
// coefficients as the student typed them. In lowest terms: r is square-free,
// r = 1 and q = 0 for a rational number, d > 0 and the sign in p and q.
struct ExactNumber
{
    std::int64_t p = 0;
    std::int64_t q = 0;
    std::int64_t r = 1;
    std::int64_t d = 1;

    [[nodiscard]] bool rational() const { return q == 0; }
    // Its value, near enough for two decimals: a surd never lies halfway
    // between two hundredths.
    [[nodiscard]] double value() const;
    // Whether it is a whole number of hundredths, which two decimals show
    // exactly, and the nearest one, half away from zero, worked out exactly
    // for a rational number.
    [[nodiscard]] bool wholeHundredths() const;
    [[nodiscard]] double nearestHundredth() const;

    bool operator==(const ExactNumber &) const = default;
};

// y = a·x² + b·x + c, each coefficient a Single as drawn (held in double).
struct CurveCoefficients
{
    double a = 0;
    double b = 0;
    double c = 0;
};

struct ExactPoint
{
    ExactNumber x;
    ExactNumber y;

    bool operator==(const ExactPoint &) const = default;
};

// The number the student typed: the shortest decimal that reads back as the
// same Single (or the same double, for a coefficient that is no Single).
// None beyond 2^24, where a Single no longer holds every whole number typed.
std::optional<ExactNumber> TypedNumber(double coefficient);

// Each gives nothing where a number would not fit the 64 bits of
// ExactNumber, or the work overflowed 128 bits on the way: the decimal
// alone is shown then.

// (−b/(2a), c − b²/(4a)); nothing for a = 0.
std::optional<ExactPoint> ExactVertex(const CurveCoefficients &curve);

// The real roots of a·x² + b·x + c = 0 in the order the key points take
// them, (−b − √D)/(2a) then (−b + √D)/(2a), one for D = 0 and none for
// D < 0; −c/b where a = 0; none where a = b = 0.
std::optional<std::vector<ExactNumber>> ExactRoots(const CurveCoefficients &curve);

// Where the two curves cross: the roots of their difference, in that order,
// with y on the first curve.
std::optional<std::vector<ExactPoint>> ExactIntersections(const CurveCoefficients &one, const CurveCoefficients &other);

// The exact form as a textbook writes it, with the minus sign − and √:
// "4", "−1/3", "−1.234" (a decimal that ends within nine places), "2√2",
// "−√5/2", "−1 + √2", "(−3 + √5)/2".
QString ExactText(const ExactNumber &number);

} // namespace graph
