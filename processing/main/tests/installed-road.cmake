# Installs the build into a fresh prefix, puts the installed-road test
# program beside the installed Trevan and runs it there, headless and with
# no QUELT_* variable set.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DTEST_PROGRAM=... -P installed-road.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/Trevan share/Quelt/Trevan/yorragraphs.cfg bin/resource/Trevan/help/Overview.htm)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "the installed tree lacks ${path}")
  endif()
endforeach()
file(COPY ${TEST_PROGRAM} DESTINATION ${PREFIX}/bin)
get_filename_component(program_name ${TEST_PROGRAM} NAME)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=QUELT_APPDATA_PATH --unset=QUELT_USERDATA_PATH
          --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
          ${PREFIX}/bin/${program_name}
  RESULT_VARIABLE result)
file(REMOVE_RECURSE ${PREFIX})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the road through the installed tree failed: ${result}")
endif()
