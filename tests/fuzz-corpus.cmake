# A fresh corpus for a fuzz target's run (qw_add_fuzz_run): a copy of the
# seeds, and an empty folder for what it finds.
#   cmake -DCORPUS=DIR -DFINDINGS=DIR -DSEEDS=FILE;FILE... -P fuzz-corpus.cmake
file(REMOVE_RECURSE ${CORPUS} ${FINDINGS})
file(MAKE_DIRECTORY ${CORPUS} ${FINDINGS})
file(COPY ${SEEDS} DESTINATION ${CORPUS})
