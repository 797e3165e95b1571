kestrune_add_benchmark(treerepair LIBS kestrune_data Qt5::Sql)
