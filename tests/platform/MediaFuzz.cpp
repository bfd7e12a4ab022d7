// libFuzzer target for the media decoders: every input goes through the
// functions the game decodes its files with, as a picture and as a sound,
// the sound the way the game takes it (checked at loading, decoded when the
// sound device opens). Besides letting the sanitizers watch, it checks that
// whatever is accepted keeps within the game's bounds, and that whatever is
// refused says why. The run's memory limit finds what would cost the game
// real memory, its time limit what would keep it busy.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/MediaFiles.h"

namespace {

using namespace qw;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<unsigned char> file(data, data + size);

  const DecodedPicture picture = DecodePictureBytes(file);
  Check(static_cast<bool>(picture.pixels) == picture.failure.empty());
  if (picture.pixels) {
    Check(picture.width > 0 && picture.width <= MaxPictureSide);
    Check(picture.height > 0 && picture.height <= MaxPictureSide);
    Check(picture.channels == 3 || picture.channels == 4);
  }

  const std::string failure = CheckSound(file);
  if (!failure.empty()) return 0;
  const DecodedSound sound = DecodeSound(file);
  Check(static_cast<bool>(sound.samples) == sound.failure.empty());
  if (sound.samples) {
    Check(sound.channels >= 1 && sound.channels <= MaxSoundChannels);
    Check(sound.rate >= MinSoundRate && sound.rate <= MaxSoundRate);
    Check(sound.frames > 0 && sound.frames <= std::int64_t{MaxSoundSeconds} * sound.rate);
  }
  return 0;
}
