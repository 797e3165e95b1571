kestrune_add_benchmark(viewscale LIBS kestrune_benchscene kestrune_benchdatabase kestrune_ui_mainwindow kestrune_ui_taskview
  kestrune_qmlui kestrune_resources kestrune_model_tasks kestrune_data Qt5::Quick Qt5::Qml Qt5::Sql Qt5::Widgets)
# The quit is measured on the program itself.
add_dependencies(bench_viewscale kestruneme)
target_compile_definitions(bench_viewscale PRIVATE KESTRUNE_PROGRAM="$<TARGET_FILE:kestruneme>")
