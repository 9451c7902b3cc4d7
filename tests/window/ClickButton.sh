#!/usr/bin/env bash
# Starts the player in a virtual display on a package that shows one button, clicks the button with xdotool and
# expects the package's script to report the click and quit. Exit 77 (skipped) when the tools are missing.
# Arguments: the player, the package folder, the leak suppressions of the graphics driver.
set -uo pipefail
player=$1
package=$2
driverLeaks=$3
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (deps/debian-packages.txt lists it)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The driver and the desktop bus keep memory until the process exits; that is theirs, not ours. Under the address
# sanitizer the driver stays loaded to the end, so that its allocations keep its libraries' names.
cat "$driverLeaks" "$here/desktop-leaks.supp" >"$work/leaks.supp"
export LSAN_OPTIONS="suppressions=$work/leaks.supp"
preload=""
if ldd "$player" | grep -q libasan; then
  for library in libEGL_mesa.so.0 libGLX_mesa.so.0 libGL.so.1 libGLX.so.0 libGLdispatch.so.0 libglapi.so.0 \
    libLLVM-15.so.1 /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so; do
    if [ -e "$library" ] || ldconfig -p | grep -q "$library"; then
      preload="$preload $library"
    fi
  done
fi

cat >"$work/click.sh" <<SCRIPT
#!/usr/bin/env bash
LD_PRELOAD="$preload" ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$player" "$package" --data "$work/data" --screen 320x240 --frames 1800 >"$work/log" 2>&1 &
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

timeout 90 xvfb-run -a -s "-screen 0 640x480x24" "$work/click.sh"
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
