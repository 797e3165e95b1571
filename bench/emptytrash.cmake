kestrune_add_benchmark(emptytrash LIBS kestrune_model_library kestrune_data Qt5::Sql)
