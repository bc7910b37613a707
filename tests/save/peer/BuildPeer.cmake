# Compiles the save-file peer with Mono's mcs and notes where mono is, for the
# interop tests to read when they run. It runs at every build rather than once
# at configure time, so that Mono installed after the build folder was
# configured (./run.sh first, ./test.sh after) is found; without Mono it
# leaves no note and the tests skip.
# cmake -D SOURCE=SavePeer.cs -D OUTPUT=save_peer.exe -D NOTE=save_peer.mono -P BuildPeer.cmake
find_program(MCS mcs)
find_program(MONO mono)
if(NOT MCS OR NOT MONO)
  file(REMOVE "${NOTE}")
  return()
endif()
if(NOT EXISTS "${OUTPUT}" OR "${SOURCE}" IS_NEWER_THAN "${OUTPUT}")
  message(STATUS "Compiling the save-file peer with mcs")
  execute_process(COMMAND "${MCS}" -nologo "-out:${OUTPUT}" "${SOURCE}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE "${NOTE}")
    message(FATAL_ERROR "mcs could not compile ${SOURCE}")
  endif()
endif()
# Rewritten only when it changes, so that nothing downstream rebuilds.
set(old "")
if(EXISTS "${NOTE}")
  file(READ "${NOTE}" old)
endif()
if(NOT old STREQUAL MONO)
  file(WRITE "${NOTE}" "${MONO}")
endif()
