#!/usr/bin/env bash
# The Debian package as a player gets it. Built with CPack from this build and unpacked into a
# scratch root (dpkg -x), it must:
#   * carry section games, a description and the libraries it links as dependencies, and pass
#     desktop-file-validate, appstreamcli validate and lintian (no errors);
#   * run skyring-cli rules and new from another working folder with a scratch HOME, writing
#     nothing but the output file and, at most, files under that HOME (every file system call
#     that writes is traced with strace);
#   * draw the title screen with --screenshot under the dummy video driver and quit, writing
#     only the picture;
#   * played under Xvfb, end a month so that its autosave, and then a game saved from the menu,
#     land in $XDG_DATA_HOME/skyring-dominion and its settings in $XDG_CONFIG_HOME/skyring-dominion;
#   * say which player's folder it cannot make, and start all the same.
# A missing tool fails the test: scripts/install-deps installs every one.
#   tests/install/package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: package_test.sh BUILD_DIR}" && pwd)

fail() {
  echo "package test: $*" >&2
  exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli lintian strace Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps installs it"
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/skyring-package.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# ---- The package and what dpkg says of it ---------------------------------------------------
echo "== building the package"
cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(ls "$scratch"/package/skyring-dominion_*.deb)
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2 libsdl2-mixer libjpeg62-turbo libstb0 libstdc++6 fonts-dejavu-core fonts-urw-base35; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || fail "no long description"
root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/games/skyring usr/games/skyring-cli "usr/share/games/skyring-dominion/Data/Game data/jednotky.vlk" \
            "usr/share/games/skyring-dominion/Data/Game data/mesta.vlk" \
            usr/share/man/man6/skyring.6.gz usr/share/man/man6/skyring-cli.6.gz \
            usr/share/doc/skyring-dominion/copyright usr/share/doc/skyring-dominion/changelog.gz \
            usr/share/locale/en/LC_MESSAGES/skyring.mo usr/share/locale/en/LC_MESSAGES/skyring-names.mo; do
  [ -e "$root/$file" ] || fail "the package has no /$file"
done
# The desktop entry's icon, at the sizes desktops ask for and as a vector picture.
icon=$(sed -n 's/^Icon=//p' "$root"/usr/share/applications/*.desktop)
for size in 16 32 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" | grep -q "PNG image data, $size x $size" ||
    fail "no $size px icon $icon.png"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon $icon.svg"

echo "== validators"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
lintian --fail-on error --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 ||
  { cat "$scratch/lintian.log"; fail "lintian reports errors"; }
grep -v '^running with root privileges' "$scratch/lintian.log" || true

# ---- Running the installed programs, traced -------------------------------------------------
home=$scratch/home
work=$scratch/work
mkdir -p "$home" "$work"
games=$root/usr/games

# Every path a trace wrote to, one a line, absolute: open calls that write or create, and every
# call of the other kinds (they all change the file system).
written_paths() {
  local line name folder
  while IFS= read -r line; do
    if [[ "$line" =~ (open|openat|openat2)\( ]] && ! [[ "$line" =~ O_WRONLY|O_RDWR|O_CREAT|O_TRUNC ]]; then continue; fi
    # A call relative to a folder's descriptor shows that folder (-y): openat(5</a/b>, "c", ...).
    folder=$work
    if [[ "$line" =~ \(([0-9]+)\<([^>]*)\>,\ \" ]]; then folder=${BASH_REMATCH[2]}; fi
    while IFS= read -r name; do
      name=${name#\"}
      name=${name%\"}
      [ -n "$name" ] || continue
      [[ "$name" == /* ]] || name=$folder/$name
      realpath -m "$name"
    done < <(grep -o '"[^"]*"' <<<"$line")
  done < "$1"
}

# Fails when a trace wrote anywhere but the folders and files given.
only_wrote() {
  local trace=$1 path allowed ok
  shift
  while IFS= read -r path; do
    ok=0
    for allowed in "$@" /dev/null /dev/tty; do
      # An allowed path may be a pattern (the writer's temporary file has a random part).
      # shellcheck disable=SC2053
      if [[ "$path" == $allowed ]] || [[ "$path" == "$allowed"/* ]]; then ok=1; fi
    done
    [ $ok = 1 ] || { grep -F "$path" "$trace" | head -3 >&2; fail "$(basename "$trace") wrote $path"; }
  done < <(written_paths "$trace")
}

# run NAME COMMAND...: runs a program in the working folder with the scratch HOME, only the
# environment given (and $EXTRA_ENV), and records in NAME.trace every file system call of it and
# its children that succeeded; its output goes to NAME.out.
run() {
  local name=$1
  shift
  (cd "$work" && env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
     ${EXTRA_ENV:-} strace -f -qq -y -e status=successful -o "$scratch/$name.trace" \
     -e trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate,chmod,fchmodat,mknodat \
     "$@") >"$scratch/$name.out" 2>&1
}

echo "== skyring-cli rules and new from another folder"
run cli-rules "$games/skyring-cli" rules || { cat "$scratch/cli-rules.out"; fail "skyring-cli rules failed"; }
grep -q '^UnitTypes' "$scratch/cli-rules.out" || { cat "$scratch/cli-rules.out"; fail "rules printed no tables"; }
# The city names are read beside the rule set, from the installed data folder, without a warning.
grep -q '^CityNames [1-9]' "$scratch/cli-rules.out" || { cat "$scratch/cli-rules.out"; fail "no city names were read"; }
if grep -q mesta.vlk "$scratch/cli-rules.out"; then cat "$scratch/cli-rules.out"; fail "a warning about the city names"; fi
if grep -q portable "$scratch/cli-rules.out"; then fail "the installed tool ran portable"; fi
run cli-new "$games/skyring-cli" new --out x.sav --seed 5 --size 30 30 --computers 2 ||
  { cat "$scratch/cli-new.out"; fail "skyring-cli new failed"; }
[ -s "$work/x.sav" ] || fail "skyring-cli new wrote no x.sav"
[ "$(ls -A "$work")" = x.sav ] || fail "the working folder holds more than x.sav: $(ls -A "$work")"
only_wrote "$scratch/cli-rules.trace" "$home"
# The saved game is written to a temporary file of our own beside it and renamed over it.
only_wrote "$scratch/cli-new.trace" "$home" "$work/x.sav" "$work/.x.sav.skyring-*.tmp"

echo "== the game draws its title screen and quits"
run title "$games/skyring" --screenshot "$work/title.png" || { cat "$scratch/title.out"; fail "skyring --screenshot failed"; }
file "$work/title.png" | grep -q 'PNG image data, 1024 x 768' || fail "title.png: $(file "$work/title.png")"
only_wrote "$scratch/title.trace" "$work/title.png" "$work/.title.png.skyring-*.tmp"

# ---- The game under Xvfb: a month ends, the autosave lands in the XDG data folder -----------
echo "== the game on a display: a month, its autosave and the settings"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
display=:$(head -1 "$scratch/display")
data_home=$scratch/xdg-data
config_home=$scratch/xdg-config

# Mesa's shader cache follows $XDG_CACHE_HOME, else the account's home from the password file
# (not $HOME): in a desktop session the two agree; here the scratch HOME must be named.
cache_home=$home/.cache
# "Konec kola" is the second entry of the menu bar, after "Menu", in the game's 1024 x 768 window.
end_turn_x=95
end_turn_y=10
# "Save game" is the second entry of the menu that "Menu" opens.
menu_x=20
menu_y=10
save_game_x=45
save_game_y=55
EXTRA_ENV="DISPLAY=$display XDG_DATA_HOME=$data_home XDG_CONFIG_HOME=$config_home XDG_CACHE_HOME=$cache_home SDL_VIDEODRIVER=x11"
run game "$games/skyring" --windowed x.sav &
game=$!
pids+=($game)
window=$(DISPLAY=$display timeout 60 xdotool search --sync --name '^SKYRING DOMINION$' | head -1) ||
  { cat "$scratch/game.out"; fail "the game opened no window"; }
autosaves=$data_home/skyring-dominion/Autosave
for _ in $(seq 60); do
  compgen -G "$autosaves/*.sav" >/dev/null && break
  DISPLAY=$display xdotool mousemove --window "$window" $end_turn_x $end_turn_y click 1 || true
  sleep 1
done
compgen -G "$autosaves/*.sav" >/dev/null || { cat "$scratch/game.out"; fail "no autosave in $autosaves"; }
# A game the player saves lands there too: "Menu", then "Save game", then a name and Enter in
# the dialog, which opens on the player's folder with the name field ready for typing.
DISPLAY=$display xdotool mousemove --window "$window" $menu_x $menu_y click 1
sleep 1
DISPLAY=$display xdotool mousemove --window "$window" $save_game_x $save_game_y click 1
sleep 1
DISPLAY=$display xdotool type --delay 50 moje.sav
DISPLAY=$display xdotool key Return
for _ in $(seq 30); do [ -s "$data_home/skyring-dominion/moje.sav" ] && break; sleep 1; done
[ -s "$data_home/skyring-dominion/moje.sav" ] || { cat "$scratch/game.out"; fail "the saved game is not in $data_home/skyring-dominion"; }
# Closing: SDL turns the signal into the window's close, which writes the settings.
kill -TERM "$(DISPLAY=$display xdotool getwindowpid "$window")"
wait "$game" || { cat "$scratch/game.out"; fail "the game did not end cleanly"; }
[ -s "$config_home/skyring-dominion/nastaveni.vlk" ] || fail "no settings in $config_home/skyring-dominion"
# The XDG folders are made when missing, and only the game's own folders inside them are filled.
only_wrote "$scratch/game.trace" "$data_home" "$config_home" "$home"
[ "$(ls -A "$data_home")" = skyring-dominion ] && [ "$(ls -A "$config_home")" = skyring-dominion ] ||
  fail "the game wrote beside its own folders in the XDG folders"

# ---- Folders that cannot be made ------------------------------------------------------------
echo "== a player's folder that cannot be made"
# In English: the messages come from the installed catalogue, found relative to the programs.
touch "$scratch/plain-file"
EXTRA_ENV="LANGUAGE=en DISPLAY=$display XDG_DATA_HOME=$scratch/plain-file/data XDG_CONFIG_HOME=$config_home XDG_CACHE_HOME=$cache_home SDL_VIDEODRIVER=x11"
run blocked "$games/skyring" --windowed &
game=$!
pids+=($game)
window=$(DISPLAY=$display timeout 60 xdotool search --sync --name '^SKYRING DOMINION$' | head -1) ||
  { cat "$scratch/blocked.out"; fail "the game did not start without its data folder"; }
kill -TERM "$(DISPLAY=$display xdotool getwindowpid "$window")"
wait "$game" || true
grep -q "the folder $scratch/plain-file/data/skyring-dominion could not be made" "$scratch/blocked.out" ||
  { cat "$scratch/blocked.out"; fail "no message names the folder that could not be made"; }
# The tool, asked for LOG.txt by the settings, refuses with the reason rather than losing it.
sed -i '11s/.*/1\r/' "$config_home/skyring-dominion/nastaveni.vlk"
EXTRA_ENV="LANGUAGE=en XDG_DATA_HOME=$scratch/plain-file/data XDG_CONFIG_HOME=$config_home"
if run blocked-cli "$games/skyring-cli" new --out y.sav --seed 5 --size 30 30; then
  fail "skyring-cli new succeeded without the folder for LOG.txt"
fi
grep -q "LOG.txt cannot be written: the folder $scratch/plain-file/data/skyring-dominion could not be made" "$scratch/blocked-cli.out" ||
  { cat "$scratch/blocked-cli.out"; fail "skyring-cli did not name the folder"; }

echo "package test: all passed"
