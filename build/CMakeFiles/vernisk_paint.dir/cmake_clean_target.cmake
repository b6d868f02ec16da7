file(REMOVE_RECURSE
  "libvernisk_paint.a"
)
