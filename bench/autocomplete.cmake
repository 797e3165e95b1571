kestrune_add_benchmark(autocomplete LIBS kestrune_benchdatabase kestrune_model_tasks kestrune_data kestrune_core
  Qt5::Sql)
