file(REMOVE_RECURSE
  "CMakeFiles/test_dispatch.dir/dispatch_frame.cpp.o"
  "CMakeFiles/test_dispatch.dir/dispatch_frame.cpp.o.d"
  "CMakeFiles/test_dispatch.dir/support/painter_spy.cpp.o"
  "CMakeFiles/test_dispatch.dir/support/painter_spy.cpp.o.d"
  "CMakeFiles/test_dispatch.dir/support/stock_spy.cpp.o"
  "CMakeFiles/test_dispatch.dir/support/stock_spy.cpp.o.d"
  "CMakeFiles/test_dispatch.dir/support/theme_module.cpp.o"
  "CMakeFiles/test_dispatch.dir/support/theme_module.cpp.o.d"
  "test_dispatch"
  "test_dispatch.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_dispatch.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
