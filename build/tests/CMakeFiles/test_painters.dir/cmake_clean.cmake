file(REMOVE_RECURSE
  "CMakeFiles/test_painters.dir/support/tintwork_recording.cpp.o"
  "CMakeFiles/test_painters.dir/support/tintwork_recording.cpp.o.d"
  "test_painters"
  "test_painters.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_painters.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
