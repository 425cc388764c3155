# Run by CTest: every plug-in in PLUGIN_DIR exports GetQEVFunctions and no
# other symbol of its own.
file(GLOB plugins "${PLUGIN_DIR}/*.so")
if(NOT plugins)
  message(FATAL_ERROR "no plug-ins in ${PLUGIN_DIR}")
endif()
foreach(plugin IN LISTS plugins)
  execute_process(COMMAND nm -D --defined-only "${plugin}"
    OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "nm failed on ${plugin}")
  endif()
  string(REGEX REPLACE "[0-9a-f]+ [A-Za-z] " "" names "${symbols}")
  string(STRIP "${names}" names)
  if(NOT names STREQUAL "GetQEVFunctions")
    message(FATAL_ERROR "${plugin} exports:\n${names}")
  endif()
  message(STATUS "${plugin}: GetQEVFunctions only")
endforeach()
