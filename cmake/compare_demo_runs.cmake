cmake_minimum_required(VERSION 3.25)
# Run by CTest in the Windows build: the demo session under Wine leaves the
# same project, model files and charts, byte for byte, as the Linux build's
# qevhost (REFERENCE_HOST, from the native preset: both compute doubles in
# SSE2) leaves from the same examples. WORK_DIR is emptied first.
if(NOT EXISTS "${REFERENCE_HOST}")
  message(FATAL_ERROR "reference host not built: ${REFERENCE_HOST} (build the native preset first)")
endif()

function(run_demo name)
  set(folder "${WORK_DIR}/${name}")
  file(MAKE_DIRECTORY "${folder}/out/demo")
  file(COPY "${SOURCE_DIR}/examples" DESTINATION "${folder}")
  execute_process(COMMAND ${ARGN} examples/demo.qev
    WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the demo on ${name} ended with ${status}:\n${output}")
  endif()
  file(GLOB_RECURSE files RELATIVE "${folder}/out/demo" "${folder}/out/demo/*")
  list(SORT files)
  set(${name}_files ${files} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
run_demo(linux "${REFERENCE_HOST}")
run_demo(windows wine "${HOST}")

if(NOT linux_files STREQUAL windows_files)
  message(FATAL_ERROR "the runs left different files:\nLinux: ${linux_files}\nWindows: ${windows_files}")
endif()
if(NOT linux_files)
  message(FATAL_ERROR "the demo left nothing in out/demo")
endif()
set(different)
foreach(file IN LISTS linux_files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    "${WORK_DIR}/linux/out/demo/${file}" "${WORK_DIR}/windows/out/demo/${file}"
    RESULT_VARIABLE differs)
  if(differs)
    list(APPEND different "${file}")
  endif()
endforeach()
if(different)
  message(FATAL_ERROR "these differ between Linux and Windows (see ${WORK_DIR}): ${different}")
endif()
list(LENGTH linux_files count)
message(STATUS "the demo left the same ${count} files on Linux and under Wine")
