#include "range_boxes.h"

#include "platform/core/values.h"

#include <QCoreApplication>

#include <cmath>

namespace graph {

namespace {

QString Translated(const char *text)
{
    return QCoreApplication::translate("RangeBoxes", text);
}

} // namespace

std::optional<double> NumberIn(QString text)
{
    text = text.trimmed().replace(QChar(0x2212), QLatin1Char('-'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString NoNumberText()
{
    //: Beside a box of the table of values or of the Explore Curve window that holds no number.
    return Translated(QT_TRANSLATE_NOOP("RangeBoxes", "ใส่ตัวเลข"));
}

std::variant<RangeNumbers, BoxFault> NumbersInRangeBoxes(const QString &from, const QString &to, const QString &step)
{
    const std::optional<double> first = NumberIn(from);
    if (!first)
        return BoxFault{Box::From, NoNumberText()};
    const std::optional<double> last = NumberIn(to);
    if (!last)
        return BoxFault{Box::To, NoNumberText()};
    const std::optional<double> by = NumberIn(step);
    if (!by)
        return BoxFault{Box::Step, NoNumberText()};
    return RangeNumbers{*first, *last, *by};
}

std::optional<BoxFault> FaultOfRange(const RangeNumbers &range, double limit)
{
    const auto [first, last, by] = range;
    const auto tooFar = [limit](double end) { return !(std::abs(end) <= limit); };
    //: Beside the "from" or "to" box of a range: %1 is the largest size an end may have.
    const QString tooFarText =
        Translated(QT_TRANSLATE_NOOP("RangeBoxes", "ต้องอยู่ระหว่าง -%1 ถึง %1")).arg(platform::DoubleToText(limit));
    if (tooFar(first))
        return BoxFault{Box::From, tooFarText};
    if (tooFar(last))
        return BoxFault{Box::To, tooFarText};
    if (last < first)
        //: Beside the "to" box of a range, when it is below "from".
        return BoxFault{Box::To, Translated(QT_TRANSLATE_NOOP("RangeBoxes", "ต้องไม่น้อยกว่าค่าเริ่มต้น"))};
    if (!(by > 0))
        //: Beside the step box of a range.
        return BoxFault{Box::Step, Translated(QT_TRANSLATE_NOOP("RangeBoxes", "ช่วงห่างต้องมากกว่า 0"))};
    return std::nullopt;
}

} // namespace graph
