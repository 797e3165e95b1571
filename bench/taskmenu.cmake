kestrune_add_benchmark(taskmenu LIBS kestrune_ui_tasklist kestrune_ui_taskview kestrune_model_tasks
  kestrune_data Qt5::Sql Qt5::Widgets)
