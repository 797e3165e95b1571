kestrune_add_benchmark(startup LIBS kestrune_benchdatabase Qt5::Sql)
add_dependencies(bench_startup kestruneme)
target_compile_definitions(bench_startup PRIVATE KESTRUNE_PROGRAM="$<TARGET_FILE:kestruneme>")
