#pragma once

#include <optional>
#include <string>

#include "positionfile/Stellungsdatei.h"

namespace qw::cli {

// A position file read with the game's own reader: its position, or the
// message the tool prints for it. A file the game would refuse gets the
// game's message; one the tool cannot open or read, the reason.
struct Dateistellung {
  std::optional<Stellung> stellung;
  std::string meldung;
};

Dateistellung DateiLesen(const std::string& pfad);

}  // namespace qw::cli
