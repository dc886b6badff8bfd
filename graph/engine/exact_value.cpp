#include "exact_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <type_traits>

namespace graph {

namespace {

// The work is done in 128 bits, which decimals typed to a Single's seven
// digits stay well inside; what overflows them has no exact form.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UnsignedWide;

// Beyond this a Single no longer holds every whole number, so the number
// typed cannot be told from its neighbours.
constexpr double ExactSingleLimit = 16777216.0;

// How many divisors the square factors of a discriminant are looked for
// among: enough for numerators up to about 10^15, which decimals typed with
// a Single's seven digits mostly stay below, and quick enough for a tooltip;
// fewer while what is left needs more than 64 bits.
constexpr int TrialDivisors = 50000;
constexpr int WideDivisors = 500;

// A decimal that ends within this many places is written as one.
constexpr int DecimalPlaces = 9;

UnsignedWide Magnitude(Wide value)
{
    return value < 0 ? UnsignedWide(0) - static_cast<UnsignedWide>(value) : static_cast<UnsignedWide>(value);
}

UnsignedWide Gcd(UnsignedWide a, UnsignedWide b)
{
    while (b != 0) {
        const UnsignedWide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// A fraction in lowest terms, den > 0. Like NaN, an overflow carries into
// every result worked out from it.
struct Rational
{
    Wide num = 0;
    Wide den = 1;
    bool valid = true;
};

constexpr Rational Invalid{0, 1, false};

Rational Whole(Wide value)
{
    return {value, 1, true};
}

Rational Reduced(Wide num, Wide den, bool valid = true)
{
    if (!valid || den == 0)
        return Invalid;
    if (den < 0 && (__builtin_sub_overflow(Wide(0), num, &num) || __builtin_sub_overflow(Wide(0), den, &den)))
        return Invalid;
    // Never more than den, so it fits.
    const auto common = static_cast<Wide>(Gcd(Magnitude(num), Magnitude(den)));
    return {num / common, den / common, true};
}

Rational operator*(const Rational &x, const Rational &y)
{
    if (!x.valid || !y.valid)
        return Invalid;
    // Reduced across first, the products are as small as they can be.
    const auto one = static_cast<Wide>(Gcd(Magnitude(x.num), Magnitude(y.den)));
    const auto other = static_cast<Wide>(Gcd(Magnitude(y.num), Magnitude(x.den)));
    Wide num = 0;
    Wide den = 0;
    const bool fits = !__builtin_mul_overflow(x.num / one, y.num / other, &num) &&
                      !__builtin_mul_overflow(x.den / other, y.den / one, &den);
    return Reduced(num, den, fits);
}

Rational operator+(const Rational &x, const Rational &y)
{
    if (!x.valid || !y.valid)
        return Invalid;
    const auto common = static_cast<Wide>(Gcd(Magnitude(x.den), Magnitude(y.den)));
    Wide left = 0;
    Wide right = 0;
    Wide num = 0;
    Wide den = 0;
    const bool fits = !__builtin_mul_overflow(x.num, y.den / common, &left) &&
                      !__builtin_mul_overflow(y.num, x.den / common, &right) &&
                      !__builtin_add_overflow(left, right, &num) &&
                      !__builtin_mul_overflow(x.den, y.den / common, &den);
    return Reduced(num, den, fits);
}

Rational operator-(const Rational &x)
{
    Wide num = 0;
    if (!x.valid || __builtin_sub_overflow(Wide(0), x.num, &num))
        return Invalid;
    return {num, x.den, true};
}

Rational operator-(const Rational &x, const Rational &y)
{
    return x + -y;
}

Rational operator/(const Rational &x, const Rational &y)
{
    if (!y.valid || y.num == 0)
        return Invalid;
    return x * Reduced(y.den, y.num);
}

// rational + root·√radicand, the radicand square-free, 1 while root is 0.
struct Surd
{
    Rational rational;
    Rational root{};
    Wide radicand = 1;
};

constexpr Surd InvalidSurd{Invalid, Invalid, 1};

// The numbers of one piece of work share their radicand, or lack one.
bool Compatible(const Surd &x, const Surd &y)
{
    return x.radicand == y.radicand || x.root.num == 0 || y.root.num == 0;
}

Surd operator+(const Surd &x, const Surd &y)
{
    if (!Compatible(x, y))
        return InvalidSurd;
    return {x.rational + y.rational, x.root + y.root, std::max(x.radicand, y.radicand)};
}

Surd operator-(const Surd &x)
{
    return {-x.rational, -x.root, x.radicand};
}

Surd operator-(const Surd &x, const Surd &y)
{
    return x + -y;
}

Surd operator*(const Surd &x, const Surd &y)
{
    if (!Compatible(x, y))
        return InvalidSurd;
    const Wide radicand = std::max(x.radicand, y.radicand);
    return {x.rational * y.rational + x.root * y.root * Whole(radicand), x.rational * y.root + x.root * y.rational,
            radicand};
}

constexpr UnsignedWide NarrowLimit = std::numeric_limits<std::uint64_t>::max();

bool Divides(UnsignedWide divisor, UnsignedWide number)
{
    // Most numbers here fit 64 bits, whose division is many times quicker.
    if (number <= NarrowLimit)
        return static_cast<std::uint64_t>(number) % static_cast<std::uint64_t>(divisor) == 0;
    return number % divisor == 0;
}

// number = factor² · free, free square-free; nothing where a prime factor
// could lie beyond the divisors tried.
struct SquareParts
{
    Wide factor;
    Wide free;
};

std::optional<SquareParts> SplitSquares(Wide number)
{
    auto rest = static_cast<UnsignedWide>(number);
    UnsignedWide factor = 1;
    UnsignedWide free = 1;
    int tried = 0;
    // Once no prime up to the cube root of the rest divides it, the rest is
    // 1, a prime, or the product of two primes, which may be one squared.
    for (UnsignedWide divisor = 2; divisor * divisor * divisor <= rest; divisor += divisor == 2 ? 1 : 2) {
        // A rest beyond 64 bits once the small primes are out would take
        // long to finish with the slow division of 128 bits, and rarely can.
        if (++tried > TrialDivisors || (tried > WideDivisors && rest > NarrowLimit))
            return std::nullopt;
        bool odd = false;
        while (Divides(divisor, rest)) {
            rest /= divisor;
            odd = !odd;
            if (!odd)
                factor *= divisor;
        }
        if (odd)
            free *= divisor;
    }
    // The rest is below the cube of the last divisor: 64 bits hold it.
    const auto narrow = static_cast<std::uint64_t>(rest);
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(narrow)));
    while (root * root > narrow)
        --root;
    while ((root + 1) * (root + 1) <= narrow)
        ++root;
    if (root * root == narrow)
        factor *= root;
    else
        free *= rest;
    return SquareParts{static_cast<Wide>(factor), static_cast<Wide>(free)};
}

// √(n/m) = √(n·m)/m, with the square factors taken out of n and of m.
Surd SquareRoot(const Rational &positive)
{
    if (!positive.valid)
        return InvalidSurd;
    const std::optional<SquareParts> top = SplitSquares(positive.num);
    const std::optional<SquareParts> bottom = SplitSquares(positive.den);
    if (!top || !bottom)
        return InvalidSurd;
    // The two square-free parts' product is their common factor squared
    // times a square-free rest.
    const auto shared = static_cast<Wide>(Gcd(Magnitude(top->free), Magnitude(bottom->free)));
    Wide radicand = 0;
    if (__builtin_mul_overflow(top->free / shared, bottom->free / shared, &radicand))
        return InvalidSurd;
    const Rational root = Whole(top->factor) * Whole(bottom->factor) * Whole(shared) / Whole(positive.den);
    if (radicand == 1)
        return {root};
    return {Rational{}, root, radicand};
}

// The coefficients read as typed.
struct TypedCurve
{
    Rational a;
    Rational b;
    Rational c;

    [[nodiscard]] bool valid() const { return a.valid && b.valid && c.valid; }
    [[nodiscard]] Surd at(const Surd &x) const { return (Surd{a} * x + Surd{b}) * x + Surd{c}; }
};

#ifdef __cpp_lib_to_chars
template <typename Real> std::size_t ShortestDecimal(std::array<char, 64> &buffer, Real value)
{
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    return static_cast<std::size_t>(written.ptr - buffer.data());
}
#else
// Emscripten's C++ library has no floating-point to_chars. Its printf and
// strtod are correctly rounded, so the fewest digits that read back as the
// same value are found one count at a time.
template <typename Real> std::size_t ShortestDecimal(std::array<char, 64> &buffer, Real value)
{
    int length = 0;
    for (int decimals = 0; decimals < std::numeric_limits<Real>::max_digits10; ++decimals) {
        length = std::snprintf(buffer.data(), buffer.size(), "%.*e", decimals, static_cast<double>(value));
        const Real back = std::is_same_v<Real, float> ? static_cast<Real>(std::strtof(buffer.data(), nullptr))
                                                      : static_cast<Real>(std::strtod(buffer.data(), nullptr));
        if (back == value)
            break;
    }
    return static_cast<std::size_t>(length);
}
#endif

// "-1.25e-01": the digits as a whole number, the point and exponent as a
// power of ten.
Rational DecimalValue(std::string_view text)
{
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative)
        ++at;
    Wide digits = 0;
    int power = 0;
    bool afterPoint = false;
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (text[at] == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + (text[at] - '0'); // at most 17 digits
        if (afterPoint)
            --power;
    }
    if (at < text.size()) {
        ++at;
        if (at < text.size() && text[at] == '+')
            ++at;
        int exponent = 0;
        if (std::from_chars(text.data() + at, text.data() + text.size(), exponent).ec != std::errc())
            return Invalid;
        power += exponent;
    }
    Rational value = Whole(negative ? -digits : digits);
    for (; power > 0 && value.valid; --power)
        value = value * Whole(10);
    for (; power < 0 && value.valid; ++power)
        value = value / Whole(10);
    return value;
}

Rational TypedRational(double coefficient)
{
    if (!std::isfinite(coefficient) || std::abs(coefficient) > ExactSingleLimit)
        return Invalid;
    std::array<char, 64> buffer{};
    const auto single = static_cast<float>(coefficient);
    const std::size_t length = static_cast<double>(single) == coefficient ? ShortestDecimal(buffer, single)
                                                                          : ShortestDecimal(buffer, coefficient);
    return DecimalValue(std::string_view(buffer.data(), length));
}

TypedCurve Typed(const CurveCoefficients &curve)
{
    return {TypedRational(curve.a), TypedRational(curve.b), TypedRational(curve.c)};
}

// The roots as ExactRoots gives them; an overflow shows in the roots
// themselves.
std::vector<Surd> RootsOf(const Rational &a, const Rational &b, const Rational &c)
{
    if (!a.valid || !b.valid || !c.valid)
        return {InvalidSurd};
    if (a.num == 0) {
        if (b.num == 0)
            return {};
        return {Surd{-c / b}};
    }
    const Rational discriminant = b * b - Whole(4) * a * c;
    if (!discriminant.valid)
        return {InvalidSurd};
    if (discriminant.num < 0)
        return {};
    const Rational twiceA = Whole(2) * a;
    if (discriminant.num == 0)
        return {Surd{-b / twiceA}};
    const Surd root = SquareRoot(discriminant);
    const Surd half{Whole(1) / twiceA};
    return {(Surd{-b} - root) * half, (Surd{-b} + root) * half};
}

bool FitsNarrow(Wide value)
{
    return value >= std::numeric_limits<std::int64_t>::min() && value <= std::numeric_limits<std::int64_t>::max();
}

std::optional<ExactNumber> Canonical(const Surd &x)
{
    if (!x.rational.valid || !x.root.valid)
        return std::nullopt;
    Wide p = x.rational.num;
    Wide q = 0;
    Wide d = x.rational.den;
    Wide r = 1;
    if (x.root.num != 0) {
        const auto common = static_cast<Wide>(Gcd(Magnitude(x.rational.den), Magnitude(x.root.den)));
        if (__builtin_mul_overflow(x.rational.den / common, x.root.den, &d) ||
            __builtin_mul_overflow(x.rational.num, d / x.rational.den, &p) ||
            __builtin_mul_overflow(x.root.num, d / x.root.den, &q))
            return std::nullopt;
        const auto shared = static_cast<Wide>(Gcd(Gcd(Magnitude(p), Magnitude(q)), Magnitude(d)));
        p /= shared;
        q /= shared;
        d /= shared;
        r = x.radicand;
    }
    if (!FitsNarrow(p) || !FitsNarrow(q) || !FitsNarrow(d) || !FitsNarrow(r))
        return std::nullopt;
    return ExactNumber{static_cast<std::int64_t>(p), static_cast<std::int64_t>(q), static_cast<std::int64_t>(r),
                       static_cast<std::int64_t>(d)};
}

std::optional<std::vector<ExactNumber>> AllCanonical(const std::vector<Surd> &numbers)
{
    std::vector<ExactNumber> exact;
    for (const Surd &number : numbers) {
        const std::optional<ExactNumber> one = Canonical(number);
        if (!one)
            return std::nullopt;
        exact.push_back(*one);
    }
    return exact;
}

const QChar Minus(0x2212);

QString Signed(std::int64_t value)
{
    const QString digits = QString::number(static_cast<qulonglong>(Magnitude(value)));
    return value < 0 ? Minus + digits : digits;
}

// The places a fraction's decimal ends after, or nothing where it does not
// end within DecimalPlaces.
std::optional<int> PlacesOf(std::int64_t denominator)
{
    int twos = 0;
    int fives = 0;
    for (; denominator % 2 == 0; denominator /= 2)
        ++twos;
    for (; denominator % 5 == 0; denominator /= 5)
        ++fives;
    const int places = std::max(twos, fives);
    if (denominator != 1 || places > DecimalPlaces)
        return std::nullopt;
    return places;
}

QString RationalText(std::int64_t p, std::int64_t d)
{
    if (d == 1)
        return Signed(p);
    if (const std::optional<int> places = PlacesOf(d)) {
        std::int64_t scale = 1;
        for (int i = 0; i < *places; ++i)
            scale *= 10;
        // Within nine places the scaled numerator fits: |p/d| is below 2^63 / 10^9.
        const Wide scaled = static_cast<Wide>(p) * (scale / d);
        if (FitsNarrow(scaled)) {
            QString digits = QString::number(static_cast<qulonglong>(Magnitude(scaled)));
            if (digits.size() <= *places)
                digits = QString(*places - digits.size() + 1, QLatin1Char('0')) + digits;
            digits.insert(digits.size() - *places, QLatin1Char('.'));
            return p < 0 ? Minus + digits : digits;
        }
    }
    return Signed(p) + QLatin1Char('/') + QString::number(d);
}

} // namespace

double ExactNumber::value() const
{
    const long double root = q == 0 ? 0.0L : static_cast<long double>(q) * std::sqrt(static_cast<long double>(r));
    return static_cast<double>((static_cast<long double>(p) + root) / static_cast<long double>(d));
}

bool ExactNumber::wholeHundredths() const
{
    return q == 0 && static_cast<Wide>(p) * 100 % d == 0;
}

double ExactNumber::nearestHundredth() const
{
    if (q != 0)
        return std::round(value() * 100.0) / 100.0;
    const Wide hundredths = static_cast<Wide>(p) * 100;
    const Wide half = hundredths < 0 ? -static_cast<Wide>(d) : static_cast<Wide>(d);
    // Integer division truncates toward zero: adding half first rounds half away from it.
    const Wide nearest = (2 * hundredths + half) / (2 * static_cast<Wide>(d));
    return static_cast<double>(nearest) / 100.0;
}

std::optional<ExactNumber> TypedNumber(double coefficient)
{
    return Canonical(Surd{TypedRational(coefficient)});
}

std::optional<ExactPoint> ExactVertex(const CurveCoefficients &curve)
{
    const TypedCurve typed = Typed(curve);
    if (!typed.valid() || typed.a.num == 0)
        return std::nullopt;
    const std::optional<ExactNumber> x = Canonical(Surd{-typed.b / (Whole(2) * typed.a)});
    const std::optional<ExactNumber> y = Canonical(Surd{typed.c - typed.b * typed.b / (Whole(4) * typed.a)});
    if (!x || !y)
        return std::nullopt;
    return ExactPoint{*x, *y};
}

std::optional<std::vector<ExactNumber>> ExactRoots(const CurveCoefficients &curve)
{
    const TypedCurve typed = Typed(curve);
    if (!typed.valid())
        return std::nullopt;
    return AllCanonical(RootsOf(typed.a, typed.b, typed.c));
}

std::optional<std::vector<ExactPoint>> ExactIntersections(const CurveCoefficients &one, const CurveCoefficients &other)
{
    const TypedCurve first = Typed(one);
    const TypedCurve second = Typed(other);
    if (!first.valid() || !second.valid())
        return std::nullopt;
    std::vector<ExactPoint> points;
    for (const Surd &x : RootsOf(first.a - second.a, first.b - second.b, first.c - second.c)) {
        const std::optional<ExactNumber> exactX = Canonical(x);
        const std::optional<ExactNumber> exactY = Canonical(first.at(x));
        if (!exactX || !exactY)
            return std::nullopt;
        points.push_back({*exactX, *exactY});
    }
    return points;
}

QString ExactText(const ExactNumber &number)
{
    if (number.q == 0)
        return RationalText(number.p, number.d);
    const QString root = QStringLiteral("√") + QString::number(number.r);
    const QString surd =
        Magnitude(number.q) == 1 ? root : QString::number(static_cast<qulonglong>(Magnitude(number.q))) + root;
    QString numerator = number.q < 0 ? Minus + surd : surd;
    if (number.p != 0) {
        const QString sign = number.q < 0 ? QString(Minus) : QStringLiteral("+");
        numerator = Signed(number.p) + QLatin1Char(' ') + sign + QLatin1Char(' ') + surd;
    }
    if (number.d == 1)
        return numerator;
    const QString denominator = QLatin1Char('/') + QString::number(number.d);
    return number.p == 0 ? numerator + denominator : QLatin1Char('(') + numerator + QLatin1Char(')') + denominator;
}

} // namespace graph
