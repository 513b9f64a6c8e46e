#!/bin/sh
# The rule of includes (ARCHITECTURE.md): a file of src/ includes only its own
# folder and the folders below it, as the table says. Prints each include that
# breaks the rule and exits non-zero when there is one.
set -eu
cd "$(dirname "$0")/../src"

# folder             the folders (or files) it may include besides its own
rules='
platform/forms     platform/system
platform/serial    platform/system
platform/process   platform/system
platform/system    -
platform/ftp       platform/system
core               platform/system
customers          core
catalogue          core customers
settings           core platform/system
printing           core customers platform/serial platform/process platform/system
sales              core customers catalogue printing platform/system
closing            core customers catalogue printing sales platform/system
shell              core settings printing platform/process platform/system platform/ftp
screens/shared     platform core customers catalogue settings printing sales closing shell
screens/catalogue  platform core customers catalogue settings printing sales closing shell screens/shared
screens/customers  platform core customers catalogue settings printing sales closing shell screens/shared screens/catalogue
screens/settings   platform core customers catalogue settings printing sales closing shell screens/shared
screens/closing    platform core customers catalogue settings printing sales closing shell screens/shared
screens/sales      platform core customers catalogue settings printing sales closing shell screens/shared screens/catalogue screens/customers screens/closing
screens/shell      platform core customers catalogue settings printing sales closing shell screens
main.cpp           platform core shell screens
'

# The folder of the table that holds a path: the longest entry it begins with.
folder_of() {
    echo "$rules" | awk -v p="$1" 'NF { k = $1; if ((p == k || index(p, k "/") == 1) && length(k) > length(best)) best = k } END { print best }'
}

status=0
for file in $(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort); do
    own=$(folder_of "$file")
    if [ -z "$own" ]; then
        echo "$file: its folder is not in the table of scripts/check_layers.sh"
        status=1
        continue
    fi
    allowed=$(echo "$rules" | awk -v k="$own" '$1 == k { $1 = ""; print }')
    for inc in $(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file"); do
        target=$(folder_of "$inc")
        [ "$target" = "$own" ] && continue
        ok=no
        for a in $allowed; do
            case "$inc" in "$a"/*) ok=yes ;; esac
        done
        if [ $ok = no ]; then
            echo "$file includes $inc: $own may not include ${target:-that folder}"
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "Layers: every include points to the file's own folder or below."
exit $status
