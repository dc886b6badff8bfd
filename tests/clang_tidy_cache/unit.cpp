/*
 * Returns 42, half of 84, through the header's inline helper.
 */
#include "unit.h"

int answer()
{
    return half(84);
}
