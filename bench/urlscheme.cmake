kestrune_add_benchmark(urlscheme LIBS kestrune_ui_mainwindow kestrune_ui_tasklist kestrune_qmlui
  kestrune_resources kestrune_platform kestrune_benchdatabase Qt5::Sql Qt5::Quick Qt5::Widgets)
add_dependencies(bench_urlscheme kestruneme)
target_compile_definitions(bench_urlscheme PRIVATE KESTRUNE_PROGRAM="$<TARGET_FILE:kestruneme>")
