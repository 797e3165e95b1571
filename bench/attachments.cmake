kestrune_add_benchmark(attachments LIBS kestrune_benchdatabase kestrune_ui_taskview kestrune_model_tasks
  kestrune_data kestrune_core Qt5::Sql Qt5::Quick)
