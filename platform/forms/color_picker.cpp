/*
 * Supplies the default colour picker, which asks through AskColor and changes Color only when a
 * valid colour comes back. A test may install another factory instead.
 */
#include "color_picker.h"

#include "color_dialog.h"
#include "system_colors.h"

#include <utility>

namespace platform {

namespace {

class QtColorPicker : public ColorPicker
{
public:
    void ShowColor(std::function<void()> closed) override
    {
        AskColor(ToQColor(Color), [this, closed = std::move(closed)](const QColor &chosen) {
            if (chosen.isValid())
                Color = FromQColor(chosen);
            // Runs whether a colour was chosen or cancelled, after Color has been updated.
            closed();
        });
    }
};

} // namespace

std::unique_ptr<ColorPicker> CreateColorPicker()
{
    return CurrentFactory<ColorPicker, QtColorPicker>()();
}

ColorPickerFactory SetColorPickerFactory(ColorPickerFactory factory)
{
    return ReplaceFactory<ColorPicker, QtColorPicker>(std::move(factory));
}

} // namespace platform
