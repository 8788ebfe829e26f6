#pragma once

#include <QString>

#include <cstdlib>

// Test tables give extended values as C literals ("0.1", "0x1p-16382"), read
// exactly, so a row states the very number it means.
inline long double exactly(const QString &literal)
{
    return std::strtold(literal.toLatin1().constData(), nullptr);
}
