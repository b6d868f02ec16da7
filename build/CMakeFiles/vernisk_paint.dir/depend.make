# Empty dependencies file for vernisk_paint.
# This may be replaced when dependencies are built.
