#!/usr/bin/env bash
# The desktop's opener, which the start window's exit button starts on the program's about page,
# gets the environment the user started the program with: none of the variables the program sets
# for Qt and its page engine, the user's own as the user set them, and no startup notification id,
# which belongs to the program's own start window. Checked for the user running the test and,
# where that is root, for an unprivileged user too (as root the program also turns the page
# engine's sandbox off in its environment). Where there is no opener to start, the program says so
# in one line on standard error and ends as it would otherwise.
# Usage: desktop_opener_test.sh <path of the built quorvane>
set -euo pipefail

source "$(dirname "$0")/real_program.sh"
shots=$PWD # the screenshots stay beside the test for a look after a failure

make_work_folder

# Lays a program out in $work/<user>, with a stand-in opener, as $folder; options as program_copy's.
# Usage: lay_out <user> [--copy-shared]
lay_out() {
  folder=$work/$1
  program_errors=$folder/stderr.txt
  mkdir "$folder"
  program_copy "$built" "$folder" "${@:2}"
  fake_opener "$folder"
}
# The user whose program runs, as a command that runs the rest: none for the user running the test.
as_user=()

# Starts the program with the test's environment, none of the variables the program sets among
# them, a stand-in opener first on PATH and the variables given, and presses the start window's
# exit button, which ends the program. The button stands at 728,508 (43x43) in the artwork, which
# is centred at 112,69 on the screen: its centre is at 861,598.
# Usage: exit_from_the_start_window <description> [NAME=value...]
exit_from_the_start_window() {
  local description=$1
  shift
  rm -f "$folder/opener_environment" "$folder/opener_addresses"
  env -u QT_XCB_GL_INTEGRATION -u QT_QUICK_BACKEND -u QTWEBENGINE_CHROMIUM_FLAGS \
    -u QTWEBENGINE_DISABLE_SANDBOX PATH="$folder/opener:$PATH" "$@" \
    "${as_user[@]}" "$folder/quorvane" 2>"$program_errors" &
  program_pid=$!
  within 20 screen_shows_artwork "$shots/opener_start_window.png" ||
    fail "$description: the start window's artwork is not on screen"
  "${as_user[@]}" cat "/proc/$program_pid/environ" >"$folder/program_environment"
  xdotool mousemove 861 598 click 1
  within 30 program_ended || fail "$description: the exit button did not end the program"
  wait "$program_pid" || fail "$description: the program ended with exit code $?"
  program_pid=
}

# Usage: exit_through_the_about_page <description> [NAME=value...]
exit_through_the_about_page() {
  local problem
  exit_from_the_start_window "$@"
  problem=$(opener_check "$folder") || fail "$1: $problem"
  echo "$1: the opener got the about page and the environment the program got"
}

# With none of the variables the program sets, and with the user's own values of some.
exit_twice() {
  exit_through_the_about_page "$1, none of Qt's or the page engine's variables set"
  exit_through_the_about_page "$1, some set by the user" QTWEBENGINE_CHROMIUM_FLAGS=--some-flag \
    QT_QUICK_BACKEND=software QTWEBENGINE_DISABLE_SANDBOX=1
}

built=$1
lay_out "$(id -un)"
exit_twice "as $(id -un)"
exit_through_the_about_page "as $(id -un), started with a startup notification id" \
  DESKTOP_STARTUP_ID=demo_TIME4242

mkdir "$folder/no_opener"
exit_from_the_start_window "no opener on PATH" PATH="$folder/no_opener"
said=$(grep -c "^quorvane: cannot start the desktop's opener xdg-open for \
file://$folder/resources/pages/about.html: " "$program_errors") || true
((said == 1)) || fail "without an opener the program said $said times that it could not start one"
echo "no opener on PATH: the program said so once and ended with exit code 0"

if ((EUID == 0)); then
  # User nobody runs a program folder of its own, whole, with a home there and a copy of the
  # display's key it can read: the build folder may lie where nobody cannot enter.
  lay_out nobody --copy-shared
  chmod 711 "$work"
  environment=(HOME="$folder")
  if [[ -n ${XAUTHORITY:-} ]]; then
    cp "$XAUTHORITY" "$folder/Xauthority"
    environment+=(XAUTHORITY="$folder/Xauthority")
  fi
  chown -R 65534:65534 "$folder"
  as_user=(env "${environment[@]}" setpriv --reuid=65534 --regid=65534 --clear-groups)
  exit_twice "as nobody"
fi
