# Empty dependencies file for vernisk_support.
# This may be replaced when dependencies are built.
