#pragma once

#include "widgets/page.h"

#include <QList>

namespace numerilo {

// Every page of the window, in the order of their tabs.
const QList<PageRow> &pageRegistry();

} // namespace numerilo
