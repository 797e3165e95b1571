kestrune_add_benchmark(templateimport LIBS kestrune_data Qt5::Sql)
