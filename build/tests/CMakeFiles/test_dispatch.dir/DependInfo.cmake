
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/dispatch_frame.cpp" "tests/CMakeFiles/test_dispatch.dir/dispatch_frame.cpp.o" "gcc" "tests/CMakeFiles/test_dispatch.dir/dispatch_frame.cpp.o.d"
  "/work/main/tests/support/painter_spy.cpp" "tests/CMakeFiles/test_dispatch.dir/support/painter_spy.cpp.o" "gcc" "tests/CMakeFiles/test_dispatch.dir/support/painter_spy.cpp.o.d"
  "/work/main/tests/support/stock_spy.cpp" "tests/CMakeFiles/test_dispatch.dir/support/stock_spy.cpp.o" "gcc" "tests/CMakeFiles/test_dispatch.dir/support/stock_spy.cpp.o.d"
  "/work/main/tests/support/theme_module.cpp" "tests/CMakeFiles/test_dispatch.dir/support/theme_module.cpp.o" "gcc" "tests/CMakeFiles/test_dispatch.dir/support/theme_module.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/CMakeFiles/vernisk_style.dir/DependInfo.cmake"
  "/work/main/build/tests/CMakeFiles/vernisk_test_support.dir/DependInfo.cmake"
  "/work/main/build/CMakeFiles/vernisk_support.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
