#!/usr/bin/env bash
# The real SDL platform in a private Xvfb: the window, the drawn scene pixel
# by pixel, the back buffer kept over a present, pointer and clicks, waiting
# for a key, and the window manager's close request.
#   window-scene.sh SCENE-PROGRAM DATA-FOLDER
set -uo pipefail
scene="$1" data="$2"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-lib.sh"
qw_start_xvfb

title='Quarzwiesel Szenentest'
brown='148 73 0'

# 1. The scene. The pointer stays outside the window until step 2.
xdotool mousemove 1000 700
qw_run scene "$scene" "$data" scene
qw_wait_line scene bereit || qw_finish
qw_expect_line scene "ordner $(cd "$(dirname "$scene")" && pwd)" "the working directory is the program's folder"
qw_expect_line scene 'bilder gut gut' "both images load"
qw_expect_line scene 'fehlendes bild Die Datei fehlt\.' "a missing image gives an invalid handle and says why"
win="$(qw_window "$title")" || qw_finish
sleep 0.3  # the second frame is presented a sixtieth of a second after the first
qw_screenshot "$win" scene
[ "$(qw_size scene)" = "504 396" ] || qw_fail "the window is $(qw_size scene), not 504 396"
[ "$(xdotool getwindowname "$win")" = "$title" ] || qw_fail "window title '$(xdotool getwindowname "$win")'"

qw_expect_pixel scene 2 2 "$brown" 'background (clear colour)'
qw_expect_pixel scene 500 390 "$brown" 'background, far corner'
# alpha.png at (10, 10): opaque blue | alpha 0 | opaque black (kept: the image has alpha).
qw_expect_pixel scene 15 15 '0 0 255' 'PNG, opaque part'
qw_expect_pixel scene 35 15 "$brown" 'PNG, transparent part'
qw_expect_pixel scene 55 15 '0 0 0' 'PNG with alpha, its black stays black'
qw_expect_pixel scene 10 10 '0 0 255' 'PNG, top-left corner at (10, 10)'
qw_expect_pixel scene 9 10 "$brown" 'PNG, nothing left of (10, 10)'
qw_expect_pixel scene 15 30 "$brown" 'PNG, drawn unscaled (20 rows high)'
# The same, tinted with (128, 128, 128), at (10, 40).
qw_expect_pixel scene 15 45 '0 0 128' 'PNG tinted with the draw colour'
# Strip cells 1 and 2 of 2 x 2 (row by row): green at (100, 10), blue at (150, 10);
# their pure black centres are transparent. JPEG colours may be off by a little.
qw_expect_pixel scene 104 14 '0 255 0' 'strip frame 0 = cell 1 (green)' 4
qw_expect_pixel scene 116 26 "$brown" 'strip: black is transparent in a JPEG'
qw_expect_pixel scene 154 14 '0 0 255' 'strip frame 1 = cell 2 (blue)' 4
qw_expect_pixel scene 166 26 "$brown" 'strip frame 1: black is transparent'
qw_expect_pixel scene 133 14 "$brown" 'strip cells are 32 wide'
# "H" in yellow at (200, 10): rows 2..11 have the uprights at columns 0, 1, 5, 6.
qw_expect_pixel scene 200 12 '255 255 0' 'text tinted yellow, left upright'
qw_expect_pixel scene 206 21 '255 255 0' 'text, right upright, row 11'
qw_expect_pixel scene 203 16 '255 255 0' 'text, crossbar in row 6'
qw_expect_pixel scene 203 12 "$brown" 'text: unset glyph pixels are transparent'
qw_expect_pixel scene 200 11 "$brown" 'text: row 1 of "H" is empty'
# Black "H" at (255, 15) on a white rectangle (250, 10, 40, 30).
qw_expect_pixel scene 255 17 '0 0 0' 'black text'
qw_expect_pixel scene 257 17 '255 255 255' 'white rectangle around the text'
qw_expect_pixel scene 250 10 '255 255 255' 'rectangle, top-left corner'
qw_expect_pixel scene 289 39 '255 255 255' 'rectangle, bottom-right corner'
qw_expect_pixel scene 290 39 "$brown" 'rectangle, 40 wide'
qw_expect_pixel scene 289 40 "$brown" 'rectangle, 30 high'
qw_expect_pixel scene 310 20 '200 30 60' 'rectangle in the draw colour'
# The second frame drew a rectangle without a clear: the first frame is still there.
qw_expect_pixel scene 410 20 '10 200 10' 'second frame, drawn without a clear'
qw_expect_pixel scene 15 15 '0 0 255' 'first frame kept under the second'

# 2. Pointer and clicks, in client pixels.
qw_expect_line scene 'maus 0 0' 'the pointer is (0, 0) before it moved'
qw_move "$win" 123 45
qw_wait_line scene 'maus 123 45'
qw_click "$win" 300 200
qw_wait_line scene 'klicks 1'
# Then the right and the middle button, and a double click with the left: only
# the two left presses count, whether they arrive in one frame or in two. Only
# what is printed after these presses is summed.
clicks_after() { tail -n +"$(($1 + 1))" "$QW_TMP/scene.out" | awk '$1 == "klicks" { n += $2 } END { print n + 0 }'; }
before="$(wc -l <"$QW_TMP/scene.out")"
xdotool click 3 click 2 click 1 click 1
for ((i = 0; i < QW_TIMEOUT * 10; i++)); do
  [ "$(clicks_after "$before")" -ge 2 ] && break
  sleep 0.1
done
sleep 0.5  # time for a right or middle press to be counted wrongly
[ "$(clicks_after "$before")" = 2 ] || qw_fail "a double click with the left button after right and middle presses gave $(clicks_after "$before") clicks, expected 2"

# 3. A window that was hidden and shown again gets its picture back although
#    the program presents no new frame: the platform repaints it from the
#    back buffer when the window system reports it uncovered.
xdotool windowunmap --sync "$win"
xdotool windowmap --sync "$win"
sleep 0.5
qw_screenshot "$win" shown-again
qw_expect_pixel shown-again 15 15 '0 0 255' 'repainted after being shown again: the first frame'
qw_expect_pixel shown-again 410 20 '10 200 10' 'repainted after being shown again: the second frame'

# 4. The window manager's close request ends the loop; the program exits 0.
qw_close_window "$win"
qw_wait_line scene geschlossen
qw_expect_exit scene 0

# 5. Waiting for a key, frame by frame, as the game does after a result. The
#    program is busy for 2.5 s first: a key pressed then is forgotten. During
#    the wait a click does not end it, and a close request is kept and
#    reported afterwards; the click is counted (the game forgets it).
qw_run waitkey "$scene" "$data" waitkey
qw_wait_line waitkey bereit || qw_finish
win="$(qw_window "$title")" || qw_finish
qw_key "$win" a
qw_wait_line waitkey warte || qw_finish
qw_click "$win" 300 200
qw_close_window "$win"
sleep 1
grep -q taste "$QW_TMP/waitkey.out" && qw_fail "a key pressed before the wait, a click or a close request ended the wait"
qw_key "$win" space
qw_wait_line waitkey taste
qw_wait_line waitkey geschlossen
qw_expect_line waitkey 'klicks 1' 'a click during the wait for a key is counted once'
qw_expect_exit waitkey 0

qw_finish
