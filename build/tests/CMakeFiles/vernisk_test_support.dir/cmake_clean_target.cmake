file(REMOVE_RECURSE
  "libvernisk_test_support.a"
)
