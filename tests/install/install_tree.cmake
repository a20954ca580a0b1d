# Installs the build into TREE as a package would (prefix /usr, staged with DESTDIR), leaving no older files.
file(REMOVE_RECURSE "${TREE}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${TREE}" ${CMAKE_COMMAND} --install "${BUILD}" --prefix /usr
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install into ${TREE} failed")
endif()
