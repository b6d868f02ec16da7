file(REMOVE_RECURSE
  "CMakeFiles/test_drawing.dir/drawing_shapes.cpp.o"
  "CMakeFiles/test_drawing.dir/drawing_shapes.cpp.o.d"
  "test_drawing"
  "test_drawing.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_drawing.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
