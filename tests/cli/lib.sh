# Shared by the command-line tool's tests: where the tool is, and checks.
# Usage in a test: source lib.sh; CLI=path/to/quarzwiesel-cli; GOLDEN=dir

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Positions before every move of the games that selfplay printed, in order:
# the same sequence of boards the opponent saw while it played them.
positions_of_games() {
  awk '
    BEGIN { side = 1 }
    {
      split("", cell)
      moves = $1
      for (i = 1; i <= length(moves); i++) {
        line = ""
        for (r = 5; r >= 0; r--) {
          for (c = 0; c < 7; c++) line = line (((c, r) in cell) ? cell[c, r] : 0)
          if (r > 0) line = line "/"
        }
        print line " " side
        c = substr(moves, i, 1) + 0
        r = 0
        while ((c, r) in cell) r++
        cell[c, r] = side
        side = 3 - side
      }
    }'
}
