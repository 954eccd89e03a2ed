#!/usr/bin/env bash
# Extracts every text the game shows into po/fin-friends.pot and merges it
# into each language's .po file. With --check, only reports (exit 1) when
# the template no longer matches the sources.
#   update-po.sh SCENE_TEXTS_TOOL SOURCE_DIR [--check]
set -euo pipefail
tool=$1
src=$2
check=${3:-}
cd "$src"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Texts the code marks, and literal texts handed to the pop-ups.
mapfile -t code < <(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
popups="ShowPopUpMessage ShowPopUpDialog ShowPopUpMessageTitleText ShowPopUpMessageCustomMessageText
        ShowPopUpDialogTitleText ShowPopUpDialogCustomMessageText"
for arg in 1 2; do
    keys=(--add-comments=TRANSLATORS: --keyword=tr --keyword=trFormat --keyword=N_)
    for p in $popups; do keys+=("--keyword=$p:$arg"); done
    xgettext --from-code=UTF-8 --language=C++ --omit-header --add-location=file --sort-by-file "${keys[@]}" \
        -o "$work/code$arg.pot" "${code[@]}"
done
mapfile -t scenes < <(find assets/scenes assets/templates -name '*.json' | LC_ALL=C sort)
"$tool" "${scenes[@]}" > "$work/scenes.pot"
header='msgid ""
msgstr ""
"Project-Id-Version: fin-friends\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"'
printf '%s\n' "$header" > "$work/header.pot"
parts=("$work/header.pot" "$work/scenes.pot")
for f in "$work"/code1.pot "$work"/code2.pot; do [ -s "$f" ] && parts+=("$f"); done
msgcat --use-first --sort-by-file -o "$work/fin-friends.pot" "${parts[@]}"

ids() { msgcat --no-location --no-wrap --sort-output "$1" | grep -v '^#'; }
if [ "$check" = --check ]; then
    if ! diff <(ids po/fin-friends.pot) <(ids "$work/fin-friends.pot") >&2; then
        echo "po/fin-friends.pot is out of date: run 'make po' and translate the new texts" >&2
        exit 1
    fi
    exit 0
fi
cp "$work/fin-friends.pot" po/fin-friends.pot
while read -r lang; do
    [ -z "$lang" ] && continue
    if [ -f "po/$lang.po" ]; then
        msgmerge --quiet --update --backup=none --no-fuzzy-matching "po/$lang.po" po/fin-friends.pot
    else
        msginit --no-translator --locale="$lang" --input=po/fin-friends.pot --output="po/$lang.po"
    fi
done < po/LINGUAS
