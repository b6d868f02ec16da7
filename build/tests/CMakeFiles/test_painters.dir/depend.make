# Empty dependencies file for test_painters.
# This may be replaced when dependencies are built.
