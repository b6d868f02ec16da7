# Empty dependencies file for vernisk_test_support.
# This may be replaced when dependencies are built.
