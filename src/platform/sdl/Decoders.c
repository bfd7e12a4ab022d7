// The decoders behind Decoders.h: stb_image for PNG, libjpeg for JPEG and
// stb_vorbis for Ogg Vorbis, compiled into the game. The stb decoders come
// as single headers (Debian's libstb-dev) that hold their code; taking only
// what is needed here keeps the game free of one more shared library to load
// at start.
//
// JPEG goes through libjpeg, the decoder the game has always used: stb_image
// decodes the same files with other rounding (colours off by one in a few
// hundred pixels of the buttons and pieces), and the game's picture stays as
// it is, to the pixel.

#include "platform/sdl/Decoders.h"

#include <limits.h>
#include <math.h>
#include <setjmp.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jpeglib.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
// Static, so that what the game does not call is left out. stb declares a
// few functions that it leaves out under these settings, which the compiler
// notes at the end of the file: that note stays off from here on.
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>

#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

// The progressive JPEGs of common encoders have about ten scans. Each scan is
// a pass over the whole picture, so a file of thousands of tiny scans would
// keep the decoder busy for minutes: more than this many are refused.
enum { MaxJpegScans = 100 };

// libjpeg reports a broken file by calling error_exit, which must not
// return; it jumps back into DecodeJpeg instead of ending the program. The
// progress monitor, called between the steps of reading, counts the scans.
struct JpegGuard {
  struct jpeg_error_mgr manager;  // first, so that decoder->err leads to the guard
  struct jpeg_progress_mgr progress;
  jmp_buf back;
};

static void LeaveJpeg(j_common_ptr decoder) {
  struct JpegGuard* guard = (struct JpegGuard*)decoder->err;
  longjmp(guard->back, 1);
}

// libjpeg reports damaged data (a file cut off, bytes where a marker belongs,
// codes that mean nothing) as a warning and goes on, filling in grey. The
// game's own pictures decode without a single warning, so any warning refuses
// the picture: a damaged button must not show half grey. Messages of level 0
// and up only trace the decoding, and nobody reads them.
static void RefuseOnWarning(j_common_ptr decoder, int level) {
  if (level < 0) LeaveJpeg(decoder);
}

static void CountScans(j_common_ptr decoder) {
  if (((j_decompress_ptr)decoder)->input_scan_number > MaxJpegScans) LeaveJpeg(decoder);
}

static enum PictureVerdict DecodeJpeg(const unsigned char* data, int size, int maxSide,
                                      unsigned char** pixels, int* width, int* height) {
  struct jpeg_decompress_struct decoder;
  struct JpegGuard guard;
  unsigned char* volatile decoded = NULL;
  decoder.err = jpeg_std_error(&guard.manager);
  guard.manager.error_exit = LeaveJpeg;
  guard.manager.emit_message = RefuseOnWarning;
  guard.progress.progress_monitor = CountScans;
  if (setjmp(guard.back)) {
    jpeg_destroy_decompress(&decoder);
    free(decoded);
    return PictureUnreadable;
  }
  jpeg_create_decompress(&decoder);
  decoder.progress = &guard.progress;  // after the creation, which clears it
  jpeg_mem_src(&decoder, data, (unsigned long)size);
  jpeg_read_header(&decoder, TRUE);
  // The header's size decides every buffer the decoder makes from here on.
  if (decoder.image_width > (unsigned)maxSide || decoder.image_height > (unsigned)maxSide) {
    jpeg_destroy_decompress(&decoder);
    return PictureTooLarge;
  }
  decoder.out_color_space = JCS_RGB;  // a grey JPEG is widened; CMYK is refused
  jpeg_start_decompress(&decoder);
  const size_t stride = (size_t)decoder.output_width * 3;
  decoded = malloc(stride * decoder.output_height);
  if (!decoded) longjmp(guard.back, 1);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = decoded + stride * decoder.output_scanline;
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_finish_decompress(&decoder);
  *width = (int)decoder.output_width;
  *height = (int)decoder.output_height;
  *pixels = decoded;
  jpeg_destroy_decompress(&decoder);
  return PictureDecoded;
}

// A PNG is its signature and then chunks up to the one of type IEND, each:
// length (32 bits, big-endian), type (4 bytes), that many bytes, checksum
// (4 bytes). stb_image grows its buffer to the length a chunk claims before
// it reads the chunk, so every chunk must be whole in the file before
// stb_image sees it; a file cut off before its IEND is refused here too.
static int PngChunksWhole(const unsigned char* data, int size) {
  size_t at = 8;
  while ((size_t)size - at >= 12) {
    const unsigned char* chunk = data + at;
    const size_t length = (size_t)chunk[0] << 24 | (size_t)chunk[1] << 16 | (size_t)chunk[2] << 8 | chunk[3];
    if (length > (size_t)size - at - 12) return 0;
    if (memcmp(chunk + 4, "IEND", 4) == 0) return 1;
    at += 12 + length;
  }
  return 0;
}

static enum PictureVerdict DecodePng(const unsigned char* data, int size, int maxSide, unsigned char** pixels,
                                     int* width, int* height, int* channels) {
  // The chunks and the header alone first: stb_image sizes its buffers from them.
  int inFile = 0;
  if (!PngChunksWhole(data, size) || !stbi_info_from_memory(data, size, width, height, &inFile)) {
    return PictureUnreadable;
  }
  if (*width > maxSide || *height > maxSide) return PictureTooLarge;
  // Grey and grey with alpha are widened; alpha is kept where there is one
  // (a palette with a transparent colour counts).
  *channels = (inFile == 2 || inFile == 4) ? 4 : 3;
  *pixels = stbi_load_from_memory(data, size, width, height, &inFile, *channels);
  return *pixels ? PictureDecoded : PictureUnreadable;
}

enum PictureVerdict DecodePicture(const unsigned char* data, int size, int maxSide, unsigned char** pixels,
                                  int* width, int* height, int* channels) {
  static const unsigned char Png[] = {0x89, 'P', 'N', 'G'};
  static const unsigned char Jpeg[] = {0xff, 0xd8};
  *pixels = NULL;
  if (!data || size < 8) return PictureUnreadable;
  if (memcmp(data, Png, sizeof Png) == 0)
    return DecodePng(data, size, maxSide, pixels, width, height, channels);
  if (memcmp(data, Jpeg, sizeof Jpeg) == 0) {
    *channels = 3;
    return DecodeJpeg(data, size, maxSide, pixels, width, height);
  }
  return PictureUnreadable;
}

void FreePixels(unsigned char* pixels) {
  free(pixels);
}

// Given a block of memory (VorbisMemoryBytes, Decoders.h), stb_vorbis takes
// everything it needs from it, for its tables and while it decodes, and
// gives up when the block is full.
static stb_vorbis* OpenVorbis(const unsigned char* data, int size, stb_vorbis_alloc* memory) {
  memory->alloc_buffer = malloc(VorbisMemoryBytes);
  memory->alloc_buffer_length_in_bytes = VorbisMemoryBytes;
  if (!memory->alloc_buffer) return NULL;
  int error = 0;
  stb_vorbis* stream = stb_vorbis_open_memory(data, size, &error, memory);
  if (!stream) free(memory->alloc_buffer);
  return stream;
}

static void CloseVorbis(stb_vorbis* stream, stb_vorbis_alloc* memory) {
  stb_vorbis_close(stream);
  free(memory->alloc_buffer);
}

int VorbisOpens(const unsigned char* data, int size) {
  stb_vorbis_alloc memory;
  stb_vorbis* stream = OpenVorbis(data, size, &memory);
  if (!stream) return 0;
  CloseVorbis(stream, &memory);
  return 1;
}

// stb_vorbis turns its float samples into 16 bits with a trick of float and
// int arithmetic that overflows for the huge values a damaged stream decodes
// to. The same rounding (to the nearest, ties to even), done plainly, with
// what lies beyond 16 bits clipped as stb_vorbis clips it.
static short ToSample(float value) {
  const float scaled = value * 32768.0f;
  if (scaled >= 32767.0f) return 32767;
  if (scaled <= -32768.0f) return -32768;
  if (scaled != scaled) return 0;  // not a number
  return (short)lrintf(scaled);
}

int DecodeVorbis(const unsigned char* data, int size, int maxFrames, int* channels, int* rate,
                 short** samples) {
  enum { ChunkFrames = 4096 };
  *samples = NULL;
  stb_vorbis_alloc memory;
  stb_vorbis* stream = maxFrames > 0 ? OpenVorbis(data, size, &memory) : NULL;
  if (!stream) return -1;
  const stb_vorbis_info info = stb_vorbis_get_info(stream);
  // Room for the length the stream's last page gives, and no more: stb_vorbis
  // would decode every packet that follows, whatever the pages say.
  const size_t room = (size_t)maxFrames * (size_t)info.channels;
  short* decoded = room <= INT_MAX ? malloc(room * sizeof *decoded) : NULL;
  float* chunk = malloc((size_t)ChunkFrames * (size_t)info.channels * sizeof *chunk);
  int frames = 0;
  while (decoded && chunk && frames < maxFrames) {
    const int wanted = maxFrames - frames < ChunkFrames ? maxFrames - frames : ChunkFrames;
    const int got =
        stb_vorbis_get_samples_float_interleaved(stream, info.channels, chunk, wanted * info.channels);
    if (got <= 0) break;
    short* to = decoded + (size_t)frames * (size_t)info.channels;
    for (int i = 0; i < got * info.channels; ++i) to[i] = ToSample(chunk[i]);
    frames += got;
  }
  free(chunk);
  CloseVorbis(stream, &memory);
  if (frames <= 0) {
    free(decoded);
    return -1;
  }
  *channels = info.channels;
  *rate = (int)info.sample_rate;
  *samples = decoded;
  return frames;
}

void FreeSamples(short* samples) {
  free(samples);
}
