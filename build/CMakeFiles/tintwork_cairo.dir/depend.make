# Empty dependencies file for tintwork_cairo.
# This may be replaced when dependencies are built.
