file(REMOVE_RECURSE
  "libvernisk_style.a"
)
