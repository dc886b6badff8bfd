#include "page.h"

// The desktops host no page: nothing to tell it, nothing to read from it.
namespace platform {

std::optional<double> PageAgeMilliseconds()
{
    return std::nullopt;
}

void TellPage(const char * /*hook*/) {}

void UsePageFont() {}

QString PageAddress()
{
    return {};
}

QString PageFragment()
{
    return {};
}

void ReplacePageFragment(const QString & /*fragment*/) {}

QString TabStorageItem(const char * /*key*/)
{
    return {};
}

void SetTabStorageItem(const char * /*key*/, const QString & /*value*/) {}

bool PageIsHidden()
{
    return false;
}

bool PageIsFitted()
{
    return false;
}

QSizeF PageViewport()
{
    return {};
}

void SetPageScale(double /*scale*/) {}

double PageScale()
{
    return 1;
}

} // namespace platform
