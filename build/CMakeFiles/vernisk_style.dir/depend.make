# Empty dependencies file for vernisk_style.
# This may be replaced when dependencies are built.
