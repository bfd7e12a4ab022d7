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

# check_games FILE: replays every game of selfplay's output on a board of its
# own, independent of the game's code: each move lands in a column that is
# not full, play stops at the first four in a row or at the full board, and
# the printed result (1 red won, 2 yellow won, 3 draw) is what happened. The
# side to begin continues from the game before (the loser begins), red first.
# Prints the first fault and fails, or prints nothing.
check_games() {
  awk '
    function four(c, r, s,   d, dc, dr, n, k) {
      split("1 0 1 1", dcs, " "); split("0 1 1 -1", drs, " ")
      for (d = 1; d <= 4; d++) {
        dc = dcs[d]; dr = drs[d]; n = 1
        for (k = 1; k < 4 && cell[c + k * dc, r + k * dr] == s; k++) n++
        for (k = 1; k < 4 && cell[c - k * dc, r - k * dr] == s; k++) n++
        if (n >= 4) return 1
      }
      return 0
    }
    BEGIN { side = 1 }
    {
      split("", cell); split("", height)
      moves = $1; result = $2; winner = 0
      for (i = 1; i <= length(moves); i++) {
        if (winner) { print "game " NR ": move " i " after four in a row"; exit 1 }
        c = substr(moves, i, 1) + 0
        if (c < 0 || c > 6 || (c "") != substr(moves, i, 1)) { print "game " NR ": move " i " is no column"; exit 1 }
        if (height[c] + 0 >= 6) { print "game " NR ": move " i " into full column " c; exit 1 }
        r = height[c] + 0; height[c] = r + 1; cell[c, r] = side
        if (four(c, r, side)) winner = side
        side = 3 - side
      }
      if (!winner && length(moves) < 42) { print "game " NR ": ends after " length(moves) " moves without four in a row"; exit 1 }
      want = winner ? winner : 3
      if (result != want) { print "game " NR ": result " result ", the replay gives " want; exit 1 }
    }' "$1"
}
