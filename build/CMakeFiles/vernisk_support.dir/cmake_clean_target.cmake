file(REMOVE_RECURSE
  "libvernisk_support.a"
)
