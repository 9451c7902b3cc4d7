#!/usr/bin/env bash
# Starts the player in a virtual display on a package that shows one button, clicks the button with xdotool and
# expects the package's script to report the click and quit. Exit 77 (skipped) when the tools are missing.
set -uo pipefail
player=$1
package=$2
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (deps/debian-packages.txt lists it)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/click.sh" <<SCRIPT
#!/usr/bin/env bash
LD_PRELOAD="${VELK_PRELOAD:-}" "$player" "$package" --data "$work/data" --screen 320x240 --frames 1800 >"$work/log" 2>&1 &
game=\$!
window=\$(xdotool search --sync --onlyvisible --name velk-click-test | head -n 1)
# The window maps before the first frame; wait until the script has built its button.
for _ in \$(seq 100); do grep -q "click test: ready" "$work/log" && break; sleep 0.1; done
sleep 0.5
xdotool mousemove --window "\$window" 160 120
sleep 0.2
xdotool click 1
wait \$game
SCRIPT
chmod +x "$work/click.sh"

timeout 60 xvfb-run -a -s "-screen 0 640x480x24" "$work/click.sh"
status=$?
cat "$work/log"
if [ $status -ne 0 ]; then
  echo "the player ended with status $status"
  exit 1
fi
if ! grep -q "click test: the button was clicked" "$work/log"; then
  echo "the click did not reach the button"
  exit 1
fi
echo "the button heard the click"
