#pragma once

#include <QSlider>

namespace platform {

// A slider whose positions count steps of a decimal value: the keyboard and
// the mouse move it a whole step at a time, while assistive technology reads
// and sets the value the position stands for rather than the count.
class StepSlider : public QSlider
{
    Q_OBJECT

public:
    explicit StepSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

    [[nodiscard]] double step() const { return m_step; }
    void setStep(double step) { m_step = step; }
    // The value at a position, without the binary fractions of the step.
    [[nodiscard]] double valueAt(int position) const;
    // The position nearest to a value, inside the slider's range.
    [[nodiscard]] int positionOf(double value) const;

private:
    double m_step = 1;
};

} // namespace platform
