file(REMOVE_RECURSE
  "CMakeFiles/tintwork_cairo.dir/src/drawing/tintwork.cpp.o"
  "CMakeFiles/tintwork_cairo.dir/src/drawing/tintwork.cpp.o.d"
  "libtintwork_cairo.a"
  "libtintwork_cairo.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tintwork_cairo.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
