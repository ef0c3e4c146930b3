# Fails when a C++ file of the project is not laid out as .clang-format says (its includes
# grouped and sorted among the rest).
#   cmake -DSOURCE_DIR=<top> -DCLANG_FORMAT=<clang-format> -P format.cmake
# The files are those git tracks with a C or C++ ending, in any folder and any case: the ones the
# printed command formats. Where the tree is no git checkout (an unpacked copy), every file with
# such an ending outside the build folders.
cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(endings h hh hpp hxx h++ inl ipp tpp tcc c cc cpp cxx c++ cppm ixx)
set(pathspecs)
foreach(ending IN LISTS endings)
  list(APPEND pathspecs "'*.${ending}'")
endforeach()
list(JOIN pathspecs " " pathspecs)
set(format_command "git --icase-pathspecs ls-files -z ${pathspecs} | xargs -0 clang-format -i")

set(candidates)
set(listed FALSE)
find_program(GIT NAMES git)
if(GIT)
  execute_process(COMMAND ${GIT} rev-parse --is-inside-work-tree WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    # Every tracked file below SOURCE_DIR, a line each (git quotes a name with a control character,
    # a quote or a backslash in it, which then is not found); the endings are picked below.
    execute_process(COMMAND ${GIT} -c core.quotepath=off ls-files WORKING_DIRECTORY ${SOURCE_DIR}
                    RESULT_VARIABLE status OUTPUT_VARIABLE tracked ERROR_VARIABLE failure)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}: ${failure}")
    endif()
    string(REPLACE "\n" ";" tracked "${tracked}")
    foreach(name IN LISTS tracked)
      # A tracked file deleted in the working tree is not there to check, nor is a submodule.
      if(EXISTS "${SOURCE_DIR}/${name}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${name}")
        list(APPEND candidates "${SOURCE_DIR}/${name}")
        set(listed TRUE)
      endif()
    endforeach()
  endif()
endif()
if(NOT listed)
  # An unpacked copy, or a folder git does not track: every file but those of .git and of the
  # build folders (each holds a CMakeCache.txt at its top, whatever it is called).
  file(GLOB_RECURSE caches LIST_DIRECTORIES false ${SOURCE_DIR}/*/CMakeCache.txt)
  set(skipped "${SOURCE_DIR}/.git/")
  foreach(cache IN LISTS caches)
    get_filename_component(folder "${cache}" DIRECTORY)
    list(APPEND skipped "${folder}/")
  endforeach()
  file(GLOB_RECURSE everything LIST_DIRECTORIES false ${SOURCE_DIR}/*)
  foreach(file IN LISTS everything)
    set(inside FALSE)
    foreach(folder IN LISTS skipped)
      string(FIND "${file}" "${folder}" at)
      if(at EQUAL 0)
        set(inside TRUE)
        break()
      endif()
    endforeach()
    if(NOT inside)
      list(APPEND candidates "${file}")
    endif()
  endforeach()
endif()

set(sources)
foreach(file IN LISTS candidates)
  get_filename_component(name "${file}" NAME)
  string(FIND "${name}" "." dot REVERSE)
  if(dot GREATER 0)
    math(EXPR dot "${dot} + 1")
    string(SUBSTRING "${name}" ${dot} -1 ending)
    string(TOLOWER "${ending}" ending)
    if(ending IN_LIST endings)
      list(APPEND sources "${file}")
    endif()
  endif()
endforeach()
if(NOT sources)
  message(FATAL_ERROR "No C++ files found under ${SOURCE_DIR}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE found)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${found}\nNot laid out as .clang-format says. Format every file with:\n"
                      "  ${format_command}")
endif()
