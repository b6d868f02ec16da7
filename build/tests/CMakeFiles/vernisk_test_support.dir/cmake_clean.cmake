file(REMOVE_RECURSE
  "CMakeFiles/vernisk_test_support.dir/support/gtk_test.cpp.o"
  "CMakeFiles/vernisk_test_support.dir/support/gtk_test.cpp.o.d"
  "CMakeFiles/vernisk_test_support.dir/support/gtk_test_main.cpp.o"
  "CMakeFiles/vernisk_test_support.dir/support/gtk_test_main.cpp.o.d"
  "CMakeFiles/vernisk_test_support.dir/support/trace.cpp.o"
  "CMakeFiles/vernisk_test_support.dir/support/trace.cpp.o.d"
  "libvernisk_test_support.a"
  "libvernisk_test_support.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vernisk_test_support.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
