
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/drawing_shapes.cpp" "tests/CMakeFiles/test_drawing.dir/drawing_shapes.cpp.o" "gcc" "tests/CMakeFiles/test_drawing.dir/drawing_shapes.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/CMakeFiles/tintwork_cairo.dir/DependInfo.cmake"
  "/work/main/build/tests/CMakeFiles/vernisk_test_support.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
