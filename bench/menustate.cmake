kestrune_add_benchmark(menustate LIBS kestrune_ui_mainwindow kestrune_ui_tasklist kestrune_qmlui
  kestrune_resources kestrune_benchdatabase Qt5::Sql Qt5::Quick Qt5::Widgets)
