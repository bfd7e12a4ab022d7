#include "shell/Programmlauf.h"

#include <exception>
#include <string>

#include "board/Laufzeitfehler.h"
#include "platform/PlatformError.h"

namespace qw {

std::optional<int> Programmlauf(Platform& platform, const std::function<std::optional<int>()>& schritt) {
  try {
    return schritt();
  } catch (const PlatformError& fehler) {
    // No window to be had: the message ends its own line.
    platform.WriteError(fehler.what());
    return -1;
  } catch (const Laufzeitfehler& fehler) {
    platform.WriteError(fehler.what());
    return -1;
  } catch (const std::exception& fehler) {
    // Anything else (memory ran out, say) still ends with its message and
    // the status of a runtime error, never in std::terminate.
    platform.WriteError(std::string(fehler.what()) + "\n");
    return -1;
  }
}

}  // namespace qw
