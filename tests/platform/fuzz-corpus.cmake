# A fresh corpus for the media fuzz target: a copy of the seeds, and an
# empty folder for what it finds.
#   cmake -DCORPUS=DIR -DFINDINGS=DIR -DSEEDS=FILE;FILE... -P fuzz-corpus.cmake
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS} ${FINDINGS})
file(COPY ${SEEDS} DESTINATION ${CORPUS})
