#!/usr/bin/env bash
# playtest check must fail on a restaurant hunt that cannot be played as meant, naming each
# place: a folder that can never be full, a bad place among the good, no bad places at all,
# and a cup that cannot glint or end itself.
set -u
playtest=$1
fixture=$(cd "$(dirname "$0")/level3_broken" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{"content_dir": "%s", "baked_dir": "%s"}' "$fixture" "$work" > "$work/settings.json"
out=$(SDL_VIDEODRIVER=offscreen "$playtest" check --settings "$work/settings.json" --data-dir "$work/data" 2>&1)
status=$?
fail=0
[ $status -ne 0 ] || { echo "check passed broken content"; fail=1; }
for expected in \
  'scenes/Hunt.yaml:3: maxscore must be 1 to 11' \
  'scenes/Hunt.yaml:6: template "Shutter" is not a good store' \
  'scenes/Hunt.yaml:7: the bad stores are empty' \
  'scenes/Hunt.yaml:8: the cup template "PlainCup" needs a MagicCapAnimeController'; do
  grep -qF "$expected" <<<"$out" || { echo "missing: $expected"; fail=1; }
done
[ $fail -eq 0 ] || printf '%s\n' "$out"
exit $fail
