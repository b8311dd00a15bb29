# cmake -DROOT=<source dir> -DFILES=<a;b;...> -DSTAMP=<file>
#       -DCOMMANDS=<the build's compile_commands.json> -P MathsIncludes.cmake
#
# Stops the build when a maths folder's file reaches, directly or through
# another header, a header past Qt Core, GMP and the standard library:
#   a header of any Qt module but QtCore;
#   a windowing or graphics header: one in a folder named as in `windowing`
#     below (GL/ holds GLU and GLUT too), or one whose file name is such a
#     name followed by "-", "_" or "." (Wayland's headers are files such as
#     wayland-client.h beside the other folders, not in a folder of their own);
#   a file of this source tree outside a maths folder (those see widgets).
# The headers are not read off the #include lines: each .cpp file is run
# through the compiler with its own compile command from the build's
# compile_commands.json (the configuration's flags such as -O3 -DNDEBUG, the
# target's definitions, include path and language standard), with -M in place
# of -c, and each header it lists is judged by where it really lies, with
# "..", "." and symbolic links resolved. A header of the maths folder is run
# the same way with the command of the library's first .cpp file. So an
# include that the compile takes is judged however it is spelt (through "..",
# a macro, a line continuation, another header, or a condition on NDEBUG,
# __OPTIMIZE__, __STRICT_ANSI__ or any other macro of the build). An include
# behind a condition that this configuration does not meet is not taken and
# not judged here: only a build whose flags meet it judges it.
# Writes STAMP when every file passes.
cmake_minimum_required(VERSION 3.25)
set(windowing "GL|GLES|GLES2|GLES3|EGL|KHR|X11|xcb|wayland|GLFW|SDL|SDL2|SDL3|vulkan|vk_video")

file(REAL_PATH "${ROOT}" root)

if(NOT EXISTS "${COMMANDS}")
  message(FATAL_ERROR "The maths include check needs the build's compile commands, ${COMMANDS} "
                      "(CMAKE_EXPORT_COMPILE_COMMANDS with a Makefile or Ninja generator).")
endif()
file(READ "${COMMANDS}" doc)
string(JSON count LENGTH "${doc}")

# The compile command (as a list of arguments, in args_<k>) and folder
# (dir_<k>) of each .cpp file, the k-th of `cpps`.
set(cpps "")
foreach(file IN LISTS FILES)
  if(file MATCHES "\\.cpp$")
    file(REAL_PATH "${file}" real)
    list(APPEND cpps "${real}")
  endif()
endforeach()
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last})
    # Each GET reads the whole document again: the folder is asked for only
    # where it is needed.
    string(JSON entry_file GET "${doc}" ${i} file)
    set(entry_dir "")
    if(NOT IS_ABSOLUTE "${entry_file}")
      string(JSON entry_dir GET "${doc}" ${i} directory)
      set(entry_file "${entry_dir}/${entry_file}")
    endif()
    file(REAL_PATH "${entry_file}" real)
    list(FIND cpps "${real}" k)
    if(k LESS 0 OR DEFINED args_${k})
      continue()
    endif()
    if(NOT entry_dir)
      string(JSON entry_dir GET "${doc}" ${i} directory)
    endif()
    string(JSON command ERROR_VARIABLE no_command GET "${doc}" ${i} command)
    if(no_command)
      # The "arguments" form: an array of arguments.
      string(JSON n LENGTH "${doc}" ${i} arguments)
      set(command_args "")
      math(EXPR n_last "${n} - 1")
      foreach(a RANGE 0 ${n_last})
        string(JSON arg GET "${doc}" ${i} arguments ${a})
        list(APPEND command_args "${arg}")
      endforeach()
    else()
      separate_arguments(command_args UNIX_COMMAND "${command}")
    endif()
    # The compile without its output, its dependency file and its source:
    # with -M it writes the headers it takes to standard output.
    set(args "")
    set(skip FALSE)
    foreach(arg IN LISTS command_args)
      if(skip)
        set(skip FALSE)
      elseif(arg MATCHES "^-(o|MF|MT|MQ)$")
        set(skip TRUE)
      elseif(NOT (arg MATCHES "^-(c|MD|MMD)$" OR arg MATCHES "^-(o|MF|MT|MQ)." OR arg STREQUAL entry_file))
        list(APPEND args "${arg}")
      endif()
    endforeach()
    set(args_${k} "${args}")
    set(dir_${k} "${entry_dir}")
  endforeach()
endif()

set(bad "")
foreach(file IN LISTS FILES)
  file(RELATIVE_PATH name "${ROOT}" "${file}")
  file(REAL_PATH "${file}" real)
  list(FIND cpps "${real}" k)
  if(k LESS 0)
    set(k 0)  # a header: the command of the library's first .cpp file
  endif()
  if(NOT DEFINED args_${k})
    string(APPEND bad "\n  ${name}: no compile command in ${COMMANDS}")
    continue()
  endif()
  execute_process(COMMAND ${args_${k}} -w -M -x c++ "${real}"
                  WORKING_DIRECTORY "${dir_${k}}"
                  RESULT_VARIABLE failed OUTPUT_VARIABLE rule ERROR_VARIABLE errors)
  if(failed)
    string(APPEND bad "\n  ${name}: the compiler cannot read its includes:\n${errors}")
    continue()
  endif()
  # Qt's header folders (QtCore, QtWidgets, ...) lie side by side in one
  # folder; QtCore's is on the include path.
  set(qt_root "")
  set(next_is_dir FALSE)
  foreach(arg IN LISTS args_${k})
    set(dir "")
    if(next_is_dir)
      set(dir "${arg}")
      set(next_is_dir FALSE)
    elseif(arg MATCHES "^-(I|isystem|iquote|idirafter)$")
      set(next_is_dir TRUE)
    elseif(arg MATCHES "^-(I|isystem|iquote|idirafter)(.+)$")
      set(dir "${CMAKE_MATCH_2}")
    endif()
    if(dir AND NOT IS_ABSOLUTE "${dir}")
      set(dir "${dir_${k}}/${dir}")
    endif()
    if(dir MATCHES "/QtCore/?$" AND IS_DIRECTORY "${dir}")
      file(REAL_PATH "${dir}/.." qt_root)
    endif()
  endforeach()
  if(NOT qt_root)
    message(FATAL_ERROR "The include path of ${name}'s compile holds no QtCore folder: ${args_${k}}")
  endif()
  # "name.o: name.cpp first.h \<newline> second.h ...", blanks in a path escaped.
  string(REPLACE "\\\n" " " rule "${rule}")
  separate_arguments(deps UNIX_COMMAND "${rule}")
  list(POP_FRONT deps)  # the rule's target
  set(said "")  # one header named per reason: a Qt module brings in dozens
  foreach(dep IN LISTS deps)
    if(NOT IS_ABSOLUTE "${dep}")
      set(dep "${dir_${k}}/${dep}")
    endif()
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
    elseif(path MATCHES "/(${windowing})/" OR path MATCHES "/(${windowing})([-_.][^/]*)?$")
      set(why "a windowing or graphics header")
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
