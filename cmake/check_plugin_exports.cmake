# Run by CTest. Every plug-in in PLUGIN_DIR exports GetQEVFunctions and no other
# symbol of its own, and takes from outside only QEVCB_Service, the C and C++
# runtimes (versioned symbols), the sanitizers' runtime and, for the plug-ins
# with dialogs, the form toolkit that stands in for the windowing library.
# libqevcb in LIBRARY_DIR exports QEVCB_Service alone.
function(qev_dynamic_symbols file kind out)
  execute_process(COMMAND nm -D ${kind} --with-symbol-versions "${file}"
    OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "nm failed on ${file}")
  endif()
  string(REGEX REPLACE "\n$" "" symbols "${symbols}")
  string(REPLACE "\n" ";" symbols "${symbols}")
  set(${out} ${symbols} PARENT_SCOPE)
endfunction()

function(qev_exports_only file expected)
  qev_dynamic_symbols("${file}" --defined-only lines)
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" name "${line}")
    string(REGEX REPLACE "@.*$" "" name "${name}")
    list(APPEND names ${name})
  endforeach()
  if(NOT names STREQUAL expected)
    message(FATAL_ERROR "${file} exports:\n${names}")
  endif()
  message(STATUS "${file}: exports ${expected} only")
endfunction()

set(runtime_unversioned "^(__asan_|__ubsan_|__sanitizer_|__lsan_|_Zn[wa]|_Zd[la]|_ITM_|__gmon_start__)")
file(GLOB plugins "${PLUGIN_DIR}/*.so")
if(NOT plugins)
  message(FATAL_ERROR "no plug-ins in ${PLUGIN_DIR}")
endif()
foreach(plugin IN LISTS plugins)
  qev_exports_only("${plugin}" GetQEVFunctions)
  qev_dynamic_symbols("${plugin}" --undefined-only lines)
  # The sanitizers' runtime intercepts much of the C library, unversioned.
  set(sanitized FALSE)
  if(lines MATCHES "__asan_init|__ubsan_handle")
    set(sanitized TRUE)
  endif()
  set(foreign)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^ *[A-Za-z] " "" name "${line}")
    if(name MATCHES "@" OR name STREQUAL "QEVCB_Service" OR name MATCHES "${runtime_unversioned}"
       OR name MATCHES "^_Z.*5qevtk")
      continue()
    endif()
    # Code of our own (the host's or another plug-in's) is never taken from outside.
    if(name MATCHES "^_Z.*(7qevhost|3qev)" OR NOT sanitized)
      list(APPEND foreign "${name}")
    endif()
  endforeach()
  if(foreign)
    list(JOIN foreign "\n" foreign)
    message(FATAL_ERROR "${plugin} takes symbols from outside its contract:\n${foreign}")
  endif()
  message(STATUS "${plugin}: takes QEVCB_Service and the runtimes only")
endforeach()

qev_exports_only("${LIBRARY_DIR}/libqevcb.so" QEVCB_Service)
