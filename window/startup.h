#pragma once

// Sets the application's title (the caption of every message box), version
// and window icon, the icon as soon as the event loop runs. Call once, right
// after the QApplication exists.
namespace numerilo {

void setUpApplication();

} // namespace numerilo
