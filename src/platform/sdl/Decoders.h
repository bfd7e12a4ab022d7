#pragma once

// Decoders for the game's media, from memory: PNG and JPEG pictures, Ogg
// Vorbis sounds. Plain C, so that the decoding libraries stay in one C file
// (Decoders.c); nothing here knows SDL.

#ifdef __cplusplus
extern "C" {
#endif

enum PictureVerdict {
  PictureDecoded,
  PictureUnreadable,  // no PNG or JPEG, or damaged: cut off, corrupt, or more than libjpeg fills in
  PictureTooLarge,    // wider or higher than the caller takes, as its header says
};

// A PNG or JPEG picture as 8-bit RGB or RGBA pixels, row by row with no gap
// between rows. Four channels when the picture has an alpha channel (a grey
// one is widened to RGB or RGBA). A picture wider or higher than maxSide is
// refused from its header, before a pixel is decoded. The pixels, set only
// for PictureDecoded, are released with FreePixels.
enum PictureVerdict DecodePicture(const unsigned char* data, int size, int maxSide, unsigned char** pixels,
                                  int* width, int* height, int* channels);
void FreePixels(unsigned char* pixels);

// Ogg Vorbis. The bytes must have passed ReadVorbisHeaders (VorbisHeaders.h)
// first: stb_vorbis takes the lengths in the comment header at their word,
// and the sizes in the codebooks too. Beyond them it works within a block of
// memory of its own, of this size: the game's sounds need about 200 kB. A
// setup header of a few bytes can ask for codebooks of millions of entries;
// in the block it is refused at once, instead of taking gigabytes and half a
// minute.
enum { VorbisMemoryBytes = 2 << 20 };

// Whether stb_vorbis can read the stream's setup header and begin decoding:
// the check at loading, without decoding the sound.
int VorbisOpens(const unsigned char* data, int size);

// The stream as 16-bit samples, channels interleaved, at most maxFrames
// sample frames of them (the length the stream's last page gives). Returns
// the number of sample frames, or -1 when it cannot be decoded. The samples
// are released with FreeSamples.
int DecodeVorbis(const unsigned char* data, int size, int maxFrames, int* channels, int* rate,
                 short** samples);
void FreeSamples(short* samples);

#ifdef __cplusplus
}
#endif
