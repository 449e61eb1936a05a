#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of our own names its licence in its first lines.
# Lists the files that do not and fails when there are any. In a git checkout
# only the tracked files count (a new file counts once it is added).
#   scripts/licentiekoppen.sh [--zet]   --zet adds the missing lines instead
set -euo pipefail
cd "$(dirname "$0")/.."
zet=false
[ "${1:-}" = "--zet" ] && zet=true

bestanden() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files  # tracked files only: a scratch file is nobody's source
  else
    find . -path ./build -prune -o -type f -print | sed 's|^\./||'
  fi
}

# The comment form each kind of file takes; files of other kinds (pictures,
# the font, data) carry their licence in the Debian copyright file.
kop() {
  case "$1" in
    *.cpp | *.h | *.rc.in | *.js | *.mjs) echo "// SPDX-License-Identifier: GPL-3.0-or-later" ;;
    *.css) echo "/* SPDX-License-Identifier: GPL-3.0-or-later */" ;;
    *.py) echo "# SPDX-License-Identifier: GPL-3.0-or-later" ;;
    *.nsi) echo "; SPDX-License-Identifier: GPL-3.0-or-later" ;;
    *.sh | *.cmake | */CMakeLists.txt | CMakeLists.txt | run.sh | test.sh | .ci/run | *.desktop | *.dict | *.patch)
      echo "# SPDX-License-Identifier: GPL-3.0-or-later" ;;
    *.ui | *.xml | *.html) echo "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->" ;;
    *.[1-9]) echo '.\" SPDX-License-Identifier: GPL-3.0-or-later' ;;
    *) return 1 ;;
  esac
}

ontbreekt=()
while IFS= read -r f; do
  [ -f "$f" ] || continue
  regel=$(kop "$f") || continue
  head -n 3 "$f" | grep -q 'SPDX-License-Identifier:' && continue
  if ! $zet; then
    ontbreekt+=("$f")
    continue
  fi
  eerste=$(head -n 1 "$f")
  case "$eerste" in
    '#!'* | '<?xml'* | '<!DOCTYPE'*) { echo "$eerste"; echo "$regel"; tail -n +2 "$f"; } >"$f.nieuw" ;;
    *) { echo "$regel"; cat "$f"; } >"$f.nieuw" ;;
  esac
  chmod --reference="$f" "$f.nieuw"
  mv "$f.nieuw" "$f"
done < <(bestanden)

if [ ${#ontbreekt[@]} -gt 0 ]; then
  printf 'no SPDX licence line: %s\n' "${ontbreekt[@]}"
  exit 1
fi
