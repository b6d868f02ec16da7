# Empty dependencies file for test_drawing.
# This may be replaced when dependencies are built.
