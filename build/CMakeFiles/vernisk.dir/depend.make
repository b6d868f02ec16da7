# Empty dependencies file for vernisk.
# This may be replaced when dependencies are built.
