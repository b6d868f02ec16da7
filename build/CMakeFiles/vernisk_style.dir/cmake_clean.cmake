file(REMOVE_RECURSE
  "CMakeFiles/vernisk_style.dir/src/engine/module.cpp.o"
  "CMakeFiles/vernisk_style.dir/src/engine/module.cpp.o.d"
  "CMakeFiles/vernisk_style.dir/src/engine/rc_style.cpp.o"
  "CMakeFiles/vernisk_style.dir/src/engine/rc_style.cpp.o.d"
  "CMakeFiles/vernisk_style.dir/src/theme_style.cpp.o"
  "CMakeFiles/vernisk_style.dir/src/theme_style.cpp.o.d"
  "libvernisk_style.a"
  "libvernisk_style.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vernisk_style.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
