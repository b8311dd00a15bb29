set(LUMIDEX_AREA_LIBS "" CACHE INTERNAL "")

# The maths of a folder: its task generation and marking, its labs' and
# calculators' computations, and the shell's numbers, fractions, row
# reduction and plane geometry. They build into a library of their own that
# sees only Qt Core and GMP, so a widget include there fails to build.
set(LUMIDEX_MATH_REGEX "/(shell/(numbers|fraction|rowreduce|geometry)|experiments/[a-z0-9]+/[a-z0-9]+_(tasks|lab|calc|cipher))\\.(cpp|h)$")

# lumidex_area(<name> <folder> [DEPENDS libs...])
# Builds every .cpp under <folder> (except shell/app) into the static library
# lx_<name>, its maths into lx_<name>_math (which lx_<name> links).
function(lumidex_area name dir)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/shell/app/")
  set(math_srcs ${srcs})
  list(FILTER math_srcs INCLUDE REGEX "${LUMIDEX_MATH_REGEX}")
  list(FILTER srcs EXCLUDE REGEX "${LUMIDEX_MATH_REGEX}")
  set(lib lx_${name})
  add_library(${lib} STATIC ${srcs})
  target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC ${ARG_DEPENDS})
  if(math_srcs)
    add_library(${lib}_math STATIC ${math_srcs})
    target_include_directories(${lib}_math PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${lib}_math PUBLIC Qt6::Core PkgConfig::GMP)
    if(NOT name STREQUAL "shell")
      target_link_libraries(${lib}_math PUBLIC lx_shell_math)
    endif()
    target_link_libraries(${lib} PUBLIC ${lib}_math)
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
  endif()
  set(LUMIDEX_AREA_LIBS ${LUMIDEX_AREA_LIBS} ${lib} CACHE INTERNAL "")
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
