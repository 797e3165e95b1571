kestrune_add_benchmark(valueformats LIBS kestrune_app Qt5::Core)
