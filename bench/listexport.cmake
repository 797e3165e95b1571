kestrune_add_benchmark(listexport LIBS kestrune_ui_tasklist kestrune_platform kestrune_resources
  kestrune_benchdatabase Qt5::Sql Qt5::Gui)
