#pragma once

// Decoders for the game's media, from memory: PNG pictures through libpng,
// JPEG pictures through libjpeg, Ogg Vorbis sounds through libvorbisfile.
// Plain C, so that the libraries' way of reporting errors (longjmp) stays in
// one C file (Decoders.c); nothing here knows SDL. The game's limits go to
// each library as its own settings; no code here reads a format's bytes.

#ifdef __cplusplus
extern "C" {
#endif

enum PictureVerdict {
  PictureDecoded,
  PictureUnreadable,  // no PNG or JPEG, or damaged: cut off, corrupt, or more than the decoder fills in
  PictureTooLarge,    // wider or higher than the caller takes, as its header says
};

// A PNG or JPEG picture as 8-bit RGB or RGBA pixels, row by row with no gap
// between rows. Four channels when the picture has transparency (an alpha
// channel, or a transparent colour); grey is widened to RGB or RGBA. A
// picture wider or higher than maxSide is refused from its header, before a
// pixel is decoded. The pixels, set only for PictureDecoded, are released
// with FreePixels.
enum PictureVerdict DecodePicture(const unsigned char* data, int size, int maxSide, unsigned char** pixels,
                                  int* width, int* height, int* channels);
void FreePixels(unsigned char* pixels);

enum SoundVerdict {
  SoundReadable,
  SoundUnreadable,  // no Ogg Vorbis stream, more than one, damaged, or of no length
  SoundTooLong,     // longer than the caller takes, as the stream's last page says
};

// What the headers of an Ogg Vorbis file say, from libvorbisfile's opening
// of it (all three headers and the last page), without decoding a sample:
// channels, sample frames a second, and the length in sample frames that
// the stream's last page gives. A chain of several streams is refused, and
// so is a stream longer than maxSeconds.
enum SoundVerdict ReadSoundHeaders(const unsigned char* data, int size, int maxSeconds, int* channels,
                                   long* rate, long long* frames);

// The stream as 16-bit samples, channels interleaved, at most maxFrames
// sample frames of them (the length ReadSoundHeaders gives). Returns the
// number of sample frames, or -1 when it cannot be decoded. The samples are
// released with FreeSamples.
int DecodeVorbis(const unsigned char* data, int size, int maxFrames, int* channels, int* rate,
                 short** samples);
void FreeSamples(short* samples);

#ifdef __cplusplus
}
#endif
