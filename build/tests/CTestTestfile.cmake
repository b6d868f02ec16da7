# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test(test_painters "/work/main/build/tests/test_painters")
set_tests_properties(test_painters PROPERTIES  ENVIRONMENT "GTK2_RC_FILES=/work/main/build/tests/empty.gtkrc;GTK_PATH=;G_SLICE=always-malloc" _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;41;add_test;/work/main/tests/CMakeLists.txt;0;")
add_test(test_dispatch "/work/main/build/tests/test_dispatch")
set_tests_properties(test_dispatch PROPERTIES  ENVIRONMENT "GTK2_RC_FILES=/work/main/build/tests/empty.gtkrc;GTK_PATH=;G_SLICE=always-malloc" _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;41;add_test;/work/main/tests/CMakeLists.txt;0;")
add_test(test_drawing "/work/main/build/tests/test_drawing")
set_tests_properties(test_drawing PROPERTIES  ENVIRONMENT "GTK2_RC_FILES=/work/main/build/tests/empty.gtkrc;GTK_PATH=;G_SLICE=always-malloc" _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;41;add_test;/work/main/tests/CMakeLists.txt;0;")
add_test(test_engine "/work/main/build/tests/test_engine")
set_tests_properties(test_engine PROPERTIES  ENVIRONMENT "GTK2_RC_FILES=/work/main/themes/Vernisk/gtk-2.0/gtkrc;GTK_PATH=/work/main/build/gtk-2.0;G_SLICE=always-malloc" _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;44;add_test;/work/main/tests/CMakeLists.txt;0;")
