#!/usr/bin/env bash
# playtest check must fail on the broken content of a fixture folder and name each place at
# fault: every line of the folder's expected.txt must appear in what it reports.
#   check_test.sh PLAYTEST FIXTURE
set -u
playtest=$1
fixture=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{"content_dir": "%s", "baked_dir": "%s"}' "$fixture" "$work" > "$work/settings.json"
out=$(SDL_VIDEODRIVER=offscreen "$playtest" check --settings "$work/settings.json" --data-dir "$work/data" 2>&1)
status=$?
fail=0
[ $status -ne 0 ] || { echo "check passed broken content"; fail=1; }
while IFS= read -r expected; do
  [ -n "$expected" ] || continue
  grep -qF "$expected" <<<"$out" || { echo "missing: $expected"; fail=1; }
done < "$fixture/expected.txt"
[ $fail -eq 0 ] || printf '%s\n' "$out"
exit $fail
