# Empty dependencies file for gallery.
# This may be replaced when dependencies are built.
