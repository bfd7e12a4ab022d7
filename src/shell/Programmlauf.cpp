#include "shell/Programmlauf.h"

#include "board/Laufzeitfehler.h"
#include "shell/Programmende.h"

namespace qw {

int Programmlauf(Platform& platform, const std::function<int()>& lauf) {
  try {
    return lauf();
  } catch (const Programmende& ende) {
    return ende.status;
  } catch (const Laufzeitfehler& fehler) {
    platform.WriteError(fehler.what());
    return -1;
  }
}

}  // namespace qw
