# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run: `vereist TOOL…` stops the script with one line naming
# every tool that is not installed, so that a test on a machine without one
# says what is missing instead of failing further on for no clear reason.
vereist() {
  local tool ontbreekt=()
  for tool in "$@"; do command -v "$tool" >/dev/null || ontbreekt+=("$tool"); done
  [ ${#ontbreekt[@]} -eq 0 ] && return 0
  echo "missing: ${ontbreekt[*]} (scripts/setup.sh installs what the tests need)"
  exit 1
}
