#!/usr/bin/env bash
# playtest check must fail on misspelt content and name each place: a sprite, an operation bound
# to a button, a text id, an operation a story calls and a block it runs; and scene data that
# cannot be played, such as a floor with too few broken pieces or a crawl that takes no time.
set -u
playtest=$1
fixture=$(cd "$(dirname "$0")/broken" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{"content_dir": "%s", "baked_dir": "%s"}' "$fixture" "$work" > "$work/settings.json"
out=$(SDL_VIDEODRIVER=offscreen "$playtest" check --settings "$work/settings.json" --data-dir "$work/data" 2>&1)
status=$?
fail=0
[ $status -ne 0 ] || { echo "check passed broken content"; fail=1; }
for expected in \
  'scenes/Broken.yaml:6: no sprite named "nowhere/sheet/backdorp"' \
  'scenes/Broken.yaml:12: "Controller" has no operation OnGamePuase' \
  'scenes/Broken.yaml:14: no text with the key "Title.Missing"' \
  'stories/Broken.story:2: the flowchart'"'"'s object offers no operation "LocalazationHandel"' \
  'stories/Broken.story:3: no block named "NoSuchBlock"' \
  'scenes/Unplayable.yaml:7: Crashes needs at least 2 broken pieces, found 1' \
  'scenes/Unplayable.yaml:10: SubTitleMoveTime must be more than 0 seconds, found 0'; do
  grep -qF "$expected" <<<"$out" || { echo "missing: $expected"; fail=1; }
done
[ $fail -eq 0 ] || printf '%s\n' "$out"
exit $fail
