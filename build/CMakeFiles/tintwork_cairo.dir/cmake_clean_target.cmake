file(REMOVE_RECURSE
  "libtintwork_cairo.a"
)
