#!/usr/bin/env bash
# dta's messages come from the catalog: its English texts are the message
# ids, so LANG=C and LANGUAGE=en give the same words, and a test language
# whose every text is en.po's English marked «like this» shows each message
# (and each reason inside one) marked whole, with its values in place.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need msgfilter msgfmt sed
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of dta finds the catalogs beside it: the build's and the marked one.
mkdir -p "$work/bin/locale/xx/LC_MESSAGES"
cp "$BUILD_DIR/dta" "$work/bin/"
cp -r "$BUILD_DIR/locale/en" "$work/bin/locale/"
cat > "$work/mark.sed" <<'EOF'
s/^/«/
/\n$/{
s/\n$/»\n/
b
}
s/$/»/
EOF
msgfilter --keep-header -i "$SOURCE_DIR/po/en.po" -o "$work/xx.po" sed -z -f "$work/mark.sed"
msgfmt --check -o "$work/bin/locale/xx/LC_MESSAGES/palloke.mo" "$work/xx.po"

cd "$work"
types='QTH QRAC QRAX QRAU CALLAND ANTACTRL KARPISTE'
usage="«usage: dta show FILE [TYPE]
       dta make TYPE CSV FILE
       dta [--data=FOLDER] cty CTY.DAT [FOLDER]   (default FOLDER: the data setting,
         else \${XDG_DATA_HOME:-~/.local/share}/palloke)
       dta --help | --version
types: $types»"

# expect CODE STDOUT STDERR ARG...: the marked texts under LANGUAGE=xx, the
# same without the marks under LANG=C and LANGUAGE=en.
expect() {
  local code=$1 out=$2 err=$3
  shift 3
  local setting got_code want_out want_err
  for setting in LANGUAGE=xx LANG=C LANGUAGE=en; do
    set +e
    env -i HOME="$work" PATH="$PATH" "$setting" "$work/bin/dta" "$@" > stdout 2> stderr
    got_code=$?
    set -e
    want_out=$out
    want_err=$err
    if [ "$setting" != LANGUAGE=xx ]; then
      want_out=$(printf '%s' "$out" | sed 's/[«»]//g')
      want_err=$(printf '%s' "$err" | sed 's/[«»]//g')
    fi
    [ "$got_code" = "$code" ] || fail "$setting dta $*: exit code $got_code, expected $code"
    [ "$(cat stdout)" = "$want_out" ] || fail "$setting dta $*: standard output $(printf '%q' "$(cat stdout)")"
    [ "$(cat stderr)" = "$want_err" ] || fail "$setting dta $*: messages $(printf '%q' "$(cat stderr)")"
  done
}

# The command line.
expect 2 '' "$usage"
expect 0 "$usage" '' --help
expect 2 '' "«dta: which format is notes.csv? Give a type: $types»" show notes.csv
expect 2 '' "«dta: unknown type NOPE; types: $types»" make NOPE a.csv b.DTA
expect 1 '' '«dta: cannot read gone/QTH.DTA»' show gone/QTH.DTA
printf 'SHORT' > short.DTA
expect 0 'name,lat,lon,unused' '«dta: short.DTA: 5 bytes after the last whole record are not shown»' show short.DTA QTH

# Refused rows: each with its row, its line and the reason; nothing written.
printf '%s\n' 'name,lat,lon,unused' 'A much too long name,1,2,' $'Tab\there,1,2,' 'Home,abc,2,' 'Home,1e39,2,' \
  'Home,1,2,12' 'Home,1' 'Home,1,2,' > rows.csv
expect 1 '' '«rows.csv: row 1 (line 2): «name: longer than 15 characters»»
«rows.csv: row 2 (line 3): «name: a control character (code 9) is not allowed»»
«rows.csv: row 3 (line 4): «lat: not a number: "abc"»»
«rows.csv: row 4 (line 5): «lat: beyond the range of the file'"'"'s reals»»
«rows.csv: row 5 (line 6): «unused: 12 hexadecimal digits or nothing»»
«rows.csv: row 6 (line 7): «2 fields, 4 wanted»»
«rows.csv: row 7 (line 8): «the program reads only 6 records»»
«dta: 7 bad row(s); nothing written»' make QTH rows.csv QTH.DTA
printf '%s\n' 'prefix,country,itu,cq,qso' 'OH,Suomi €,18,15,' > countries.csv
expect 1 '' '«countries.csv: row 1 (line 2): «country: a character that code page 437 does not have»»
«dta: 1 bad row(s); nothing written»' make CALLAND countries.csv CALLAND.DTA
printf '%s\n' 'reserved1,start_value,end_value,value_per_degree,start_bearing,reserved2,end_margin' \
  '1.5,0,0,0,0,0,0' > calibration.csv
expect 1 '' '«calibration.csv: row 1 (line 2): «reserved1: not a whole number from -32768 to 32767»»
«dta: 1 bad row(s); nothing written»' make ANTACTRL calibration.csv ANTACTRL.DTA
for file in QTH.DTA CALLAND.DTA ANTACTRL.DTA; do [ ! -e "$file" ] || fail "a refused CSV wrote $file"; done
printf '%s\n' 'name,lat' > header.csv
expect 1 '' '«dta: header.csv: the first row must be the header: name,lat,lon; nothing written»' \
  make QRAC header.csv QRAC.DTA
printf '%s\n' 'name,lat,lon' '"Open,1,2' > quote.csv
expect 1 '' '«dta: quote.csv: «line 2: a quoted field is not closed»; nothing written»' make QRAC quote.csv QRAC.DTA

# A file that cannot be replaced or made.
printf '%s\n' 'name,lat,lon' 'OH,61,25' > good.csv
mkdir kept && printf old > kept/QRAC.DTA && chmod 444 kept/QRAC.DTA
expect 1 '' 'dta: «kept/QRAC.DTA is read-only; nothing written (make it writable first)»' make QRAC good.csv kept/QRAC.DTA
expect 1 '' 'dta: ««cannot write in none»: No such file or directory»' make QRAC good.csv none/QRAC.DTA

# dta cty: its usage, a malformed file, the notes of a file read.
expect 2 '' '«usage: dta cty CTY.DAT [FOLDER]»' cty
printf '%s\n' 'Finland: 99: 18: EU: 61: -25: -2: OH:' '    OH;' > zone.dat
expect 1 '' "«dta: zone.dat: «line 1: «CQ zone '99' is not 1 to 40»»; nothing written»" cty zone.dat cty
printf '%s\n' 'Finland: 15: 18: EU: 61: -25: -2: OH:' '    OH,OG' > open.dat
expect 1 '' "«dta: open.dat: «line 2: «the prefixes of OH (line 1) do not end with ';'»»; nothing written»" \
  cty open.dat cty
cat > us.dat <<'EOF'
United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:
    K,W;
Test Island:              05:  08:  NA:   42.00:    71.00:     5.0:  W1X:
    W1;
Test Rock:                05:  08:  NA:   40.00:    74.00:     5.0:  W2:
    W2X;
EOF
expect 0 '«dta: 3 entities, 14 records: cty/QRAC.DTA, cty/CALLAND.DTA»' \
  'dta: «call area W1 left out: the file does not give it to K»
dta: «call area W2 left out: its name is taken»' cty us.dat cty
echo "dta messages: all passed"
