#!/bin/sh
# Writes the PDFs a change must leave the same: the README's examples, the
# 600-label job, a households-and-civility job, a class selection of
# guardians, a calibration page and a 300 dpi right-aligned job from label 7.
# With two folders, compares them instead, dates, ids and font subset tags
# set aside.
#   tools/reference-pdfs.sh write BUILD OUT [SOURCE]
#   tools/reference-pdfs.sh compare OUT1 OUT2
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in
write)
    pdf="$(cd "$2" && pwd)/src/app/pastillon-pdf"
    mkdir -p "$3"
    out=$(cd "$3" && pwd)
    src=${4:-$top}
    bench="$top/../shared/bench/resp600.csv"
    run() { name=$1; shift; "$pdf" --remplacer -o "$out/$name.pdf" "$@" 2>"$out/$name.err" || echo "status $?" >>"$out/$name.err"
        sed -i "s#$out/##g" "$out/$name.err"; }
    cd "$src"
    run responsables examples/responsables.csv
    run eleves-cp -c "CP Mme Bécourt" -d 5 examples/eleves.csv
    run planche-centre -p examples/planche-3x8.pst -a centre examples/responsables.csv
    run reglage -p planches/70x37-3x8.pst --page-reglage
    run decalage --decalage 1.5,-2 --echelle 100,99 examples/responsables.csv
    [ -f "$bench" ] && run resp600 "$bench"
    run foyers --par-foyer --civilite tests/data/responsables-export.csv
    run classe-responsables -c CM1 tests/data/responsables-export.csv
    run droite-300 -r 300 -a droite -d 7 examples/responsables.csv
    "$pdf" --liste examples/eleves.csv >"$out/liste-eleves.txt" 2>&1 || true
    "$pdf" --liste --par-foyer --civilite tests/data/responsables-export.csv >"$out/liste-foyers.txt" 2>&1 || true
    ;;
compare)
    status=0
    for f in "$2"/*; do
        name=$(basename "$f")
        other="$3/$name"
        if [ ! -f "$other" ]; then echo "absent : $name"; status=1; continue; fi
        case "$name" in
        *.pdf)
            a=$(mktemp); b=$(mktemp)
            for pair in "$f:$a" "$other:$b"; do
                LC_ALL=C sed -e 's#/CreationDate *([^)]*)#/CreationDate ()#' \
                    -e 's#/ID *\[<[0-9A-Fa-f]*> *<[0-9A-Fa-f]*>\]#/ID []#' \
                    -e 's#/[A-Z]\{6\}+#/SUBSET+#g' "${pair%%:*}" >"${pair#*:}"
            done
            if cmp -s "$a" "$b"; then echo "identique : $name"; else echo "DIFFÉRENT : $name"; status=1; fi
            rm -f "$a" "$b"
            ;;
        *)
            if cmp -s "$f" "$other"; then echo "identique : $name"; else echo "DIFFÉRENT : $name"; status=1; fi
            ;;
        esac
    done
    exit $status
    ;;
*)
    echo "usage : $0 write BUILD OUT | compare OUT1 OUT2" >&2
    exit 2
    ;;
esac
