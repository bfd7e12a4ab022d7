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

// libjpeg reports a broken file by calling error_exit, which must not
// return; it jumps back into DecodeJpeg instead of ending the program.
struct JpegError {
  struct jpeg_error_mgr manager;
  jmp_buf back;
};

static void LeaveJpeg(j_common_ptr decoder) {
  struct JpegError* error = (struct JpegError*)decoder->err;
  longjmp(error->back, 1);
}

// Warnings about damaged data would go to standard error, which holds the
// game's own messages; the picture is used as far as it decodes.
static void KeepQuiet(j_common_ptr decoder) {
  (void)decoder;
}

static unsigned char* DecodeJpeg(const unsigned char* data, int size, int* width, int* height) {
  struct jpeg_decompress_struct decoder;
  struct JpegError error;
  unsigned char* volatile pixels = NULL;
  decoder.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = LeaveJpeg;
  error.manager.output_message = KeepQuiet;
  if (setjmp(error.back)) {
    jpeg_destroy_decompress(&decoder);
    free(pixels);
    return NULL;
  }
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, data, (unsigned long)size);
  jpeg_read_header(&decoder, TRUE);
  decoder.out_color_space = JCS_RGB;  // a grey JPEG is widened; CMYK is refused
  jpeg_start_decompress(&decoder);
  const size_t stride = (size_t)decoder.output_width * 3;
  pixels = malloc(stride * decoder.output_height);
  if (!pixels) longjmp(error.back, 1);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = pixels + stride * decoder.output_scanline;
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  *width = (int)decoder.output_width;
  *height = (int)decoder.output_height;
  jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
  return pixels;
}

static unsigned char* DecodePng(const unsigned char* data, int size, int* width, int* height, int* channels) {
  int inFile = 0;
  if (!stbi_info_from_memory(data, size, width, height, &inFile)) return NULL;
  // Grey and grey with alpha are widened; alpha is kept where there is one
  // (a palette with a transparent colour counts).
  *channels = (inFile == 2 || inFile == 4) ? 4 : 3;
  return stbi_load_from_memory(data, size, width, height, &inFile, *channels);
}

unsigned char* DecodePicture(const unsigned char* data, int size, int* width, int* height, int* channels) {
  static const unsigned char Png[] = {0x89, 'P', 'N', 'G'};
  static const unsigned char Jpeg[] = {0xff, 0xd8};
  if (!data || size < 8) return NULL;
  if (memcmp(data, Png, sizeof Png) == 0) return DecodePng(data, size, width, height, channels);
  if (memcmp(data, Jpeg, sizeof Jpeg) == 0) {
    *channels = 3;
    return DecodeJpeg(data, size, width, height);
  }
  return NULL;
}

void FreePixels(unsigned char* pixels) {
  free(pixels);
}

int VorbisReadable(const unsigned char* data, int size) {
  int error = 0;
  stb_vorbis* stream = stb_vorbis_open_memory(data, size, &error, NULL);
  const int readable = stream != NULL;
  if (stream) stb_vorbis_close(stream);
  return readable;
}

int DecodeVorbis(const unsigned char* data, int size, int* channels, int* rate, short** samples) {
  return stb_vorbis_decode_memory(data, size, channels, rate, samples);
}

void FreeSamples(short* samples) {
  free(samples);
}
