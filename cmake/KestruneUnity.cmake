# Unity builds. A library's or a test folder's files are compiled a batch at
# a time, as one translation unit: the Qt and project headers that every file
# of a folder includes are then parsed once per batch instead of once per
# file (a file of the task view reads about 2,000 lines of its family header
# and 100,000 of Qt's). Names in anonymous namespaces therefore have to be
# distinct within a folder; a file that cannot share a unit is kept out with
# SKIP_UNITY_BUILD_INCLUSION and a line saying why.
option(KESTRUNE_UNITY_BUILD "Compile each library and test folder in batches of files" ON)
set(KESTRUNE_UNITY_BATCH 8 CACHE STRING "Files per translation unit of a unity build")

function(kestrune_unity target)
  if(KESTRUNE_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KESTRUNE_UNITY_BATCH})
    # GCC takes a file included into a batch for a header, and warns about
    # a class there that holds a type of the file's anonymous namespace (a
    # test class holding its file-local stand-in); in a .cpp file that is
    # sound.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
