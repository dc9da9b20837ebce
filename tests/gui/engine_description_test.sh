#!/usr/bin/env bash
# The page engine describes its set-up, some twenty lines of its logging category
# qt.webenginecontext (on the info level up to Qt 6.7, on the debug level from Qt 6.8), only to a
# user who asks for it with a logging rule of Qt's: a normal start of the real program that shows
# page 1 keeps it off standard error; a rule that names the category, at either level, in the
# user's qtlogging.ini or in the file QT_LOGGING_CONF names brings it there on any Qt 6
# (QT_LOGGING_RULES, and a rule without a level: see program_test.sh).
# Usage: engine_description_test.sh <path of the built quorvane>
set -euo pipefail

source "$(dirname "$0")/real_program.sh"
shots=$PWD # the screenshots stay beside the test for a look after a failure

make_work_folder
program_copy "$1" "$work"
remember_first_mock_paper "$work" >/dev/null

# Qt reads the user's qtlogging.ini in the QtProject folder of the user's configuration folder,
# and a system-wide one in the configuration folders of the system: both of the test's own.
mkdir -p "$work/config/QtProject" "$work/system_config"

# Starts the program with the variables given, no logging rule of Qt's among them, presses the
# mock-test button, which stands at 512,516, waits for page 1 of the mock paper chosen before and
# ends the program.
# Usage: show_page_1 <description> [NAME=value...]
show_page_1() {
  local description=$1 helpers
  shift
  env -u QT_LOGGING_RULES -u QT_LOGGING_CONF XDG_CONFIG_HOME="$work/config" \
    XDG_CONFIG_DIRS="$work/system_config" "$@" "$work/quorvane" 2>"$program_errors" &
  program_pid=$!
  within 20 running_and screen_shows_artwork "$shots/description_start_window.png" ||
    fail "$description: the start window's artwork is not on screen"
  xdotool mousemove 512 516 click 1
  within 60 running_and first_page_drawn "$shots/description_first_page.png" ||
    fail "$description: page 1 of the chosen paper was not drawn in its page box"
  mapfile -t helpers < <(descendants "$program_pid")
  kill "$program_pid"
  wait "$program_pid" || true
  program_pid=
  within 20 all_gone "${helpers[@]}" || fail "$description: helper processes outlived the program"
}
described() { grep -q '^qt\.webenginecontext:' "$program_errors"; }

# What standard error may carry on a normal start, as the README says: the program's own lines,
# Qt's word on a missing XDG_RUNTIME_DIR and on a missing sound server, and the engine's on the
# sandbox and on the graphics hardware it finds none of (Qt 6.4: one line and an empty one; Qt 6.8:
# its probes' lines).
explained='^(quorvane: .*|QStandardPaths: XDG_RUNTIME_DIR not set, .*|Sandboxing disabled by user\.|'
explained+='PulseAudioService: pa_context_connect\(\) failed|No suitable graphics backend found|'
explained+='Failed to open VDPAU backend .*|QRhiGles2: .*|'
explained+='QXcbIntegration: Cannot create platform offscreen surface, .*|'
explained+='Failed to create (platform )?Vulkan instance.*|Unable to detect GPU vendor\.|)$'

show_page_1 "a normal start"
if described; then fail "a normal start put the page engine's description on standard error"; fi
if grep -Evq "$explained" "$program_errors"; then
  fail "a normal start put lines the README does not explain on standard error:
$(grep -Ev "$explained" "$program_errors")"
fi
if ((EUID == 0)); then
  grep -q "without the page engine's sandbox" "$program_errors" ||
    fail "as root, the program did not say that it turned the engine's sandbox off"
fi
echo "a normal start showed page 1 without the page engine's description"

printf '[Rules]\nqt.webenginecontext.info=true\n' >"$work/config/QtProject/qtlogging.ini"
show_page_1 "a rule in the user's qtlogging.ini"
described || fail "the user's qtlogging.ini asked for the page engine's description in vain"
rm "$work/config/QtProject/qtlogging.ini"
echo "a rule in the user's qtlogging.ini brought the page engine's description"

printf '[Rules]\nqt.webenginecontext.debug=true\n' >"$work/logging.ini"
show_page_1 "a rule in QT_LOGGING_CONF" QT_LOGGING_CONF="$work/logging.ini"
described || fail "the file QT_LOGGING_CONF names asked for the page engine's description in vain"
echo "a rule in the file QT_LOGGING_CONF names brought the page engine's description"
