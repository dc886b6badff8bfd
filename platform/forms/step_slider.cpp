/*
 * Lets assistive technology read and set a StepSlider as the decimal value its position stands
 * for, not as the count of steps. An accessible interface reports the value, bounds and step size
 * through the slider's valueAt, and sets a value through positionOf. A factory gives that
 * interface to any StepSlider, and the first slider built installs the factory once for the
 * program.
 */
#include "step_slider.h"

#include "platform/core/values.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

class StepSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit StepSliderAccessible(StepSlider *slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return DoubleToText(slider()->valueAt(slider()->value()));
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] QVariant currentValue() const override { return slider()->valueAt(slider()->value()); }
    // A value between steps lands on the nearest one: with step 0.5, the value 1.3 gives 2.6
    // steps, rounded to position 3, which reads 1.5.
    void setCurrentValue(const QVariant &value) override { slider()->setValue(slider()->positionOf(value.toDouble())); }
    [[nodiscard]] QVariant maximumValue() const override { return slider()->valueAt(slider()->maximum()); }
    [[nodiscard]] QVariant minimumValue() const override { return slider()->valueAt(slider()->minimum()); }
    [[nodiscard]] QVariant minimumStepSize() const override { return slider()->valueAt(slider()->singleStep()); }

private:
    [[nodiscard]] StepSlider *slider() const { return static_cast<StepSlider *>(widget()); }
};

// Ahead of Qt's own, which reads out the count of steps.
QAccessibleInterface *StepSliderAccessibleFactory(const QString & /*className*/, QObject *object)
{
    if (auto *slider = qobject_cast<StepSlider *>(object))
        return new StepSliderAccessible(slider);
    return nullptr;
}

} // namespace

StepSlider::StepSlider(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent)
{
    // The static's initializer runs only once, so later sliders do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(StepSliderAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

double StepSlider::valueAt(int position) const
{
    // With step 0.1, position 3 gives 0.30000000000000004; rounding to nine decimals makes it 0.3.
    constexpr double Decimals = 1e9;
    return std::round(position * m_step * Decimals) / Decimals;
}

int StepSlider::positionOf(double value) const
{
    // NaN or infinity counts as step 0 before the clamp.
    const double steps = std::isfinite(value) ? std::round(value / m_step) : 0.0;
    return static_cast<int>(std::clamp(steps, static_cast<double>(minimum()), static_cast<double>(maximum())));
}

} // namespace platform
