
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/engine/module.cpp" "CMakeFiles/vernisk_style.dir/src/engine/module.cpp.o" "gcc" "CMakeFiles/vernisk_style.dir/src/engine/module.cpp.o.d"
  "/work/main/src/engine/rc_style.cpp" "CMakeFiles/vernisk_style.dir/src/engine/rc_style.cpp.o" "gcc" "CMakeFiles/vernisk_style.dir/src/engine/rc_style.cpp.o.d"
  "/work/main/src/theme_style.cpp" "CMakeFiles/vernisk_style.dir/src/theme_style.cpp.o" "gcc" "CMakeFiles/vernisk_style.dir/src/theme_style.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/CMakeFiles/vernisk_support.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
