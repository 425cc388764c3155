# QEVCB.def for the Windows build, made from the one service list in
# contract/services.h: every service at its ordinal, without a name (NONAME),
# as the host's library offers them. The same file links the stand-in
# QEVCB.dll (export QEVCB_Name, code Name) and gives the plug-ins' import
# library, whose entries then import by ordinal alone.
function(qev_write_qevcb_definition output)
  set(list_file ${PROJECT_SOURCE_DIR}/contract/services.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  file(READ ${list_file} text)
  string(REGEX MATCHALL "X\\(([0-9]+), ([A-Za-z]+)," entries "${text}")
  if(NOT entries)
    message(FATAL_ERROR "no services found in ${list_file}")
  endif()
  set(definition "LIBRARY QEVCB.dll\nEXPORTS\n")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "X\\(([0-9]+), ([A-Za-z]+)," "\\1;\\2" parts "${entry}")
    list(GET parts 0 ordinal)
    list(GET parts 1 name)
    string(APPEND definition "  QEVCB_${name}=${name} @${ordinal} NONAME\n")
  endforeach()
  # Only the stand-in offers this one, by name: the source its toolkit holds,
  # for the plug-ins' own copies of the toolkit (platform/toolkit).
  string(APPEND definition "  QEVTK_HostInputSource\n")
  file(CONFIGURE OUTPUT ${output} CONTENT "${definition}")
endfunction()
