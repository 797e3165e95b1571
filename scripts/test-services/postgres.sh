# Sourced by scripts/run-tests: a throwaway PostgreSQL cluster for the tests
# that run on the server backend. It lives in a temporary folder, listens only
# on a Unix socket there, and is stopped and removed when the run ends. The
# database "kestrune_template" holds the server schema script; a test copies
# it into a fresh database of its own.
#
# PostgreSQL is a required test service: when the cluster cannot start, the
# whole run fails here rather than skipping those tests.

pg_fail() {
  echo "run-tests: PostgreSQL test cluster: $*" >&2
  exit 1
}

pg_bin=""
for candidate in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V); do
  [ -x "$candidate/initdb" ] && pg_bin=$candidate
done
if [ -z "$pg_bin" ] && command -v initdb >/dev/null 2>&1; then
  pg_bin=$(dirname "$(command -v initdb)")
fi
[ -n "$pg_bin" ] || pg_fail "initdb not found (Debian package postgresql)"

pg_schema="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/sql/postgresql/schema.sql"
[ -r "$pg_schema" ] || pg_fail "schema script $pg_schema missing"

pg_dir=$(mktemp -d "${TMPDIR:-/tmp}/kestrune-pg-XXXXXX")
pg_as=()
if [ "$(id -u)" -eq 0 ]; then
  # initdb refuses to run as root; the cluster belongs to the postgres user.
  chown postgres: "$pg_dir" || pg_fail "cannot hand $pg_dir to the postgres user"
  pg_as=(runuser -u postgres --)
fi
cleanup_hooks+=("${pg_as[*]} $pg_bin/pg_ctl -D $pg_dir/data -m immediate stop >/dev/null 2>&1; rm -rf $pg_dir")

"${pg_as[@]}" "$pg_bin/initdb" -D "$pg_dir/data" -U postgres -A trust -E UTF8 --no-sync \
  >"$pg_dir/initdb.log" 2>&1 || { cat "$pg_dir/initdb.log" >&2; pg_fail "initdb failed"; }
"${pg_as[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/data" -l "$pg_dir/server.log" -w -t 60 \
  -o "-c listen_addresses='' -k $pg_dir -p 5432 -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
  start >/dev/null || { cat "$pg_dir/server.log" >&2; pg_fail "server did not start"; }

pg_psql() {
  psql -X -q -v ON_ERROR_STOP=1 -h "$pg_dir" -p 5432 "$@" >/dev/null
}
pg_psql -U postgres -d postgres \
  -c "create role kestrune_test login createdb" \
  -c "create database kestrune_template owner kestrune_test" || pg_fail "cannot create the test role"
pg_psql -U kestrune_test -d kestrune_template -f "$pg_schema" || pg_fail "schema script failed"

export KESTRUNE_TEST_PGHOST="$pg_dir" KESTRUNE_TEST_PGPORT=5432 KESTRUNE_TEST_PGUSER=kestrune_test
export KESTRUNE_TEST_PGDATABASE=postgres KESTRUNE_TEST_PGTEMPLATE=kestrune_template
