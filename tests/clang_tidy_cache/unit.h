/*
 * Integer halving that truncates toward zero: half(7) is 3, half(-7) is -3.
 */
#pragma once

inline int half(int value)
{
    return value / 2;
}
