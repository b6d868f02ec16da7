file(REMOVE_RECURSE
  "CMakeFiles/vernisk_paint.dir/src/paint/arrows.cpp.o"
  "CMakeFiles/vernisk_paint.dir/src/paint/arrows.cpp.o.d"
  "CMakeFiles/vernisk_paint.dir/src/paint/buttons.cpp.o"
  "CMakeFiles/vernisk_paint.dir/src/paint/buttons.cpp.o.d"
  "CMakeFiles/vernisk_paint.dir/src/paint/check_radio.cpp.o"
  "CMakeFiles/vernisk_paint.dir/src/paint/check_radio.cpp.o.d"
  "CMakeFiles/vernisk_paint.dir/src/paint/focus.cpp.o"
  "CMakeFiles/vernisk_paint.dir/src/paint/focus.cpp.o.d"
  "CMakeFiles/vernisk_paint.dir/src/paint/frames.cpp.o"
  "CMakeFiles/vernisk_paint.dir/src/paint/frames.cpp.o.d"
  "CMakeFiles/vernisk_paint.dir/src/paint/labels.cpp.o"
  "CMakeFiles/vernisk_paint.dir/src/paint/labels.cpp.o.d"
  "CMakeFiles/vernisk_paint.dir/src/paint/marked_buttons.cpp.o"
  "CMakeFiles/vernisk_paint.dir/src/paint/marked_buttons.cpp.o.d"
  "CMakeFiles/vernisk_paint.dir/src/paint/scrollbar_menu.cpp.o"
  "CMakeFiles/vernisk_paint.dir/src/paint/scrollbar_menu.cpp.o.d"
  "CMakeFiles/vernisk_paint.dir/src/paint/tooltip.cpp.o"
  "CMakeFiles/vernisk_paint.dir/src/paint/tooltip.cpp.o.d"
  "CMakeFiles/vernisk_paint.dir/src/paint/tree_cells.cpp.o"
  "CMakeFiles/vernisk_paint.dir/src/paint/tree_cells.cpp.o.d"
  "libvernisk_paint.a"
  "libvernisk_paint.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vernisk_paint.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
