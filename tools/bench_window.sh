#!/usr/bin/env bash
# Window benchmark: frame times of the real game under Xvfb (software rendering there).
# Prints, with a cold and a warm raster cache: process start to the first menu frame (median
# and best of five starts), the first frame of each level entered from the menu and the
# longest of the frames after it, the first showing of the finish dialog, and the SVG
# rasterisations in each. Every run has its own cache folder, empty for the cold pass and
# left by the cold pass for the warm one; each pass runs in its own X server.
#   tools/bench_window.sh [BUILD_DIR] [ASSETS_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
assets=${2:-$root/assets}
game=$build/herotrio
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Menu taps to a level: the play button, the first city, the level's button.
for level in "Level 1-1" "Level 1-2"; do
  printf '0.6 tap play\n1.2 tap city-1\n1.8 tap level-%s\n' "$level" >"$work/to $level.txt"
done

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
# Runs inside one X server; one fresh process per measurement.
set -euo pipefail
game=$1 assets=$2 work=$3 cache=$4 tag=$5
export SDL_AUDIODRIVER=dummy
run() {  # run NAME SECONDS ARGS...
  local name=$1 secs=$2; shift 2
  local start; start=$(date +%s.%N)
  HEROTRIO_CACHE_DIR="$cache/$name" HEROTRIO_FRAME_TIMES="$work/$tag-$name.log" timeout -s TERM "$secs" "$game" --assets "$assets" \
      --store "$work/$tag-$name.sqlite" --log-level error "$@" >/dev/null 2>&1 || true
  echo "$start" >"$work/$tag-$name.start"
}
for i in 1 2 3 4 5; do run menu$i 2; done
run l11 9 --input "$work/to Level 1-1.txt"
run l12 9 --input "$work/to Level 1-2.txt" --store-set "Level 1-2=0"
# The solution needs the fixed frame time of a screenshot run to finish the level.
HEROTRIO_FRAME_WATCH="/UI/GUIDialogGameFinish" run fin 60 --scene "Level 1-1" \
  --input "$assets/solutions/Level 1-1.txt" --screenshot "$work/$tag-fin.png" --frames 1500
INSIDE
chmod +x "$work/inside.sh"

cache=$work/cache
xvfb-run -a -s "-screen 0 1280x720x24" "$work/inside.sh" "$game" "$assets" "$work" "$cache" cold
xvfb-run -a -s "-screen 0 1280x720x24" "$work/inside.sh" "$game" "$assets" "$work" "$cache" warm

python3 - "$work" <<'PY'
import re, statistics, sys
work = sys.argv[1]
renderer = next((l.split(" ", 1)[1] for l in open(f"{work}/warm-menu1.log") if l.startswith("renderer ")), "").strip()

def parse(tag, name):
    try:
        lines = open(f"{work}/{tag}-{name}.log").read().split("\n")
        start = float(open(f"{work}/{tag}-{name}.start").read())
    except OSError:
        return [], 0.0
    return lines, start

SCENE = re.compile(r"scene (.*) frame \d+ ms ([\d.]+) rast (\d+) total (\d+) epoch ([\d.]+)")
FRAME = re.compile(r"frame \d+ ms ([\d.]+) rast (\d+)")

def first_menu(tag):
    # Median and best start, median first frame, rasterisations up to it (first start).
    starts, frames, rast = [], [], None
    for i in range(1, 6):
        lines, start = parse(tag, f"menu{i}")
        for l in lines:
            m = SCENE.match(l)
            if m and m.group(1) == "Menu Game":
                starts.append((float(m.group(5)) - start) * 1000)
                frames.append(float(m.group(2)))
                if rast is None: rast = int(m.group(4))
                break
    if not starts: return None, None, None, None
    return statistics.median(starts), min(starts), statistics.median(frames), rast

def level(tag, name, scene, frames=120):
    # The level's first frame, the longest of the next `frames`, and the SVG rasterisations
    # in all of them.
    lines, _ = parse(tag, name)
    first, longest, rast, left = None, 0.0, 0, -1
    for l in lines:
        m = SCENE.match(l)
        if m:
            if m.group(1) == scene:
                first, rast, left = float(m.group(2)), int(m.group(3)), frames
            else:
                left = -1
            continue
        m = FRAME.match(l)
        if m and left > 0:
            longest = max(longest, float(m.group(1)))
            rast += int(m.group(2))
            left -= 1
    return first, longest if first is not None else None, rast if first is not None else None

def shown(tag):
    lines, _ = parse(tag, "fin")
    for l in lines:
        m = re.match(r"shown (\S+) frame \d+ ms ([\d.]+) rast (\d+)", l)
        if m: return float(m.group(2)), int(m.group(3))
    return None, None

def f(v):
    if v is None: return "       -"
    return f"{v:8d}" if isinstance(v, int) else f"{v:8.1f}"
print(f"renderer: {renderer or 'unknown'} (Xvfb 1280x720x24)")
print(f"{'figure':52} {'cold':>8} {'warm':>8}")
rows = []
cm, wm = first_menu("cold"), first_menu("warm")
rows.append(("process start to first menu frame, median (ms)", cm[0], wm[0]))
rows.append(("  best of five (ms)", cm[1], wm[1]))
rows.append(("first menu frame itself, median (ms)", cm[2], wm[2]))
rows.append(("  SVG rasterisations up to it", cm[3], wm[3]))
for name, scene in (("l11", "Level 1-1"), ("l12", "Level 1-2")):
    c, w = level("cold", name, scene), level("warm", name, scene)
    rows.append((f"first frame of {scene} (ms)", c[0], w[0]))
    rows.append((f"  longest of the 120 frames after it (ms)", c[1], w[1]))
    rows.append((f"  SVG rasterisations in those 121 frames", c[2], w[2]))
cs, ws = shown("cold"), shown("warm")
rows.append(("first showing of the finish dialog (ms)", cs[0], ws[0]))
rows.append(("  SVG rasterisations in that frame", cs[1], ws[1]))
for label, c, w in rows: print(f"{label:52} {f(c)} {f(w)}")
PY
