# cmake -DROOT=<source dir> -DFILES=<a;b;...> -DSTAMP=<file>
#       -DCXX=<compiler> -DSTD=<-std=...> -DINCLUDES=<dirs> -DDEFINES=<macros>
#       -P MathsIncludes.cmake
#
# Stops the build when a maths folder's file reaches, directly or through
# another header, a header past Qt Core, GMP and the standard library:
#   a header of any Qt module but QtCore;
#   a windowing header (GL/, X11/, xcb/ and the like);
#   a file of this source tree outside a maths folder (those see widgets).
# The headers are not read off the #include lines: the compiler itself lists
# the files it takes for each maths file (-M, with the library's include path
# and definitions), and each is judged by where it really lies, with "..",
# "." and symbolic links resolved. So no spelling of an include (through
# "..", a macro, a line continuation or another header) gets past the check.
# Writes STAMP when every file passes.
cmake_minimum_required(VERSION 3.25)
set(windowing "GL|GLES|GLES2|GLES3|EGL|KHR|X11|xcb|wayland|GLFW|SDL2")

file(REAL_PATH "${ROOT}" root)
# Qt's header folders (QtCore, QtWidgets, ...) lie side by side in one folder;
# QtCore's is on the include path.
set(qt_root "")
foreach(dir IN LISTS INCLUDES)
  if(dir MATCHES "/QtCore/?$" AND IS_DIRECTORY "${dir}")
    file(REAL_PATH "${dir}/.." qt_root)
  endif()
endforeach()
if(NOT qt_root)
  message(FATAL_ERROR "The maths libraries' include path holds no QtCore folder: ${INCLUDES}")
endif()

set(flags ${STD} -w -x c++ -M)
foreach(dir IN LISTS INCLUDES)
  if(NOT dir STREQUAL "")
    list(APPEND flags "-I${dir}")
  endif()
endforeach()
foreach(def IN LISTS DEFINES)
  if(NOT def STREQUAL "")
    list(APPEND flags "-D${def}")
  endif()
endforeach()

set(bad "")
foreach(file IN LISTS FILES)
  file(RELATIVE_PATH name "${ROOT}" "${file}")
  execute_process(COMMAND ${CXX} ${flags} "${file}"
                  RESULT_VARIABLE failed OUTPUT_VARIABLE rule ERROR_VARIABLE errors)
  if(failed)
    string(APPEND bad "\n  ${name}: the compiler cannot read its includes:\n${errors}")
    continue()
  endif()
  # "name.o: name.cpp first.h \<newline> second.h ...", blanks in a path escaped.
  string(REPLACE "\\\n" " " rule "${rule}")
  separate_arguments(deps UNIX_COMMAND "${rule}")
  list(POP_FRONT deps)  # the rule's target
  set(said "")  # one header named per reason: a Qt module brings in dozens
  foreach(dep IN LISTS deps)
    file(REAL_PATH "${dep}" path)
    set(why "")
    string(FIND "${path}/" "${root}/" in_tree)
    string(FIND "${path}" "${qt_root}/" in_qt)
    if(in_tree EQUAL 0)
      file(RELATIVE_PATH rel "${root}" "${path}")
      # A file of any area's maths folder.
      if(NOT rel MATCHES "^([a-z0-9_]+/)*maths/[^/]+$")
        set(why "not in a maths folder")
      endif()
    elseif(in_qt EQUAL 0)
      file(RELATIVE_PATH rel "${qt_root}" "${path}")
      if(NOT rel MATCHES "^QtCore/")
        string(REGEX REPLACE "/.*" "" module "${rel}")
        set(why "${module} is not Qt Core")
      endif()
    elseif(path MATCHES "/(${windowing})/")
      set(why "a windowing header")
    endif()
    if(why AND NOT why IN_LIST said)
      list(APPEND said "${why}")
      string(APPEND bad "\n  ${name} takes ${path}  (${why})")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "A maths file may include only Qt Core, GMP, the standard "
                      "library and other maths files:${bad}")
endif()
file(TOUCH "${STAMP}")
