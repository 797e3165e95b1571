kestrune_add_benchmark(migration LIBS kestrune_data kestrune_benchdatabase Qt5::Sql)
# The version-1 layout is the one the migration tests use.
target_compile_definitions(bench_migration PRIVATE
  KESTRUNE_VERSION1_SCHEMA="${PROJECT_SOURCE_DIR}/tests/fixtures/odb/version1.sql")
