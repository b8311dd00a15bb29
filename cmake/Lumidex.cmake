set(LUMIDEX_AREA_LIBS "" CACHE INTERNAL "")

# The maths of an area lives in its folder maths/ (shell/maths/,
# experiments/<name>/maths/, teacher/<name>/maths/): task generation and
# marking, the labs' and calculators' computations, the teacher's grade and
# letter rules, and the shell's numbers, fractions, row reduction, plane
# geometry and catalog table names. It builds into lx_<name>_math, which sees
# only Qt Core, GMP and, outside the shell, the shell's maths (lx_shell_math),
# and two build steps keep it so:
#   lx_<name>_math_includes asks the compiler which files each maths file
#     takes, through every header, with the file's own compile command (the
#     configuration's flags and definitions), and judges them by where they
#     really lie (MathsIncludes.cmake): no Qt module but QtCore, no windowing
#     or graphics header, no file of the tree outside a maths folder;
#   lx_<name>_math_fence links the library whole into a program with Qt Core,
#     GMP and lx_shell_math only (maths_fence.cpp), so a widget symbol fails
#     the link.
# lx_<name> waits for both, so every build of anything that uses the area
# runs them.

# lumidex_area(<name> <folder> [DEPENDS libs...])
# Builds every .cpp under <folder> (except shell/app and <folder>/maths) into
# the static library lx_<name>, and <folder>/maths into lx_<name>_math
# (which lx_<name> links).
function(lumidex_area name dir)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  file(GLOB_RECURSE math_srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/maths/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/maths/*.h)
  list(FILTER srcs EXCLUDE REGEX "/shell/app/")
  if(math_srcs)
    list(REMOVE_ITEM srcs ${math_srcs})
  endif()
  set(lib lx_${name})
  add_library(${lib} STATIC ${srcs})
  target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC ${ARG_DEPENDS})
  if(math_srcs)
    lumidex_maths(${name} "${math_srcs}")
    target_link_libraries(${lib} PUBLIC ${lib}_math)
    add_dependencies(${lib} ${lib}_math_fence)
  endif()
  if(name STREQUAL "shell")
    target_link_libraries(${lib} PUBLIC
      Qt6::Core Qt6::Gui Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets Qt6::Sql Qt6::PrintSupport
      OpenGL::GL ${GLU_LIBRARY} GLUT::GLUT X11::X11 PkgConfig::GMP PkgConfig::XLSXWRITER)
    file(GLOB_RECURSE content CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/content/*)
    list(FILTER content EXCLUDE REGEX "(README|\\.md$)")
    if(content)
      qt_add_resources(${lib} lumidex_content PREFIX "/" BASE ${CMAKE_SOURCE_DIR} FILES ${content})
    endif()
    # The catalogue of Qt's words that Qt's Chinese catalogue lacks
    # (shell/ui/startup.cpp installs it), compiled and embedded as
    # :/i18n/qtwords_zh_CN.qm.
    set(ts ${CMAKE_SOURCE_DIR}/shell/ui/qtwords_zh_CN.ts)
    set(qm ${CMAKE_BINARY_DIR}/i18n/qtwords_zh_CN.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/i18n
      COMMAND ${LUMIDEX_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling the catalogue of Qt's missing Chinese words"
      VERBATIM)
    qt_add_resources(${lib} lumidex_qtwords PREFIX "/i18n" BASE ${CMAKE_BINARY_DIR}/i18n FILES ${qm})
  endif()
  set(LUMIDEX_AREA_LIBS ${LUMIDEX_AREA_LIBS} ${lib} CACHE INTERNAL "")
endfunction()

# lx_<name>_math from the files `srcs`, and its two fence steps.
function(lumidex_maths name srcs)
  if(NOT CMAKE_EXPORT_COMPILE_COMMANDS OR NOT CMAKE_GENERATOR MATCHES "Makefiles|Ninja")
    message(FATAL_ERROR "The maths include check reads the build's compile_commands.json: configure with "
                        "CMAKE_EXPORT_COMPILE_COMMANDS on and a Makefile or Ninja generator.")
  endif()
  set(lib lx_${name}_math)
  add_library(${lib} STATIC ${srcs})
  target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC Qt6::Core PkgConfig::GMP)
  set(others "")
  if(NOT name STREQUAL "shell")
    target_link_libraries(${lib} PUBLIC lx_shell_math)
    set(others $<TARGET_FILE:lx_shell_math>)
  endif()

  set(stamp ${CMAKE_BINARY_DIR}/maths_fence/${name}.includes)
  # The compiler lists the headers with each file's own compile command, as
  # the build's compile_commands.json records it: the configuration's flags,
  # the library's include path and definitions and the language standard.
  set(commands ${CMAKE_BINARY_DIR}/compile_commands.json)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} "-DFILES=${srcs}" -DSTAMP=${stamp}
            -DCOMMANDS=${commands} -P ${CMAKE_SOURCE_DIR}/cmake/MathsIncludes.cmake
    DEPENDS ${srcs} ${commands} ${CMAKE_SOURCE_DIR}/cmake/MathsIncludes.cmake
    COMMENT "Checking the includes of ${name}'s maths"
    VERBATIM)
  add_custom_target(${lib}_includes DEPENDS ${stamp})
  add_dependencies(${lib} ${lib}_includes)

  # The fence program takes the maths libraries by file, not as targets, so
  # that no library a target passes on to its users reaches this link.
  add_executable(${lib}_fence ${CMAKE_SOURCE_DIR}/cmake/maths_fence.cpp)
  set_target_properties(${lib}_fence PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/maths_fence)
  target_link_libraries(${lib}_fence PRIVATE
    "$<LINK_LIBRARY:WHOLE_ARCHIVE,$<TARGET_FILE:${lib}>>" ${others} Qt6::Core PkgConfig::GMP)
  add_dependencies(${lib}_fence ${lib})
  if(NOT name STREQUAL "shell")
    add_dependencies(${lib}_fence lx_shell_math)
  endif()
endfunction()

# Tests: tests/<folder>/tst_*.cpp, each one QtTest executable linked with the
# library of the folder it mirrors (tests/app links everything).
function(lumidex_tests)
  file(GLOB_RECURSE tsts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*/tst_*.cpp)
  foreach(src ${tsts})
    get_filename_component(tname ${src} NAME_WE)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${src})
    get_filename_component(reldir ${rel} DIRECTORY)
    get_filename_component(leaf ${reldir} NAME)
    if(reldir STREQUAL "app")
      set(lib lumidex_core)
    else()
      set(lib lx_${leaf})
    endif()
    file(GLOB extra CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${reldir}/support_*.cpp)
    add_executable(${tname} ${src} ${extra})
    target_link_libraries(${tname} PRIVATE ${lib} Qt6::Test)
    target_include_directories(${tname} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    add_test(NAME ${reldir}/${tname} COMMAND ${CMAKE_SOURCE_DIR}/scripts/with-display.sh $<TARGET_FILE:${tname}>)
    set_tests_properties(${reldir}/${tname} PROPERTIES TIMEOUT 600 LABELS ${leaf})
  endforeach()
endfunction()
