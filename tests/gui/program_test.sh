#!/usr/bin/env bash
# Drives the real program on the X display it is given (Xvfb 1024x768 in the tests), as a user
# with a mouse would, with no page engine variable set and accessibility on, as for a user with a
# screen reader: the start window comes on screen without the page engine or the audio libraries
# loaded, the mock-test button opens the paper practice window on the mock paper chosen last, whose
# page 1 is drawn, the page engine loaded on the GUI thread and silent about its start, and records
# the paper type in setting.ini; an option chosen on the answer sheet while the page engine starts
# is stored in data.mdb and marks its row of the question list; the practice window's exit button
# closes it, the topic button opens the course selection window, a double-clicked course opens the
# topic practice window in its place, where a chosen option is stored likewise, and closing that
# shows the course window again; the start window's exit button hands the about page to the
# desktop's opener, with the environment the program was started with, and ends the program with
# exit code 0, taking the browser engine's helper processes along. Without a sound server the
# buttons are silent, and Qt's audio says why on standard error.
# Usage: program_test.sh <path of the built quorvane> <path of the built load_thread_audit.so>
set -euo pipefail

source "$(dirname "$0")/real_program.sh"
shots=$PWD  # the screenshots stay beside the test for a look after a failure

make_work_folder
program_copy "$1" "$work"
fake_opener "$work"
# The first mock paper was chosen before, so the practice window opens on its first page.
paper=$(remember_first_mock_paper "$work")

practice_window_shown() { xdotool search --onlyvisible --name '^Quorvane$' >/dev/null; }
# Drawn over the start window: most of the screen has changed.
practice_window_drawn() {
  import -window root "$shots/paper_practice_window.png"
  local changed
  changed=$(compare -metric AE "$shots/start_window.png" "$shots/paper_practice_window.png" \
    null: 2>&1) || true
  ((${changed%% *} > 200000))
}
practice_window_gone() { ! practice_window_shown; }
libraries_loaded() { grep -o 'libQt6[A-Za-z]*' "/proc/$program_pid/maps" | sort -u; }
# The answer sheet and the question list stand at the same places in both practice windows. The
# options of question 1 stand at 349 (A), 413 (B), 469 (C) and 525 (D) on line 557; the mark of
# question 1 in the list, a tick or a cross, at 182,181 (16x16).
declare -A option_x=([A]=349 [B]=413 [C]=469 [D]=525)
choose_option_of_question_1() { xdotool mousemove "${option_x[$1]}" 557 click 1; }
row_1_marked() {
  import -window root -crop 16x16+182+181 +repage "$shots/row_1_mark.png"
  (($(distinct_colours "$shots/row_1_mark.png") >= 8))
}
# The answer and verdict stored for question 1 of the morning half of a question table.
answer_to_question_1() {
  sqlite3 -separator ' ' "$work/数据库/data.mdb" \
    "SELECT ni, duicuo FROM \"$1\" WHERE bianhao = '1' AND biaoshi = '上午'"
}
answer_stored() { [[ $(answer_to_question_1 "$1") == "$2" ]]; }
# The course window is 800x600; the topic window fills the screen like the start window below it.
visible_sizes() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }'
  done
}
course_window_shown() { visible_sizes | grep -qx 800x600; }
course_window_gone() { ! course_window_shown; }
topic_window_shown() { [[ $(visible_sizes | grep -cx 1024x738) == 2 ]]; }

# The objects the program loads, each with the thread that loaded it (see load_thread_audit.cpp).
loaded_on_threads() { grep "^$program_pid " "$work/loads.txt"; }
# The page engine's libraries, and the module that brings them, loaded by the GUI thread alone.
engine_loaded_on_gui_thread() {
  local engine
  engine=$(loaded_on_threads | grep 'quorvane_pages\.so\|libQt6WebEngineCore') || return 1
  ! grep -v "^$program_pid gui " <<<"$engine"
}

# The page engine describes its set-up to a user who asks for it with a rule that names its logging
# category without a level (the README's example). The sound server's address names a socket where
# none listens: the machine has no sound server.
LD_AUDIT=$2 LOAD_THREAD_LOG=$work/loads.txt QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  QT_LOGGING_RULES="qt.webenginecontext=true" PATH="$work/opener:$PATH" \
  PULSE_SERVER="unix:$work/no_sound_server" "$work/quorvane" 2>"$program_errors" &
program_pid=$!

# The start window fills the 1024x768 screen down to 30 pixels above its bottom; its 800x600
# artwork is centred at 112,69.
within 20 running_and screen_shows_artwork "$shots/start_window.png" ||
  fail "the start window's artwork is not on screen"
echo "start window on screen: $(distinct_colours "$shots/start_window.png") colours"
cat "/proc/$program_pid/environ" >"$work/program_environment"
# The program does not link the page engine or the audio libraries: it loads them when they are
# needed. The click sounds are made ready while the start window stands idle; the engine waits for
# the first window with pages.
linked=$(readelf -d "$work/quorvane" | grep -o 'libQt6[A-Za-z]*' | sort -u)
if grep -qx 'libQt6\(WebEngine[A-Za-z]*\|Multimedia\)' <<<"$linked"; then
  fail "the program links $(grep -x 'libQt6\(WebEngine[A-Za-z]*\|Multimedia\)' <<<"$linked")"
fi
sleep 1 # the start window stands idle
if libraries_loaded | grep -qx 'libQt6WebEngineCore'; then
  fail "the start window loaded the page engine"
fi
libraries_loaded | grep -qx 'libQt6Multimedia' || fail "the click sounds were not made ready"
echo "the start window is up without the page engine, the click sounds ready"

# The mock-test button stands at 320,427 (161x40) in the artwork: its centre is at 512,516.
xdotool mousemove 512 516 click 1
within 60 running_and practice_window_shown || fail "the mock-test button opened no paper practice window"
within 20 running_and practice_window_drawn || fail "the paper practice window was not drawn"
echo "paper practice window on screen"
# The mock paper is the question table; question 1's stored answer is D. It is chosen while the
# page engine starts: the click is served once the engine is loaded.
row_1_marked && fail "question 1 is marked before it was answered"
choose_option_of_question_1 D
within 60 running_and first_page_drawn "$shots/first_page.png" ||
  fail "page 1 of the chosen paper was not drawn in its page box"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended while its page box started"
if ((EUID == 0)); then
  grep -q "without the page engine's sandbox" "$program_errors" ||
    fail "as root, the program did not say that it turned the engine's sandbox off"
fi
echo "page 1 drawn: $(distinct_colours "$shots/first_page.png") colours"
engine_loaded_on_gui_thread ||
  fail "the page engine was not loaded on the GUI thread alone:
$(loaded_on_threads | grep 'quorvane_pages\.so\|libQt6WebEngineCore')"
grep -q '^qt\.webenginecontext:' "$program_errors" ||
  fail "the page engine's description of its set-up did not reach standard error"
if grep -q 'initialized from a plugin\|must be called from the Qt gui thread' "$program_errors"; then
  fail "the page engine warned about the order it was started in"
fi
echo "the page engine loaded on the GUI thread, its set-up described and no warning about its start"

within 10 running_and answer_stored "${paper%%|*}" "D 答对" ||
  fail "option D of question 1 was not stored as right: '$(answer_to_question_1 "${paper%%|*}")'"
within 10 running_and row_1_marked || fail "the answer to question 1 did not mark its row in the question list"
echo "option D of question 1 stored in data.mdb as right and marked in the list"

# The file keeps its CR LF line ends.
iconv -f GBK -t UTF-8 "$work/setting/setting.ini" | tr -d '\r' >"$work/setting.txt" ||
  fail "setting.ini is not GBK text"
grep -qx '\[试卷类型\]' "$work/setting.txt" || fail "setting.ini has no section [试卷类型]"
grep -qx '类型=mbiao' "$work/setting.txt" || fail "setting.ini does not hold 类型=mbiao"
grep -q "$(printf '\xc0\xe0\xd0\xcd=mbiao')" "$work/setting/setting.ini" ||
  fail "setting.ini does not hold 类型=mbiao in GBK"
echo "setting.ini holds 类型=mbiao in GBK"

# The practice window is 1024x738 at 0,0 with its 882x684 skin centred at 71,27; its exit button
# stands at 848,8 (26x18) in the skin: its centre is at 932,44.
xdotool mousemove 932 44 click 1
within 20 running_and practice_window_gone || fail "the practice window's exit button did not close it"
echo "paper practice window closed"

# The topic button stands at 320,523 in the artwork: its centre is at 512,612. The course window
# stands at 50,50; the first row of its category list lies near 290,215 on screen, the first row of
# the course list near 560,212.
xdotool mousemove 512 612 click 1
within 20 running_and course_window_shown || fail "the topic button opened no course selection window"
xdotool mousemove 290 215 click 1
sleep 1
xdotool mousemove 560 212 click --repeat 2 --delay 80 1
within 60 running_and topic_window_shown || fail "a double-clicked course opened no topic practice window"
course_window_gone || fail "the course window stayed in view over the topic window"
echo "topic practice window on screen"
# The first course of the first category is the question table; question 1's stored answer is C.
course=$(sqlite3 "$work/数据库/data.mdb" "SELECT biaoti FROM ztml WHERE biaoshi =
  (SELECT ni FROM ztml WHERE jieshi = 's' LIMIT 1) LIMIT 1")
row_1_marked && fail "question 1 of $course is marked before it was answered"
choose_option_of_question_1 A
within 10 running_and answer_stored "$course" "A 答错" ||
  fail "option A of question 1 of $course was not stored as wrong: '$(answer_to_question_1 "$course")'"
within 10 running_and row_1_marked || fail "the answer to question 1 did not mark its row in the topic list"
echo "option A of question 1 of $course stored in data.mdb as wrong and marked in the list"
# Its exit button stands where the paper window's does.
xdotool mousemove 932 44 click 1
within 20 running_and course_window_shown || fail "closing the topic window did not show the course window"
# The course window's exit button stands at 748,545 (43x47) in it: its centre is at 819,617.
xdotool mousemove 819 617 click 1
within 20 running_and course_window_gone || fail "the course window's exit button did not close it"
echo "course selection window closed"

# The start window's exit button stands at 728,508 (43x43) in the artwork: its centre is at 861,598.
mapfile -t helpers < <(descendants "$program_pid")
xdotool mousemove 861 598 click 1
within 30 program_ended || fail "the exit button did not end the program"
code=0
wait "$program_pid" || code=$?
program_pid=
((code == 0)) || fail "the program ended with exit code $code"
within 20 all_gone "${helpers[@]}" || fail "helper processes outlived the program: ${helpers[*]}"
echo "the exit button ended the program with exit code 0 (${#helpers[@]} helper processes gone)"
problem=$(opener_check "$work") || fail "$problem"
echo "the opener got the about page and the environment the program was started with"

# The buttons were silent, and Qt's audio said why, once: nothing of Qt's is held back while the
# program asks for the audio output.
said=$(grep -cx 'PulseAudioService: pa_context_connect() failed' "$program_errors") || true
((said == 1)) || fail "without a sound server Qt's audio said $said times that it could not connect"
echo "without a sound server Qt's audio said once that it could not connect"
