kestrune_add_benchmark(openchecks LIBS kestrune_data kestrune_benchdatabase Qt5::Sql)
