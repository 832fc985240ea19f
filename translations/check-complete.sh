#!/usr/bin/env bash
# Every text of the sources has its German and Spanish translation: the translation
# files are refreshed from the code into a copy, and no entry may be left unfinished.
set -euo pipefail
root=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$root"/translations/*.ts "$copy"/
TS_DIR=$copy "$root/scripts/update-translations" >/dev/null
status=0
for file in "$copy"/*.ts; do
  count=$(grep -c 'type="unfinished"' "$file" || true)
  if [ "$count" != 0 ]; then
    echo "$(basename "$file"): $count texts without a translation:"
    grep -B3 'type="unfinished"' "$file" | grep '<source>' | sed 's/^ */  /'
    status=1
  fi
done
exit $status
