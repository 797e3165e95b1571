kestrune_add_benchmark(bulkdates LIBS kestrune_model_tasks kestrune_data Qt5::Sql)
