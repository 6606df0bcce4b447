#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a catalogue under translations/ is behind the code: a string of the code with no
# translation (new, or left unfinished), or a translation whose string the code no longer has.
# The catalogues themselves are left as they are: lupdate runs on copies.
#   tests/check_translations.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=${1:?usage: check_translations.sh LUPDATE SOURCE_DIR}
source_dir=${2:?usage: check_translations.sh LUPDATE SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
catalogues=("$source_dir"/translations/trelk_*.ts)
if [ ${#catalogues[@]} -eq 0 ]; then
  echo "no catalogue in $source_dir/translations" >&2
  exit 1
fi
failed=0
for ts in "${catalogues[@]}"; do
  copy="$work/${ts##*/}"
  cp "$ts" "$copy"
  # The same scan as the build's update_translations: every source of the ui.
  "$lupdate" -silent -locations none -I "$source_dir" "$source_dir/ui" -extensions cpp,h -ts "$copy" >/dev/null
  # Each unfinished, vanished or obsolete entry, with its context and its source text.
  # The committed catalogue is read too: lupdate brings a vanished entry back to life in the copy
  # when the code has its string again, but lrelease leaves it out of the built catalogue.
  problems=$(python3 - "$copy" "$ts" <<'PY'
import sys, xml.etree.ElementTree as ET
seen = set()
for context in [c for path in sys.argv[1:] for c in ET.parse(path).getroot().iter("context")]:
    name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind in ("unfinished", "vanished", "obsolete") or not (translation.text or "").strip():
            kind = {"vanished": "gone from the code", "obsolete": "gone from the code"}.get(kind, "untranslated")
            line = f"  {name}: {kind}: {message.findtext('source')!r}"
            if line not in seen:
                seen.add(line)
                print(line)
PY
)
  if [ -n "$problems" ]; then
    echo "${ts#"$source_dir"/}:"
    echo "$problems"
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "Catalogues behind the code: run 'cmake --build BUILD --target update_translations', translate, and commit." >&2
  exit 1
fi
echo "Every catalogue translates every string of the code (${#catalogues[@]} catalogues)."
