
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/paint/arrows.cpp" "CMakeFiles/vernisk_paint.dir/src/paint/arrows.cpp.o" "gcc" "CMakeFiles/vernisk_paint.dir/src/paint/arrows.cpp.o.d"
  "/work/main/src/paint/buttons.cpp" "CMakeFiles/vernisk_paint.dir/src/paint/buttons.cpp.o" "gcc" "CMakeFiles/vernisk_paint.dir/src/paint/buttons.cpp.o.d"
  "/work/main/src/paint/check_radio.cpp" "CMakeFiles/vernisk_paint.dir/src/paint/check_radio.cpp.o" "gcc" "CMakeFiles/vernisk_paint.dir/src/paint/check_radio.cpp.o.d"
  "/work/main/src/paint/focus.cpp" "CMakeFiles/vernisk_paint.dir/src/paint/focus.cpp.o" "gcc" "CMakeFiles/vernisk_paint.dir/src/paint/focus.cpp.o.d"
  "/work/main/src/paint/frames.cpp" "CMakeFiles/vernisk_paint.dir/src/paint/frames.cpp.o" "gcc" "CMakeFiles/vernisk_paint.dir/src/paint/frames.cpp.o.d"
  "/work/main/src/paint/labels.cpp" "CMakeFiles/vernisk_paint.dir/src/paint/labels.cpp.o" "gcc" "CMakeFiles/vernisk_paint.dir/src/paint/labels.cpp.o.d"
  "/work/main/src/paint/marked_buttons.cpp" "CMakeFiles/vernisk_paint.dir/src/paint/marked_buttons.cpp.o" "gcc" "CMakeFiles/vernisk_paint.dir/src/paint/marked_buttons.cpp.o.d"
  "/work/main/src/paint/scrollbar_menu.cpp" "CMakeFiles/vernisk_paint.dir/src/paint/scrollbar_menu.cpp.o" "gcc" "CMakeFiles/vernisk_paint.dir/src/paint/scrollbar_menu.cpp.o.d"
  "/work/main/src/paint/tooltip.cpp" "CMakeFiles/vernisk_paint.dir/src/paint/tooltip.cpp.o" "gcc" "CMakeFiles/vernisk_paint.dir/src/paint/tooltip.cpp.o.d"
  "/work/main/src/paint/tree_cells.cpp" "CMakeFiles/vernisk_paint.dir/src/paint/tree_cells.cpp.o" "gcc" "CMakeFiles/vernisk_paint.dir/src/paint/tree_cells.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/CMakeFiles/vernisk_support.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
