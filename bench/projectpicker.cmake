kestrune_add_benchmark(projectpicker LIBS kestrune_ui_mainwindow kestrune_qmlui kestrune_resources kestrune_model_library
  kestrune_data kestrune_app Qt5::Quick Qt5::Qml Qt5::Sql)
