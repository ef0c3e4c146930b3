# Fails when a C++ file of the project is not laid out as .clang-format says (its includes
# grouped and sorted among the rest).
#   cmake -DSOURCE_DIR=<top> -DCLANG_FORMAT=<clang-format> -P format.cmake
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(patterns)
foreach(folder src tests bench fuzz assets)
  list(APPEND patterns ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
endforeach()
file(GLOB_RECURSE sources ${patterns})
if(NOT sources)
  message(FATAL_ERROR "No sources found under ${SOURCE_DIR}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE found)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${found}\nNot laid out as .clang-format says. Format every file with:\n"
                      "  git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format -i")
endif()
