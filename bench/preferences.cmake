kestrune_add_benchmark(preferences LIBS kestrune_ui_mainwindow kestrune_app kestrune_qmlui kestrune_resources
  Qt5::Quick Qt5::Qml Qt5::Test)
