#!/usr/bin/env bash
# Plays one playtest route with its sound on, at real-time pace, into a PulseAudio null sink of
# its own, and records the sink's monitor: OUT.wav (16-bit stereo, 44.1 kHz) and OUT.log, the
# route's scene timeline ("capture <unix seconds>" when recording began, then one
# "scene <unix seconds> <name>" per scene). A run takes as long as the route plays; several
# captures can run side by side, each on its own sink.
#
#   tools/listen/capture.sh chapter1-perfect /tmp/ch1.wav
#   /usr/bin/python3 tools/listen/analyse.py /tmp/ch1.wav
#
# Needs: pulseaudio pulseaudio-utils (and python3-numpy sox for the analysis).
# Set PLAYTEST to another playtest (a copy beside this build's, so that a rebuild does not pull
# the program from under a long capture), and FALLBACK=wave to record through the sound
# library's own file writer instead of PulseAudio, for a machine where no daemon can run.
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 ROUTE OUT.wav" >&2
  exit 2
fi
route=$1
out=$(realpath -m "$2")
log=${out%.wav}.log
mkdir -p "$(dirname "$out")"
here=$(cd "$(dirname "$0")/../.." && pwd)
playtest=${PLAYTEST:-$here/build/release/bin/playtest}
[[ -x $playtest ]] || { echo "no playtest at $playtest: build first" >&2; exit 2; }
data=$(mktemp -d)
export SDL_VIDEODRIVER=offscreen

# The game's sound goes through OpenAL Soft; a config file of our own picks its back end.
conf=$data/alsoft.conf
if [[ ${FALLBACK:-} == wave ]]; then
  printf '[general]\ndrivers=wave\nfrequency=44100\nchannels=stereo\n[wave]\nfile=%s\n' \
    "$data/raw.wav" >"$conf"
  echo "capture $(date +%s.%N)" >"$log"
  status=0
  ALSOFT_CONF=$conf "$playtest" run --sound --data-dir "$data/run" "$route" >>"$log" || status=$?
  # The writer's file is float samples in an extensible header: made plain 16-bit here.
  sox "$data/raw.wav" -D -b 16 -e signed-integer "$out"
  rm -rf "$data"
  exit $status
fi

pulseaudio --check 2>/dev/null || pulseaudio --start --exit-idle-time=-1 2>/dev/null
sink=sg_$(echo "$route" | tr -c 'a-zA-Z0-9\n' _)_$$
module=$(pactl load-module module-null-sink sink_name="$sink" rate=44100 channels=2 \
  sink_properties=device.description="$sink")
recorder=
cleanup() {
  set +e
  if [[ -n $recorder ]]; then
    kill -INT "$recorder" 2>/dev/null
    wait "$recorder" 2>/dev/null
  fi
  pactl unload-module "$module" 2>/dev/null
  rm -rf "$data"
}
trap cleanup EXIT

printf '[general]\ndrivers=pulse\nfrequency=44100\nchannels=stereo\n[pulse]\nallow-moves=true\n' \
  >"$conf"
parecord -d "$sink.monitor" --file-format=wav --format=s16le --rate=44100 --channels=2 "$out" &
recorder=$!
# The recorder drops what comes before the monitor settles: wait (up to 3 s) until the file
# holds a second of sound, so that the game's first notes are kept.
for _ in $(seq 30); do
  [[ $(stat -c %s "$out" 2>/dev/null || echo 0) -gt 176400 ]] && break
  sleep 0.1
done
# The file's first sample was recorded as long ago as the file is long.
bytes=$(stat -c %s "$out")
awk -v now="$(date +%s.%N)" -v b="$bytes" 'BEGIN { printf "capture %.3f\n", now - (b - 44) / 176400 }' \
  >"$log"
status=0
ALSOFT_CONF=$conf PULSE_SINK=$sink "$playtest" run --sound --data-dir "$data/run" "$route" \
  >>"$log" || status=$?
sleep 1  # the tail of the last sound
exit $status
