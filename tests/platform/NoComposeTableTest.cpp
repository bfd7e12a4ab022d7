#include "platform/sdl/NoComposeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace qw {
namespace {

std::string Value() {
  const char* value = std::getenv("XCOMPOSEFILE");
  return value ? value : "(not set)";
}

// The empty table is SDL's alone: whatever the player had is back afterwards,
// for the dialogs the game starts.
TEST(NoComposeTable, IsEmptyWhileItLivesAndThePlayersSettingReturns) {
  for (const char* players : {static_cast<const char*>(nullptr), "/home/spieler/.XCompose", ""}) {
    if (players) {
      setenv("XCOMPOSEFILE", players, 1);
    } else {
      unsetenv("XCOMPOSEFILE");
    }
    const std::string before = Value();
    {
      const NoComposeTable noComposeTable;
      EXPECT_EQ(Value(), "/dev/null");
    }
    EXPECT_EQ(Value(), before);
  }
  unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace qw
