#!/usr/bin/env bash
# Printing to a real print queue: a private cupsd on a socket of its own with a cups-pdf queue,
# the sample's three-sheet set printed through it by `kakitori render --printer`, and the PDF the
# queue wrote checked (pages, A4, fonts). Nothing of the machine's own printing is touched but a
# queue configuration file of cups-pdf, removed again.
set -euo pipefail
kakitori=$1
sample=$2
[ "$(id -u)" -eq 0 ] || { echo "skipped: cupsd and the cups-pdf backend need root"; exit 77; }
for tool in cupsd lpadmin pdfinfo pdffonts; do
  command -v $tool >/dev/null || { echo "skipped: no $tool (cups, poppler-utils)"; exit 77; }
done
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "skipped: no cups-pdf (printer-driver-cups-pdf)"; exit 77; }
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f $ppd ] || { echo "skipped: no $ppd"; exit 77; }

dir=$(mktemp -d)
queue=kakitori-test-$$
conf=/etc/cups/cups-pdf-$queue.conf
# cupsd writes its state as it stops: the folder goes once it has gone. Cleaning up never
# changes the test's result.
cleanup() {
  if [ -f "$dir/run/cupsd.pid" ]; then
    local pid
    pid=$(cat "$dir/run/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -f "$conf"
  rm -rf "$dir" 2>/dev/null || true
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; tail -20 "$dir/log/error_log" 2>/dev/null || true; exit 1; }

mkdir -p "$dir"/{etc,spool,cache,run,tmp,log,out}
# The filters run as the print system's own user.
chmod 755 "$dir"
chmod 1777 "$dir/tmp"
cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/run/cups.sock
LogLevel warn
Browsing Off
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/run
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
echo "Out $dir/out" >"$conf"
cupsd -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" || { echo "skipped: cupsd did not start"; exit 77; }
export CUPS_SERVER=$dir/run/cups.sock
for _ in $(seq 50); do [ -S "$CUPS_SERVER" ] && break; sleep 0.1; done
[ -S "$CUPS_SERVER" ] || { echo "skipped: cupsd did not start"; exit 77; }
lpadmin -p "$queue" -v "cups-pdf:/$queue" -P $ppd -E 2>/dev/null || fail "lpadmin"

"$kakitori" render "$sample" --sheet three --all --printer "$queue" || fail "render --printer"
"$kakitori" paper ruled --lines 20 --printer "$queue" || fail "paper --printer"
if "$kakitori" render "$sample" --sheet writing --printer no-such-queue 2>/dev/null; then
  fail "a queue that does not exist was taken"
fi

pages=$(( $("$kakitori" pages "$sample" | wc -l) * 3 ))
# Job 1 is the three-sheet set, job 2 the ruled paper; wait until the queue has written both.
for _ in $(seq 600); do
  [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && [ "$(ls "$dir/out" | wc -l)" -ge 2 ] && break
  sleep 0.1
done
sheets=$(ls "$dir"/out/*job_1.pdf 2>/dev/null | head -1)
ruled=$(ls "$dir"/out/*job_2.pdf 2>/dev/null | head -1)
[ -n "$sheets" ] && [ -n "$ruled" ] || fail "the queue did not write both PDFs: $(ls "$dir/out")"
grep -q "^Pages: *1$" <<<"$(pdfinfo "$ruled" 2>/dev/null)" || fail "ruled paper is not one page"
info=$(pdfinfo "$sheets" 2>/dev/null)
grep -q "^Pages: *$pages$" <<<"$info" || fail "expected $pages pages: $info"
grep -q "Page size: *595.* x 842.* pts (A4)" <<<"$info" || fail "not A4: $info"
[ "$(pdffonts "$sheets" 2>/dev/null | tail -n +3 | wc -l)" -gt 0 ] || fail "no fonts in the PDF"
echo "printed $pages pages through $queue: ok"
