kestrune_add_benchmark(taskselection LIBS kestrune_benchdatabase kestrune_ui_taskview kestrune_model_tasks
  kestrune_data Qt5::Sql Qt5::Quick)
