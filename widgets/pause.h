#pragma once

#include <functional>

namespace numerilo {

// The pauses of the busy indicator and of the About window's animation pass
// through here, so that a test can take them without waiting.

using Pause = std::function<void(int milliseconds)>;

// Sleeps the calling thread for `milliseconds`.
void pauseFor(int milliseconds);

// While a replacement is set, pauseFor() calls it and does not sleep.
void setPauseReplacement(Pause replacement);

} // namespace numerilo
