kestrune_add_benchmark(librarytree LIBS kestrune_model_library kestrune_data Qt5::Sql)
