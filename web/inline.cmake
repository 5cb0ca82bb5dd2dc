# Puts the page together: the template with the style sheet, the module, the
# page's scripts (one <script> each, in the order given), the glyphs and the
# icon put in where it names them.
#   cmake -DTEMPLATE= -DSTYLE= "-DSCRIPTS=a.js;b.js" -DMODULE= "-DGLYPHS=a.svg;b.svg" -DICON= -DOUTPUT=
#         -P inline.cmake

# An SVG file's picture alone: no XML declaration, no comments, one line.
function(svg_picture file result)
  file(READ ${file} svg)
  string(REGEX REPLACE "<!--.*-->" "" svg "${svg}")
  string(REGEX REPLACE "<\\?xml[^>]*\\?>" "" svg "${svg}")
  string(REGEX REPLACE "[\r\n]+ *" " " svg "${svg}")
  string(STRIP "${svg}" svg)
  set(${result} "${svg}" PARENT_SCOPE)
endfunction()

# An inline script ends at the first "</script" in it, whatever surrounds it.
function(check_inline name text)
  string(TOLOWER "${text}" lower)
  string(FIND "${lower}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${name} holds \"</script\" and cannot be put inline")
  endif()
endfunction()

# The page is for browsers, the sources for people: a script goes in without
# its comment lines, blank lines and indentation, the style sheet without its
# comments. (No script here holds a string or template over several lines.)
function(script_without_comments text result)
  string(REGEX REPLACE "\n[ ]*//[^\n]*" "" text "\n${text}")
  string(REGEX REPLACE "\n[ \n]+" "\n" text "${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(style_without_comments text result)
  string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/" "" text "${text}")
  string(REGEX REPLACE "\n[ \n]+" "\n" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
style_without_comments("${style}" style)
file(READ ${MODULE} module)
check_inline(${MODULE} "${module}")

set(scripts "")
foreach(script IN LISTS SCRIPTS)
  file(READ ${script} text)
  script_without_comments("${text}" text)
  check_inline(${script} "${text}")
  string(APPEND scripts "<script>\n${text}</script>\n")
endforeach()

# Each glyph in an element named by its file, where the page looks for it.
set(glyphs "")
foreach(glyph IN LISTS GLYPHS)
  svg_picture(${glyph} picture)
  get_filename_component(file ${glyph} NAME)
  string(APPEND glyphs "<div data-file=\"${file}\">${picture}</div>")
endforeach()

# The icon as a data address: the characters that an address must not hold
# written as escapes.
svg_picture(${ICON} icon)
string(REPLACE "%" "%25" icon "${icon}")
foreach(pair "#;%23" "<;%3C" ">;%3E" "\";'")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(REPLACE "${from}" "${to}" icon "${icon}")
endforeach()

# One pass each, in this order: no part can bring in a name replaced later.
string(REPLACE "@GREEDY_ICON@" "data:image/svg+xml,${icon}" page "${page}")
string(REPLACE "@GREEDY_STYLE@" "${style}" page "${page}")
string(REPLACE "@GREEDY_GLYPHS@" "${glyphs}" page "${page}")
string(REPLACE "@GREEDY_MODULE@" "${module}" page "${page}")
string(REPLACE "@GREEDY_SCRIPTS@" "${scripts}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
