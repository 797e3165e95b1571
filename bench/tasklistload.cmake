kestrune_add_benchmark(tasklistload LIBS kestrune_ui_tasklist kestrune_benchdatabase Qt5::Sql Qt5::Gui)
