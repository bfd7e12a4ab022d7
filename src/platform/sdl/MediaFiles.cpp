/*
 * Turns media files and byte vectors into pixels or samples through the C decoders, and each
 * refusal into a reason text from FailureOf. Every result carries its own failure string, which is
 * empty on success, so callers test that before using the data. Pictures go from reading straight
 * to decoding. Sounds pass through CheckHeaders both when they are only checked and again before
 * they are decoded, so the same limits hold in both places.
 */
#include "platform/sdl/MediaFiles.h"

#include <climits>
#include <filesystem>
#include <fstream>

#include "platform/ErrorText.h"
#include "platform/sdl/Decoders.h"

namespace qw {

namespace {

// The decoders' C interface counts bytes in an int.
static_assert(MaxMediaFileBytes <= INT_MAX);

// The cast is exact only up to INT_MAX, so each caller compares the size with MaxMediaFileBytes
// first.
int Size(const std::vector<unsigned char>& file) {
  return static_cast<int>(file.size());
}

// The stream's numbers, when its headers say it is a sound the game can play.
struct CheckedStream {
  int channels = 0;
  long rate = 0;
  long long frames = 0;
  std::string failure;
};

CheckedStream CheckHeaders(const std::vector<unsigned char>& file) {
  CheckedStream stream;
  if (file.size() > MaxMediaFileBytes) {
    stream.failure = FailureOf(MediaTrouble::FileTooLarge).reason;
    return stream;
  }
  // The three numbers are filled only for SoundReadable; after a refusal they keep their zeros.
  const SoundVerdict verdict = ReadSoundHeaders(file.data(), Size(file), MaxSoundSeconds, &stream.channels,
                                                &stream.rate, &stream.frames);
  if (verdict == SoundTooLong) {
    stream.failure = FailureOf(MediaTrouble::SoundTooLong).reason;
  } else if (verdict != SoundReadable || stream.channels < 1 || stream.channels > MaxSoundChannels ||
             stream.rate < MinSoundRate || stream.rate > MaxSoundRate) {
    stream.failure = FailureOf(MediaTrouble::NoSound).reason;
  }
  return stream;
}

}  // namespace

MediaFile ReadMediaFile(const std::string& path) {
  auto failed = [](MediaTrouble trouble) { return MediaFile{{}, FailureOf(trouble).reason}; };
  std::error_code error;
  // A folder of that name is no media file: it opens like a file here, and
  // its "size" would be taken at its word.
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found || std::filesystem::is_directory(status)) {
    return failed(MediaTrouble::Missing);
  }
  // Devices and pipes end here, and so does a path whose status could not be read, since its type
  // is then neither not_found nor regular.
  if (!std::filesystem::is_regular_file(status)) return failed(MediaTrouble::Unreadable);
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return failed(MediaTrouble::Unreadable);
  if (size == 0) return failed(MediaTrouble::Empty);
  if (size > MaxMediaFileBytes) return failed(MediaTrouble::FileTooLarge);
  MediaFile file;
  file.bytes.resize(static_cast<std::size_t>(size));
  std::ifstream stream(path, std::ios::binary);
  // A short read sets the stream's fail state, so a file that shrank after its size was taken is
  // refused instead of ending in zeroed bytes.
  if (!stream.read(reinterpret_cast<char*>(file.bytes.data()), static_cast<std::streamsize>(size))) {
    return failed(MediaTrouble::Unreadable);
  }
  return file;
}

void PixelsDeleter::operator()(unsigned char* pixels) const {
  // The pixels come from malloc or calloc in Decoders.c, so unique_ptr's default delete would not
  // match.
  FreePixels(pixels);
}

DecodedPicture DecodePictureBytes(const std::vector<unsigned char>& file) {
  DecodedPicture picture;
  if (file.size() > MaxMediaFileBytes) {
    picture.failure = FailureOf(MediaTrouble::FileTooLarge).reason;
    return picture;
  }
  unsigned char* pixels = nullptr;
  const PictureVerdict verdict = DecodePicture(file.data(), Size(file), MaxPictureSide, &pixels,
                                               &picture.width, &picture.height, &picture.channels);
  // Ownership is taken before the verdict is looked at: the pointer stays null unless the picture
  // was decoded.
  picture.pixels.reset(pixels);
  if (verdict == PictureTooLarge) picture.failure = FailureOf(MediaTrouble::PictureTooLarge).reason;
  if (verdict == PictureUnreadable) picture.failure = FailureOf(MediaTrouble::NoPicture).reason;
  return picture;
}

DecodedPicture DecodePictureFile(const std::string& path) {
  MediaFile file = ReadMediaFile(path);
  if (!file.failure.empty()) {
    DecodedPicture picture;
    picture.failure = std::move(file.failure);
    return picture;
  }
  return DecodePictureBytes(file.bytes);
}

std::string CheckSound(const std::vector<unsigned char>& file) {
  return CheckHeaders(file).failure;
}

void SamplesDeleter::operator()(short* samples) const {
  FreeSamples(samples);
}

DecodedSound DecodeSound(const std::vector<unsigned char>& file) {
  DecodedSound sound;
  // The checked length sizes the decoder's buffer: at most 60 s x 96000 = 5,760,000 frames, or
  // 11,520,000 samples in stereo.
  const CheckedStream checked = CheckHeaders(file);
  if (!checked.failure.empty()) {
    sound.failure = checked.failure;
    return sound;
  }
  short* samples = nullptr;
  // At most a minute, by the checks: the number fits an int.
  const int frames = DecodeVorbis(file.data(), Size(file), static_cast<int>(checked.frames), &sound.channels,
                                  &sound.rate, &samples);
  sound.samples.reset(samples);
  if (frames <= 0) {
    sound.failure = FailureOf(MediaTrouble::NoSound).reason;
    return sound;
  }
  // The count really decoded, which can be below the length in the headers, as a damaged page is
  // stepped over and adds no frames.
  sound.frames = frames;
  return sound;
}

}  // namespace qw
