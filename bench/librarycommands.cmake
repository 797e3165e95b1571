kestrune_add_benchmark(librarycommands LIBS kestrune_ui_taskview kestrune_model_library kestrune_data kestrune_app
  Qt5::Sql Qt5::Gui)
