kestrune_add_benchmark(pasteastask LIBS kestrune_ui_mainwindow kestrune_ui_tasklist kestrune_qmlui
  kestrune_resources kestrune_benchdatabase Qt5::Sql Qt5::Quick Qt5::Qml Qt5::Widgets)
