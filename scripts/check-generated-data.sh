#!/usr/bin/env bash
# Checks that the generated files in data/ are exactly what their scripts make today: company.txt, every
# picture under images/ and every sound. The generators run on a copy of scripts/ in a temporary folder (they
# write beside the scripts they run from), so data/ itself is never touched. Lists every file that differs,
# is missing or is left over, and fails if there is one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/tycorra-data-check.XXXXXX)
trap 'rm -rf "$work"' EXIT

cp -r "$root/scripts" "$work/scripts"
mkdir -p "$work/data"
cd "$work"
python3 scripts/make_company_data.py >/dev/null
python3 scripts/art/shell_art.py >/dev/null
python3 scripts/art/board_art.py >/dev/null
python3 scripts/art/icon_art.py >/dev/null
python3 scripts/art/event_art.py >/dev/null
python3 scripts/make_sounds.py >/dev/null

status=0
for part in company.txt images sounds; do
  diff -rq "$root/data/$part" "$work/data/$part" || status=1
done
if [ $status -ne 0 ]; then
  echo "data/ differs from what its generators make (above); run them and commit the result" >&2
fi
exit $status
