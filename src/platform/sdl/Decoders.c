// The decoders behind Decoders.h: libpng for PNG, libjpeg for JPEG and
// libvorbisfile for Ogg Vorbis, the libraries the formats' makers keep. They
// check the files' structure themselves; what is set here is the game's
// policy, through each library's own settings: the largest picture, how much
// memory a chunk may take, how many scans a JPEG may have. Each library
// reports a broken file through a function of ours, which jumps back to
// where the decoding began; C's longjmp stays in this one C file.

#include "platform/sdl/Decoders.h"

#include <limits.h>
#include <math.h>
#include <setjmp.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jpeglib.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

// --- JPEG ----------------------------------------------------------------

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

// --- PNG -----------------------------------------------------------------

// What libpng may take for the chunks besides the picture (text, colour
// profiles): the game's pictures have none, and a damaged or hostile file
// may claim megabytes for each or send thousands.
enum { MaxPngChunkBytes = 1 << 20, MaxPngChunks = 100 };

// libpng reads the whole file through its progressive reader, which hands
// over each row as soon as it is inflated. Unlike the sequential reader,
// which inflates whatever follows the last row to check the stream's end, it
// stops at the first byte more than the picture's rows need and warns: a
// file of one pixel whose data inflates to gigabytes is refused after one
// row more, not after the gigabytes.
struct PngReading {
  jmp_buf back;
  unsigned char* pixels;
  size_t stride;
  int channels;
  int complete;
};

static void LeavePng(png_structp png, png_const_charp message) {
  (void)message;
  longjmp(((struct PngReading*)png_get_error_ptr(png))->back, 1);
}

// libpng warns of what it can step over: data beyond the picture's rows, a
// damaged chunk beside the picture, a chunk beyond the limits above. The
// game's own pictures decode without a warning, so any warning refuses the
// picture, as for JPEG.
static void RefusePngOnWarning(png_structp png, png_const_charp message) {
  LeavePng(png, message);
}

// Called once the header and the chunks before the pixels are read: the
// conversion to 8-bit RGB or RGBA, and room for the pixels.
static void BeginPngPixels(png_structp png, png_infop info) {
  struct PngReading* reading = png_get_progressive_ptr(png);
  const png_uint_32 height = png_get_image_height(png, info);
  const int alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0;
  reading->channels = alpha || png_get_valid(png, info, PNG_INFO_tRNS) ? 4 : 3;
  png_set_expand(png);    // palette and grey of 1, 2 or 4 bits to 8 bits; a transparent colour to alpha
  png_set_strip_16(png);  // 16 bits to their upper 8
  png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  reading->stride = png_get_rowbytes(png, info);
  if (reading->stride != (size_t)png_get_image_width(png, info) * (size_t)reading->channels)
    png_error(png, "unexpected row size");
  // Zeroed, as the passes of an interlaced picture fill it bit by bit.
  reading->pixels = calloc(height, reading->stride);
  if (!reading->pixels) png_error(png, "out of memory");
}

static void TakePngRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
  (void)pass;
  struct PngReading* reading = png_get_progressive_ptr(png);
  png_progressive_combine_row(png, reading->pixels + reading->stride * number, row);
}

static void EndPng(png_structp png, png_infop info) {
  (void)info;
  ((struct PngReading*)png_get_progressive_ptr(png))->complete = 1;
}

static enum PictureVerdict DecodePng(const unsigned char* data, int size, int maxSide, unsigned char** pixels,
                                     int* width, int* height, int* channels) {
  // On the heap: the callbacks change it between setjmp and longjmp.
  struct PngReading* reading = calloc(1, sizeof *reading);
  png_structp png =
      reading ? png_create_read_struct(PNG_LIBPNG_VER_STRING, reading, LeavePng, RefusePngOnWarning) : NULL;
  png_infop info = png ? png_create_info_struct(png) : NULL;
  if (!info) {
    png_destroy_read_struct(&png, NULL, NULL);
    free(reading);
    return PictureUnreadable;
  }
  if (setjmp(reading->back)) {
    // libpng keeps the header's size before it checks it against the limits.
    const enum PictureVerdict verdict = png_get_image_width(png, info) > (png_uint_32)maxSide ||
                                                png_get_image_height(png, info) > (png_uint_32)maxSide
                                            ? PictureTooLarge
                                            : PictureUnreadable;
    png_destroy_read_struct(&png, &info, NULL);
    free(reading->pixels);
    free(reading);
    return verdict;
  }
  png_set_user_limits(png, (png_uint_32)maxSide, (png_uint_32)maxSide);
  png_set_chunk_malloc_max(png, MaxPngChunkBytes);
  png_set_chunk_cache_max(png, MaxPngChunks);
  png_set_progressive_read_fn(png, reading, BeginPngPixels, TakePngRow, EndPng);
  png_process_data(png, info, (png_bytep)data, (size_t)size);
  // A file that ends before the picture does is no error to the progressive
  // reader: it waits for more.
  if (!reading->complete) png_error(png, "cut off");
  *width = (int)png_get_image_width(png, info);
  *height = (int)png_get_image_height(png, info);
  *channels = reading->channels;
  *pixels = reading->pixels;
  png_destroy_read_struct(&png, &info, NULL);
  free(reading);
  return PictureDecoded;
}

enum PictureVerdict DecodePicture(const unsigned char* data, int size, int maxSide, unsigned char** pixels,
                                  int* width, int* height, int* channels) {
  *pixels = NULL;
  if (!data || size < 8) return PictureUnreadable;
  // Which library to ask: each checks the rest of its format itself.
  if (png_sig_cmp(data, 0, 8) == 0) return DecodePng(data, size, maxSide, pixels, width, height, channels);
  if (data[0] == 0xff && data[1] == 0xd8) {
    *channels = 3;
    return DecodeJpeg(data, size, maxSide, pixels, width, height);
  }
  return PictureUnreadable;
}

void FreePixels(unsigned char* pixels) {
  free(pixels);
}

// --- Ogg Vorbis ------------------------------------------------------------

// The file's bytes as libvorbisfile reads them: a source it can seek in, so
// that it finds the stream's last page and its length when it opens it.
struct Bytes {
  const unsigned char* data;
  size_t size, at;
};

static size_t ReadBytes(void* to, size_t size, size_t count, void* source) {
  struct Bytes* bytes = source;
  if (size == 0) return 0;
  const size_t items = (bytes->size - bytes->at) / size < count ? (bytes->size - bytes->at) / size : count;
  memcpy(to, bytes->data + bytes->at, items * size);
  bytes->at += items * size;
  return items;
}

static int SeekBytes(void* source, ogg_int64_t offset, int whence) {
  struct Bytes* bytes = source;
  const ogg_int64_t from = whence == SEEK_CUR   ? (ogg_int64_t)bytes->at
                           : whence == SEEK_END ? (ogg_int64_t)bytes->size
                                                : 0;
  if (offset < -from || offset > (ogg_int64_t)bytes->size - from) return -1;
  bytes->at = (size_t)(from + offset);
  return 0;
}

static long TellBytes(void* source) {
  return (long)((struct Bytes*)source)->at;
}

static int OpenVorbis(struct Bytes* bytes, OggVorbis_File* stream) {
  const ov_callbacks callbacks = {ReadBytes, SeekBytes, NULL, TellBytes};
  return bytes->data && ov_open_callbacks(bytes, stream, NULL, 0, callbacks) == 0;
}

enum SoundVerdict ReadSoundHeaders(const unsigned char* data, int size, int maxSeconds, int* channels,
                                   long* rate, long long* frames) {
  struct Bytes bytes = {data, (size_t)size, 0};
  OggVorbis_File stream;
  if (!OpenVorbis(&bytes, &stream)) return SoundUnreadable;
  const vorbis_info* info = ov_info(&stream, -1);
  const ogg_int64_t length = ov_pcm_total(&stream, -1);
  enum SoundVerdict verdict = SoundReadable;
  // One stream: a chain of them may change channels and rate on the way.
  if (ov_streams(&stream) != 1 || !info || info->rate <= 0 || length <= 0) {
    verdict = SoundUnreadable;
  } else if (length > (ogg_int64_t)maxSeconds * info->rate) {
    verdict = SoundTooLong;
  } else {
    *channels = info->channels;
    *rate = info->rate;
    *frames = length;
  }
  ov_clear(&stream);
  return verdict;
}

// libvorbis decodes to floats of -1 to 1, and beyond for a damaged stream.
// To 16 bits: to the nearest, ties to even, and clipped.
static short ToSample(float value) {
  const float scaled = value * 32768.0f;
  if (scaled >= 32767.0f) return 32767;
  if (scaled <= -32768.0f) return -32768;
  if (scaled != scaled) return 0;  // not a number
  return (short)lrintf(scaled);
}

int DecodeVorbis(const unsigned char* data, int size, int maxFrames, int* channels, int* rate,
                 short** samples) {
  *samples = NULL;
  struct Bytes bytes = {data, (size_t)size, 0};
  OggVorbis_File stream;
  if (maxFrames <= 0 || !OpenVorbis(&bytes, &stream)) return -1;
  const vorbis_info* info = ov_info(&stream, -1);
  const int count = info ? info->channels : 0;
  const size_t room = (size_t)maxFrames * (size_t)count;
  short* decoded = count > 0 && room <= INT_MAX ? malloc(room * sizeof *decoded) : NULL;
  int frames = 0, failed = decoded == NULL;
  while (!failed && frames < maxFrames) {
    float** pcm = NULL;
    int link = 0;
    const long got = ov_read_float(&stream, &pcm, maxFrames - frames, &link);
    if (got == OV_HOLE) continue;  // a damaged page, stepped over
    if (got == 0) break;           // the end of the stream
    if (got < 0 || link != 0) {
      failed = 1;
      break;
    }
    for (long frame = 0; frame < got; ++frame) {
      for (int channel = 0; channel < count; ++channel) {
        decoded[((size_t)frames + (size_t)frame) * (size_t)count + (size_t)channel] =
            ToSample(pcm[channel][frame]);
      }
    }
    frames += (int)got;
  }
  if (!failed) {
    *channels = count;
    *rate = (int)info->rate;
  }
  ov_clear(&stream);
  if (failed || frames <= 0) {
    free(decoded);
    return -1;
  }
  *samples = decoded;
  return frames;
}

void FreeSamples(short* samples) {
  free(samples);
}
