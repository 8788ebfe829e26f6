#pragma once

#include <QImage>

#include <span>

namespace numerilo {

// The sizes a desktop asks the icon theme for, each drawn on its own.
std::span<const int> calculatorIconSizes();

// The program's icon at one of calculatorIconSizes(): a light-grey pocket
// calculator at a slant, grey-green display and keys, transparent ground.
QImage calculatorIcon(int size);

} // namespace numerilo
