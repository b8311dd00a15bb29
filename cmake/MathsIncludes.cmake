# cmake -DROOT=<source dir> -DFILES=<a;b;...> -DSTAMP=<file> -P MathsIncludes.cmake
#
# Reads the #include lines of a maths folder's files and stops the build at
# the first one that reaches past Qt Core, GMP and the standard library:
#   <QtWidgets/...>, <QtGui/...>, <QtOpenGL/...> (any Qt module but QtCore,
#     also through the qt6/ prefix that the system include path resolves);
#   <GL/...>, <X11/...> and the other windowing headers;
#   "..." naming a file outside a maths folder (those see widgets);
#   a computed #include MACRO, which cannot be read here.
# A bare <QWidget> needs no check: only QtCore's folder is on a maths
# library's include path, so it does not compile there. Writes STAMP when
# every file passes.
set(windowing "GL|GLES|GLES2|GLES3|EGL|KHR|X11|xcb|wayland|GLFW|SDL2")
set(bad "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" what "${line}")
    set(why "")
    if(what MATCHES "^<([^>]*)>")
      set(path "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "^qt6/" "" path "${path}")
      if(path MATCHES "^(Qt[A-Za-z0-9]*)/" AND NOT CMAKE_MATCH_1 STREQUAL "QtCore")
        set(why "${CMAKE_MATCH_1} is not Qt Core")
      elseif(path MATCHES "^(${windowing})/")
        set(why "a windowing header")
      endif()
    elseif(what MATCHES "^\"([^\"]*)\"")
      set(path "${CMAKE_MATCH_1}")
      # A file beside this one, or one in any area's maths folder.
      if(path MATCHES "/" AND NOT path MATCHES "^([a-z0-9_]+/)*maths/[^/]+$")
        set(why "not in a maths folder")
      endif()
    else()
      set(why "a computed include")
    endif()
    if(why)
      string(STRIP "${line}" line)
      file(RELATIVE_PATH name "${ROOT}" "${file}")
      string(APPEND bad "\n  ${name}: ${line}  (${why})")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "A maths file may include only Qt Core, GMP, the standard "
                      "library and other maths files:${bad}")
endif()
file(TOUCH "${STAMP}")
