#pragma once

// Sets the application's title (the caption of every message box), version
// and window icon, the icon once the first window has painted its first
// frame. Call once, right after the QApplication exists.
namespace numerilo {

void setUpApplication();

} // namespace numerilo
