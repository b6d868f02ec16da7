file(REMOVE_RECURSE
  "CMakeFiles/vernisk.dir/src/engine/exports.cpp.o"
  "CMakeFiles/vernisk.dir/src/engine/exports.cpp.o.d"
  "gtk-2.0/2.10.0/engines/libvernisk.pdb"
  "gtk-2.0/2.10.0/engines/libvernisk.so"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vernisk.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
