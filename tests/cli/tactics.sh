#!/usr/bin/env bash
# The opponent against positions made by hand for it, not recorded from its
# own play: it completes its own four when it can, also when the other side
# threatens one, and otherwise blocks the other side's immediate four.
# Usage: tactics.sh CLI
set -euo pipefail
CLI="$1"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# position | the only right column | what it shows
while IFS='|' read -r position want what; do
  got="$(printf '%s\n' "$position" | "$CLI" bestmove)" || fail "bestmove refused $position"
  [ "$got" = "$want" ] || fail "$what: played $got, expected $want ($position)"
done <<'TABLE'
0000000/0000000/0000000/0000002/0000002/1110002 1|3|red completes its row rather than block the column
0000000/0000000/0000000/0000002/0000002/1010102 1|6|red blocks yellow's column
0000000/0000000/0000000/1000000/1000100/1000222 2|3|yellow completes its row rather than block red's column
0000000/0000000/0000000/0000000/0110000/1220200 1|3|red blocks the gap in yellow's row
0000000/0000000/0000000/0012000/0121000/1222001 1|3|red completes its diagonal rather than block yellow's row
TABLE
echo "tactics: all checks passed"
