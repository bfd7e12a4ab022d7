#include "shell/Programmlauf.h"

#include <exception>
#include <string>

#include "board/Laufzeitfehler.h"
#include "platform/PlatformError.h"
#include "shell/Programmende.h"

namespace qw {

int Programmlauf(Platform& platform, const std::function<int()>& lauf) {
  try {
    return lauf();
  } catch (const Programmende& ende) {
    return ende.status;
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
