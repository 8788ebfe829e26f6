#pragma once

// Sets the application's title (the caption of every message box), version
// and window icon. Call once, right after the QApplication exists.
namespace numerilo {

void setUpApplication();

} // namespace numerilo
