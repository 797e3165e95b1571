kestrune_add_benchmark(treerepair LIBS kestrune_data kestrune_benchdatabase Qt5::Sql)
