#!/usr/bin/env bash
# The Windows build takes Debian's source packages through a deb-src twin of
# every apt source of the machine that serves its release. A row is a
# machine's apt sources and the twins they must give.
# Usage: windows_sources.sh SOURCE_DIR
set -euo pipefail
source "$1/scripts/lib/windows.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The twins as a row writes them: each file with something in it under its
# name, and a refusal as "!!" and its message.
twins() {
  local status=0 file
  qw_deb_src_twins "$dir/apt" bookworm "$dir/out" 2>"$dir/err" || status=$?
  for file in quelle.list quelle.sources; do
    [ -s "$dir/out/$file" ] || continue
    echo "== $file"
    cat "$dir/out/$file"
  done
  [ "$status" -eq 0 ] || echo "!! $(cat "$dir/err")"
}

# row WHAT, the row on standard input: "== PATH" begins a file of the
# machine's /etc/apt, "->" the twins it must give, for Debian bookworm.
row() {
  local what="$1" line file="" expected="" got
  rm -rf "$dir/apt" "$dir/out"
  mkdir -p "$dir/apt/sources.list.d" "$dir/out"
  while IFS= read -r line; do
    if [ "$file" = "->" ]; then
      expected+="$line"$'\n'
    elif [ "$line" = "->" ]; then
      file="->"
    elif [ "${line#== }" != "$line" ]; then
      file="$dir/apt/${line#== }"
    else
      printf '%s\n' "$line" >>"$file"
    fi
  done
  got="$(twins)"
  [ "$got" = "$(printf '%s' "$expected")" ] ||
    fail "$what (< expected, > got):"$'\n'"$(diff <(printf '%s' "$expected") <(printf '%s\n' "$got") || true)"
}

row "one-line format" <<'ROW'
== sources.list
deb http://deb.debian.org/debian bookworm main
->
== quelle.list
deb-src http://deb.debian.org/debian bookworm main
ROW

row "deb822 format" <<'ROW'
== sources.list.d/debian.sources
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
->
== quelle.sources
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
ROW

# Files in apt's order, every component kept, other releases and archives out.
row "a machine with several entries" <<'ROW'
== sources.list
deb http://deb.debian.org/debian bookworm main contrib non-free non-free-firmware
deb http://deb.debian.org/debian bookworm-updates main contrib
deb http://deb.debian.org/debian bullseye main
== sources.list.d/security.list
deb http://security.debian.org/debian-security bookworm-security main non-free-firmware
== sources.list.d/fremd.list
deb https://example.org/apt stable main
== sources.list.d/debian.sources
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-backports
Components: main contrib

Types: deb
URIs: https://example.org/apt
Suites: stable
Components: main
->
== quelle.list
deb-src http://deb.debian.org/debian bookworm main contrib non-free non-free-firmware
deb-src http://deb.debian.org/debian bookworm-updates main contrib
deb-src http://security.debian.org/debian-security bookworm-security main non-free-firmware
== quelle.sources
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm-backports
Components: main contrib
ROW

# A commented-out line gives nothing; a disabled stanza gives a twin that is
# disabled too, which apt passes over as it does the stanza.
row "comments and disabled entries" <<'ROW'
== sources.list
# deb http://deb.debian.org/debian bookworm main
#deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian bookworm main # the main archive
== sources.list.d/debian.sources
# The security updates
Types: deb
URIs: http://security.debian.org/debian-security
Suites: bookworm-security
Components: main

Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-updates
Components: main
Enabled: no
->
== quelle.list
deb-src http://deb.debian.org/debian bookworm main # the main archive
== quelle.sources
# The security updates
Types: deb-src
URIs: http://security.debian.org/debian-security
Suites: bookworm-security
Components: main

Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm-updates
Components: main
Enabled: no
ROW

row "nothing but comments" <<'ROW'
== sources.list
# deb http://deb.debian.org/debian bookworm main
->
!! No apt source of Debian bookworm found to take the source packages from
ROW

# The suite comes after the options, with or without spaces inside the brackets.
row "options such as signed-by" <<'ROW'
== sources.list.d/debian.list
deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/x.gpg] https://example.org/debian bookworm-backports main contrib
deb [ signed-by=/usr/share/keyrings/y.gpg ] https://example.org/debian bookworm-updates main
deb [signed-by=/usr/share/keyrings/y.gpg] https://example.org/debian trixie main
->
== quelle.list
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [arch=amd64 signed-by=/usr/share/keyrings/x.gpg] https://example.org/debian bookworm-backports main contrib
deb-src [ signed-by=/usr/share/keyrings/y.gpg ] https://example.org/debian bookworm-updates main
ROW

# A deb-src entry already there gets no twin; a stanza of both types gives
# one of deb-src alone.
row "entries that already are deb-src" <<'ROW'
== sources.list
deb-src http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
== sources.list.d/debian.sources
Types: deb deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main

Types: deb-src
URIs: https://example.org/apt
Suites: bookworm
Components: main
->
== quelle.list
deb-src http://deb.debian.org/debian bookworm-updates main
== quelle.sources
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
ROW

echo "windows sources: ok"
