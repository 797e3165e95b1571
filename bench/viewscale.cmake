kestrune_add_benchmark(viewscale LIBS kestrune_benchscene kestrune_benchdatabase kestrune_ui_mainwindow kestrune_ui_taskview
  kestrune_qmlui kestrune_resources kestrune_model_tasks kestrune_data Qt5::Quick Qt5::Qml Qt5::Sql Qt5::Widgets)
