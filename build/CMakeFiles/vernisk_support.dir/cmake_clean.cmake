file(REMOVE_RECURSE
  "CMakeFiles/vernisk_support.dir/src/theme_support.cpp.o"
  "CMakeFiles/vernisk_support.dir/src/theme_support.cpp.o.d"
  "libvernisk_support.a"
  "libvernisk_support.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vernisk_support.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
